# Sourced by the benchmarks' run.sh: the Swedish texts that Debian installs,
# made anew from the packages, never committed.

# swedish_messages OUT: the translations of every Swedish catalog, one
# message a line (msgstr only: the msgid lines are English). A catalog
# installed under two names counts once.
swedish_messages() {
  find /usr/share/locale/sv/LC_MESSAGES -maxdepth 1 -name '*.mo' -exec realpath {} + 2>/dev/null |
    sort -u | while read -r mo; do
      msgunfmt "$mo" 2>/dev/null | msgconv --to-code=UTF-8 2>/dev/null || true
    done | awk '/^msgstr/ { on = 1; sub(/^msgstr(\[[0-9]+\])? /, "") } /^msgid/ { on = 0 }
                on && /^"/ { s = $0; gsub(/^"|"$/, "", s); gsub(/\\n/, " ", s); print s }' >"$1"
}

# swedish_manuals OUT: the Swedish manual pages, formatted as man shows them.
swedish_manuals() {
  : >"$1"
  for page in /usr/share/man/sv/man*/*; do
    [ -f "$page" ] && MANWIDTH=100 man -l "$page" 2>/dev/null | col -b >>"$1" || true
  done
}
