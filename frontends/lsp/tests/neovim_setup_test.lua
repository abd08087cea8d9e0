-- Run by neovim_setup_test.sh after the set-up of docs/editors.md: the
-- set-up alone must start the server for a text file and a Markdown file
-- and bring their diagnostics.
local support = dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "neovim_support.lua")
local wait_for, words = support.wait_for, support.words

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

local v = vim.version()
support.run(run, string.format("ok: the Neovim set-up of the documentation on %d.%d.%d", v.major, v.minor, v.patch))
