#!/usr/bin/env bash
# Runs stavkoll.exe under wine the way a Windows user does: arguments and
# file names with letters beyond the ANSI code page, a Ctrl-Z in standard
# input, and a program moved away from its dictionary.
# Usage: wine_cli_test.sh STAVKOLL_EXE EMULATOR...
set -u
exe=$1
shift
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

pass() { echo "ok: $1"; }
fail() {
  failures=$((failures + 1))
  echo "FAIL: $1"
  echo "--- stdout:"; cat "$work/out"
  echo "--- stderr:"; cat "$work/err"
}
run() { "${emulator[@]}" "$@" >"$work/out" 2>"$work/err"; }

# "ä" is in the ANSI code page, but the argument must arrive as UTF-8
# through the UTF-16 command line, not as a Windows-1252 byte.
run "$exe" --suggest hällsning </dev/null
if [[ $? == 1 ]] && grep -qx "hälsning" "$work/out"; then
  pass "--suggest with a non-ASCII argument"
else
  fail "--suggest with a non-ASCII argument"
fi

# "Ł" is not in the ANSI code page: only the wide name opens the file, and
# the report prints the name in UTF-8.
name="$work/brev från Łódź.txt"
printf 'Jag komer hem.\n' >"$name"
run "$exe" "$name" </dev/null
if [[ $? == 1 ]] && grep -q 'Łódź.txt:1:5: unknown "komer"' "$work/out"; then
  pass "a file name beyond the ANSI code page"
else
  fail "a file name beyond the ANSI code page"
fi

# A plain-text personal list whose name the ANSI code page cannot hold is
# read and saved through its wide name, and nothing is left beside it.
mkdir "$work/listor"
list="$work/listor/ord från Łódź.txt"
printf 'Qwerty\r\n' >"$list"
printf '*Abcxyz\n' | "${emulator[@]}" "$exe" -a -p "$list" >"$work/out" 2>"$work/err"
status=$?
if [[ $status == 0 && $(cat "$list") == $'Qwerty\r\nAbcxyz\r' && $(ls -A "$work/listor" | wc -l) == 1 ]]; then
  pass "a plain-text list named beyond the ANSI code page"
else
  fail "a plain-text list named beyond the ANSI code page (status $status)"
  ls -A "$work/listor"; cat "$list"
fi

# Text mode would end standard input at the Ctrl-Z.
printf 'hus\x1a komer\r\nvakert\n' | "${emulator[@]}" "$exe" -l >"$work/out" 2>"$work/err"
if [[ $(tr -d '\r' <"$work/out") == $'komer\nvakert' ]]; then
  pass "standard input is read past a Ctrl-Z"
else
  fail "standard input is read past a Ctrl-Z"
fi

# The pipe protocol as an editor on Windows speaks it: CR LF in, answers
# out unchanged, nothing but answers on standard output.
printf 'hus komer\r\n' | "${emulator[@]}" "$exe" -a >"$work/out" 2>"$work/err"
if [[ $(sed -n 2p "$work/out") == "*" && $(sed -n 3p "$work/out") == "& komer "*" 4: "*kommer* ]] &&
   ! grep -q $'\r' "$work/out"; then
  pass "the pipe protocol"
else
  fail "the pipe protocol"
fi

# Text piped from a program of the console comes in its code page, not
# UTF-8: "echo Göteborg | stavkoll.exe -l" in cmd. Without a console (as
# here) the ANSI code page, Windows-1252; UTF-8 is still read as UTF-8, and
# -i cp1252 (or windows-1252) says the code page outright.
code_page() {
  local name=$1 input=$2 wanted=$3
  shift 3
  printf '%s' "$input" | "${emulator[@]}" "$exe" -l "$@" >"$work/out" 2>"$work/err"
  if [[ $(tr -d '\r' <"$work/out") == "$wanted" ]]; then pass "$name"; else fail "$name"; fi
}
code_page "piped text in the ANSI code page" $'G\xf6teborg k\xf6per \x93hus\x94\r\n' ""
code_page "piped text in UTF-8" $'G\xc3\xb6teborg k\xc3\xb6mer\r\n' "kömer"
code_page "-i cp1252" $'\x93G\xf6teborg\x94 k\xf6mer\r\n' $'k\xf6mer' -i cp1252
code_page "-i windows-1252" $'G\xf6teborg k\xf6mer\r\n' $'k\xf6mer' -i windows-1252

# Moved away from its dictionary, the program says where it looked, as a
# Windows path.
mkdir -p "$work/flyttad"
cp "$exe" "$(dirname "$exe")/stavkoll.dll" "$work/flyttad/"
STAVKOLL_DICTIONARY= run "$work/flyttad/stavkoll.exe" -l </dev/null
status=$?
if [[ $status == 2 ]] && grep -Eq 'looked for [A-Z]:\\.*\\share\\stavkoll\\sv_SE\.dic\)' "$work/err" &&
   ! grep -q '/usr' "$work/err"; then
  pass "the missing dictionary's message names a Windows path"
else
  fail "the missing dictionary's message names a Windows path (status $status)"
fi

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
