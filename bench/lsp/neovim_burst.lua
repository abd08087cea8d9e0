-- Neovim's own client under a burst of keystrokes into a big document:
-- how long each keystroke takes to be handled, and the longest time the
-- editor's loop is held up (taking in diagnostics above all) during the
-- burst and the seconds after it. Run by run.sh:
--   STAVKOLL_LSP=... STAVKOLL_BENCH_FILE=... STAVKOLL_INTERVAL_MS=... nvim --headless --clean -c "luafile neovim_burst.lua"
local server = os.getenv("STAVKOLL_LSP")
local file = os.getenv("STAVKOLL_BENCH_FILE")
local interval = tonumber(os.getenv("STAVKOLL_INTERVAL_MS") or "50")

local function ms(ns) return ns / 1e6 end

local function run()
  vim.cmd("edit " .. vim.fn.fnameescape(file))
  vim.bo.filetype = "markdown"
  local buf = vim.api.nvim_get_current_buf()
  local started = vim.loop.hrtime()
  local id = vim.lsp.start_client({ name = "stavkoll", cmd = { server },
                                    root_dir = vim.fn.fnamemodify(file, ":h") })
  vim.lsp.buf_attach_client(buf, id)
  if not vim.wait(120000, function() return #vim.diagnostic.get(buf) > 0 end, 10) then
    error("no diagnostics")
  end
  local shown = vim.loop.hrtime()

  -- A timer that should fire every 5 ms: the longest gap between two of
  -- its ticks is the longest time the loop was held up.
  local last, stall = vim.loop.hrtime(), 0
  local timer = vim.loop.new_timer()
  timer:start(0, 5, function()
    local now = vim.loop.hrtime()
    if now - last > stall then stall = now - last end
    last = now
  end)
  vim.wait(200)
  stall = 0

  local keys = vim.api.nvim_replace_termcodes("aa<Esc>", true, false, true)
  local slowest, total = 0, 0
  for k = 1, 30 do
    vim.api.nvim_win_set_cursor(0, { 11, 16 + k })
    local t0 = vim.loop.hrtime()
    vim.api.nvim_feedkeys(keys, "x", false)
    local took = vim.loop.hrtime() - t0
    total = total + took
    if took > slowest then slowest = took end
    vim.wait(interval)
  end
  local burstStall = stall
  stall = 0
  vim.wait(3000)
  timer:stop()
  io.stdout:write(string.format(
    "neovim %s, keystrokes %d ms apart: diagnostics shown %.1f s after start; " ..
    "a keystroke takes %.1f ms on average, %.1f ms at most; the loop is held up " ..
    "at most %.0f ms during the burst and %.0f ms in the 3 s after it\n",
    tostring(vim.version().major) .. "." .. tostring(vim.version().minor), interval,
    ms(shown - started) / 1000, ms(total) / 30, ms(slowest), ms(burstStall), ms(stall)))
  vim.lsp.stop_client(id)
end

local ok, err = pcall(run)
if not ok then
  io.stderr:write("FAIL: " .. tostring(err) .. "\n")
  vim.cmd("cquit 1")
end
vim.cmd("qall!")
