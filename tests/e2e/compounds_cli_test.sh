#!/usr/bin/env bash
# Runs stavkoll on compound words with the default dictionary and its
# compound data, with and without --no-compounds, and with a damaged or a
# missing data file. Usage: compounds_cli_test.sh STAVKOLL_BINARY DICTIONARY
set -u
stavkoll=$1
dictionary=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS WANTED-STDOUT INPUT [ARGS...]: exact standard output.
. "$(dirname "$0")/cli_expect.sh"

# expect_stderr NAME STATUS PATTERN INPUT [ARGS...]: standard error matches.
expect_stderr() {
  local name=$1 want_status=$2 pattern=$3 input=$4
  shift 4
  printf '%s\n' "$input" | "$stavkoll" "$@" >/dev/null 2>"$work/stderr"
  local status=$?
  if [[ $status == "$want_status" ]] && grep -Eq -- "$pattern" "$work/stderr"; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name (status $status, wanted $want_status; stderr below)"
    cat "$work/stderr"
  fi
}

words='datanätverk Upphovsrättsvillkor allafall glassskål PRODUKTIONSSFÄREN husshus'

expect "compounds accepted, and refused by their rules" 1 \
  $'allafall\nglassskål\nhusshus' "$words" -l
expect "--no-compounds accepts listed words only" 1 \
  $'datanätverk\nUpphovsrättsvillkor\nallafall\nglassskål\nPRODUKTIONSSFÄREN\nhusshus' \
  "$words" --no-compounds -l
out=$(printf 'Datanätverk i hela produktionsfären.\n' | "$stavkoll")
if [[ $out == '<stdin>:1:20: unknown "produktionsfären"; suggestions: produktionssfären, '*$'\n1 unknown word' ]]; then
  echo "ok: the report of a misspelled compound"; else
  failures=$((failures + 1)); echo "FAIL: the report of a misspelled compound"; printf '%s\n' "$out"; fi
out=$(printf 'datanätverk hus\n' | "$stavkoll" -a | tail -n +2)
if [[ $out == $'-\n*' ]]; then echo "ok: -a answers a compound with -"; else
  failures=$((failures + 1)); echo "FAIL: -a answers a compound with -"; printf '%s\n' "$out"; fi
out=$(printf 'datanätverk\n' | "$stavkoll" -a --no-compounds | sed -n 2p)
if [[ $out == "& datanätverk "* || $out == "# datanätverk 0" ]]; then
  echo "ok: -a --no-compounds"; else
  failures=$((failures + 1)); echo "FAIL: -a --no-compounds: $out"; fi
out=$("$stavkoll" --suggest produktionsfären)
if grep -Fxq produktionssfären <<<"$out"; then echo "ok: --suggest offers the compound"; else
  failures=$((failures + 1)); echo "FAIL: --suggest produktionsfären"; printf '%s\n' "$out"; fi
out=$("$stavkoll" --suggest informasjonsteknik)
if grep -Fxq informationsteknik <<<"$out"; then echo "ok: --suggest respells -tion"; else
  failures=$((failures + 1)); echo "FAIL: --suggest informasjonsteknik"; printf '%s\n' "$out"; fi
# The default dictionary named by its path has its compound data as well.
expect "-d with the default dictionary's path accepts compounds" 0 "" "datanätverk hus" \
  -d "$dictionary" -l

# A dictionary folder of its own: the dictionary with damaged compound data
# beside it, then with none.
mkdir -p "$work/share"
cp "$dictionary" "$work/share/sv_SE.dic"
printf 'STVKCMP\0\1\0\0\0' >"$work/share/sv_SE.compounds"
export STAVKOLL_DICTIONARY=$work/share/sv_SE.dic
expect_stderr "damaged compound data is refused, naming the file" 2 \
  "$work/share/sv_SE.compounds: damaged compound data" "hus" -l
expect_stderr "damaged compound data is refused in -a too" 2 \
  "$work/share/sv_SE.compounds" "hus" -a
expect "--no-compounds works with damaged data" 0 "" "hus" --no-compounds -l
rm "$work/share/sv_SE.compounds"
expect "without compound data, listed words only" 1 "datanätverk" "datanätverk hus" -l
if [[ -s $work/stderr ]]; then
  failures=$((failures + 1)); echo "FAIL: a missing data file is no error"; cat "$work/stderr"; fi

echo "$failures failures"
[[ $failures == 0 ]]
