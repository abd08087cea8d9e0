-- Neovim's own LSP client drives stavkoll-lsp: open a Swedish file, wait
-- for the diagnostics, take the code actions "replace" and "add to the
-- personal dictionary" as a user picks them from the menu, and check the
-- buffer. Run by neovim_test.sh, which sets the environment.
local server = os.getenv("STAVKOLL_LSP")
local file = os.getenv("STAVKOLL_TEST_FILE")
local personal = os.getenv("STAVKOLL_TEST_PERSONAL")

local support = dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "neovim_support.lua")
local wait_for, words = support.wait_for, support.words

-- Picks the code action whose title is title from the menu.
local function take_action(buf, title)
  local d = vim.diagnostic.get(buf)[1]
  vim.api.nvim_win_set_cursor(0, { d.lnum + 1, d.col })
  local offered = {}
  local chosen = false
  vim.ui.select = function(items, _, on_choice)
    for _, item in ipairs(items) do
      table.insert(offered, item[2].title)
      if item[2].title == title then
        chosen = true
        return on_choice(item)
      end
    end
    on_choice(nil)
  end
  vim.lsp.buf.code_action()
  wait_for("the code actions", function() return #offered > 0 end)
  if not chosen then error("no action " .. title .. " among: " .. table.concat(offered, "; ")) end
end

local function run()
  vim.cmd("edit " .. vim.fn.fnameescape(file))
  local buf = vim.api.nvim_get_current_buf()
  local id = vim.lsp.start_client({
    name = "stavkoll",
    cmd = { server },
    root_dir = vim.fn.fnamemodify(file, ":h"),
    init_options = { personalDictionary = personal },
  })
  if not id then error("the server did not start") end
  vim.lsp.buf_attach_client(buf, id)

  wait_for("the diagnostics", function() return #vim.diagnostic.get(buf) > 0 end)
  local found = words(buf)
  if found ~= "Grzegorzewski,komer,vakert" then error("diagnostics: " .. found) end

  -- The diagnostics are sorted by place: "komer" on the first line first.
  take_action(buf, 'Replace with "kommer"')
  wait_for("the edit", function()
    return vim.api.nvim_buf_get_lines(buf, 0, 1, true)[1] == "Jag kommer hem i morgon."
  end)
  wait_for("the new diagnostics", function() return words(buf) == "Grzegorzewski,vakert" end)

  take_action(buf, 'Replace with "vackert"')
  wait_for("the second edit", function() return words(buf) == "Grzegorzewski" end)

  take_action(buf, 'Add "Grzegorzewski" to the personal dictionary')
  wait_for("no diagnostics", function() return #vim.diagnostic.get(buf) == 0 end)

  local lines = vim.api.nvim_buf_get_lines(buf, 0, -1, true)
  local expected = { "Jag kommer hem i morgon.", "Det är vackert väder i Göteborg.", "Hälsningar från Grzegorzewski" }
  if not vim.deep_equal(lines, expected) then error("buffer: " .. vim.inspect(lines)) end
  -- The server saves on a thread of its own, after the marks are gone.
  wait_for("the personal dictionary to be saved", function() return vim.fn.getfsize(personal) > 0 end)

  vim.lsp.stop_client(id)
  wait_for("the server to stop", function() return vim.lsp.get_client_by_id(id) == nil end)
end

support.run(run, "ok")
