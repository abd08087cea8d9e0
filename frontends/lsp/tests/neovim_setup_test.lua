-- Run by neovim_setup_test.sh after the set-up of docs/editors.md: the
-- set-up alone must start the server for a text file and a Markdown file
-- and bring their diagnostics.
local function wait_for(what, predicate)
  if not vim.wait(30000, predicate, 20) then error("timed out waiting for " .. what) end
end

local function words(buf)
  local out = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    local line = vim.api.nvim_buf_get_lines(buf, d.lnum, d.lnum + 1, true)[1]
    table.insert(out, line:sub(d.col + 1, d.end_col))
  end
  table.sort(out)
  return table.concat(out, ",")
end

local function check(file, filetype, expected)
  vim.cmd("edit " .. file)
  local buf = vim.api.nvim_get_current_buf()
  if vim.bo[buf].filetype ~= filetype then error(file .. ": filetype " .. vim.bo[buf].filetype) end
  wait_for(file .. "'s diagnostics", function() return #vim.diagnostic.get(buf) > 0 end)
  local found = words(buf)
  if found ~= expected then error(file .. ": diagnostics " .. found) end
  return buf
end

local function run()
  local text = check("brev.txt", "text", "komer,vakert")
  local markdown = check("notes.md", "markdown", "Grzegorzewski")
  -- get_clients from 0.10 on, get_active_clients before.
  local all = (vim.lsp.get_clients or vim.lsp.get_active_clients)()
  local clients = {}
  for _, buf in ipairs({ text, markdown }) do
    for _, client in ipairs(all) do
      if client.name == "stavkoll" and vim.lsp.buf_is_attached(buf, client.id) then
        clients[client.id] = true
      end
    end
  end
  if vim.tbl_count(clients) ~= 1 then
    error("the buffers have " .. vim.tbl_count(clients) .. " stavkoll servers, not one")
  end
  for id in pairs(clients) do vim.lsp.stop_client(id) end
end

local ok, err = pcall(run)
if ok then
  io.stdout:write("ok: the Neovim set-up of the documentation on " .. string.format("%d.%d.%d", vim.version().major, vim.version().minor, vim.version().patch) .. "\n")
  vim.cmd("qall!")
else
  io.stderr:write("FAIL: " .. tostring(err) .. "\n")
  vim.cmd("cquit 1")
end
