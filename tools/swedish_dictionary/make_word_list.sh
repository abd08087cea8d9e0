#!/bin/sh
# Expands Hunspell's Swedish dictionary into the full forms that a Windows-1252
# dictionary can hold, one per line in UTF-8, sorted, each once.
#
# usage: make_word_list.sh UNMUNCH DIC AFF OUTPUT
#
# Entries that the affix file marks forbidden (known misspellings such as
# "afghanstan") are left out together with every form made from them, and so
# are the parts that Hunspell allows only inside compounds; the flags that
# unmunch leaves on the remaining compound parts are dropped.
set -eu
unmunch=$1 dic=$2 aff=$3 output=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C

encoding=$(sed -n 's/^SET[[:space:]]*\([^[:space:]]*\).*/\1/p' "$aff" | head -n 1)
encoding=${encoding:-ISO8859-1}
iconv -f "$encoding" -t UTF-8 "$aff" | sed 's/^SET .*/SET UTF-8/' > "$tmp/sv.aff"
iconv -f "$encoding" -t UTF-8 "$dic" | tr -d '\r' > "$tmp/all.dic"

flag() { sed -n "s/^$1[[:space:]]*\\([^[:space:]]*\\).*/\\1/p" "$tmp/sv.aff" | head -n 1; }
forbidden=$(flag FORBIDDENWORD)
onlyincompound=$(flag ONLYINCOMPOUND)

# Split the stems into allowed and forbidden ones; the first line of a .dic
# is its entry count. A tab ends the word and its flags.
awk -v f="$forbidden" -v allowed="$tmp/allowed.body" -v banned="$tmp/forbidden.body" '
  NR == 1 { next }
  {
    sub(/\t.*/, "")
    slash = index($0, "/")
    flags = slash ? substr($0, slash + 1) : ""
    if (f != "" && index(flags, f)) print > banned; else print > allowed
  }' "$tmp/all.dic"
touch "$tmp/allowed.body" "$tmp/forbidden.body"
for part in allowed forbidden; do
  { wc -l < "$tmp/$part.body"; cat "$tmp/$part.body"; } > "$tmp/$part.dic"
  "$unmunch" "$tmp/$part.dic" "$tmp/sv.aff" 2>/dev/null > "$tmp/$part.forms" || true
done

# Forms that still carry flags are compound parts.
strip_flags() {
  awk -v z="$onlyincompound" '
    {
      sub(/[ \t]+$/, "")
      slash = 0
      for (i = length($0); i > 0; --i) if (substr($0, i, 1) == "/") { slash = i; break }
      if (slash > 1) {
        if (z != "" && index(substr($0, slash + 1), z)) next
        $0 = substr($0, 1, slash - 1)
      }
      if ($0 != "") print
    }' "$1" | sort -u
}
strip_flags "$tmp/allowed.forms" > "$tmp/allowed.sorted"
strip_flags "$tmp/forbidden.forms" > "$tmp/forbidden.sorted"
comm -23 "$tmp/allowed.sorted" "$tmp/forbidden.sorted" > "$tmp/forms"

# Keep the lines that survive a round trip through Windows-1252 unchanged.
iconv -c -f UTF-8 -t WINDOWS-1252 "$tmp/forms" 2>/dev/null | iconv -f WINDOWS-1252 -t UTF-8 > "$tmp/back" || true
awk 'NR == FNR { keep[$0] = 1; next } ($0 in keep)' "$tmp/back" "$tmp/forms" > "$tmp/list"
mv "$tmp/list" "$output"
