#!/usr/bin/env bash
# Finland-Swedish against Hunspell: every entry that differs between
# Debian's sv_FI and sv_SE lists (the forms only one of them has, as the
# build expands them) checked by `hunspell -d sv_FI` and `stavkoll -d
# sv_FI`, and the data on disk of both variants against sv_SE alone.
#
#   bench/foreign/finland_swedish.sh [BUILD_DIR]   (default build-bench)
#
# Needs the hunspell program (Debian's hunspell) with hunspell-sv.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-${BUILD_DIR:-$root/build-bench}}
share=$build/share/stavkoll
command -v hunspell >/dev/null || { echo "finland_swedish.sh: hunspell is missing" >&2; exit 1; }
[ -f "$share/sv_FI.dic" ] || { echo "finland_swedish.sh: $share/sv_FI.dic was not built" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One entry a paragraph: no entry is read as the rest of a word broken at
# the line before.
cat "$build/wordlists/sv_FI.added.txt" "$share/sv_FI.withdrawn" | awk 'NF { print; print "" }' >"$work/entries"
entries=$(grep -c . "$work/entries")
hunspell -d sv_FI -l -i utf-8 <"$work/entries" | sort -u >"$work/hunspell"
{ "$build/bin/stavkoll" -l -d sv_FI "$work/entries" || true; } | sort -u >"$work/stavkoll"
only_hunspell=$(comm -23 "$work/hunspell" "$work/stavkoll" | wc -l)
only_stavkoll=$(comm -13 "$work/hunspell" "$work/stavkoll" | wc -l)
size() { stat -c %s "$@" | awk '{ s += $1 } END { printf "%.3f", s / 1e6 }'; }
se=$(size "$share/sv_SE.dic" "$share/sv_SE.compounds")
both=$(size "$share/sv_SE.dic" "$share/sv_SE.compounds" "$share/sv_FI.dic" "$share/sv_FI.withdrawn")
echo "entries that differ: $entries ($(grep -c . "$build/wordlists/sv_FI.added.txt") only in sv_FI, $(grep -c . "$share/sv_FI.withdrawn") only in sv_SE)"
echo "refused by hunspell only: $only_hunspell; by stavkoll only: $only_stavkoll"
echo "agreement: $(awk -v e="$entries" -v d="$((only_hunspell + only_stavkoll))" 'BEGIN { printf "%.1f %%", 100 * (e - d) / e }')"
echo "data on disk: sv_SE $se MB, sv_SE and sv_FI $both MB ($(awk -v a="$both" -v b="$se" 'BEGIN { printf "%.3f", a / b }') times)"
