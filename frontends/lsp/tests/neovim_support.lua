-- What the Neovim tests share: loaded with dofile by a test script that a
-- headless Neovim runs with luafile.
local M = {}

function M.wait_for(what, predicate)
  if not vim.wait(30000, predicate, 20) then error("timed out waiting for " .. what) end
end

-- The words under the buffer's diagnostics, sorted and joined by commas.
function M.words(buf)
  local out = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    local line = vim.api.nvim_buf_get_lines(buf, d.lnum, d.lnum + 1, true)[1]
    table.insert(out, line:sub(d.col + 1, d.end_col))
  end
  table.sort(out)
  return table.concat(out, ",")
end

-- Runs the test and leaves Neovim with its verdict: success prints the
-- line ok_message, an error fails with exit status 1.
function M.run(test, ok_message)
  local ok, err = pcall(test)
  if ok then
    io.stdout:write(ok_message .. "\n")
    vim.cmd("qall!")
  else
    io.stderr:write("FAIL: " .. tostring(err) .. "\n")
    vim.cmd("cquit 1")
  end
end

return M
