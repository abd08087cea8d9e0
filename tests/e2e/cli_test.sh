#!/usr/bin/env bash
# Runs the stavkoll binary against the default Swedish dictionary and checks
# its answers line by line. Usage: cli_test.sh STAVKOLL_BINARY
# Each case: a name, the expected exit status, standard input, the expected
# standard output, then the arguments. An expected line starting with "~" is
# an extended regular expression for its line; any other must match exactly.
set -u
stavkoll=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS STDIN EXPECTED [ARGS...]
check() {
  local name=$1 want_status=$2 input=$3 expected=$4
  shift 4
  local out status
  expected=$(printf '%s' "$expected")  # trailing empty lines are not compared
  out=$(printf '%s' "$input" | "$stavkoll" "$@" 2>"$work/stderr")
  status=$?
  local -a got want
  mapfile -t got <<<"$out"
  mapfile -t want <<<"$expected"
  local ok=1 i
  [[ $status == "$want_status" ]] || ok=0
  [[ ${#got[@]} == "${#want[@]}" ]] || ok=0
  for ((i = 0; ok && i < ${#want[@]}; ++i)); do
    if [[ ${want[i]} == "~"* ]]; then
      [[ ${got[i]} =~ ^${want[i]#\~}$ ]] || ok=0
    else
      [[ ${got[i]} == "${want[i]}" ]] || ok=0
    fi
  done
  if ((ok)); then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name (status $status, wanted $want_status)"
    echo "--- got:"; printf '%s\n' "$out"
    echo "--- wanted:"; printf '%s\n' "$expected"
    echo "--- stderr:"; cat "$work/stderr"
  fi
}

# check_line NAME STATUS LINE [ARGS...]: standard output has LINE.
check_line() {
  local name=$1 want_status=$2 line=$3
  shift 3
  "$stavkoll" "$@" </dev/null >"$work/stdout" 2>"$work/stderr"
  local status=$?
  if [[ $status == "$want_status" ]] && grep -Fxq -- "$line" "$work/stdout"; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name (status $status, wanted $want_status, a line \"$line\")"
    cat "$work/stdout" "$work/stderr"
  fi
}

# check_stderr NAME STATUS PATTERN [ARGS...]: standard error matches PATTERN.
check_stderr() {
  local name=$1 want_status=$2 pattern=$3
  shift 3
  "$stavkoll" "$@" </dev/null >/dev/null 2>"$work/stderr"
  local status=$?
  if [[ $status == "$want_status" ]] && grep -Eq -- "$pattern" "$work/stderr"; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name (status $status, wanted $want_status; stderr below)"
    cat "$work/stderr"
  fi
}

banner='~@\(#\) International Ispell Version 3\.2\.06 \(but really stavkoll [0-9.]+\)'

check "version line" 0 "" "$banner" -vv

# The pipe protocol: known words "*", case forms "+ root", hyphenated
# compounds "-", unknown "&" with suggestions; offsets in characters, the
# "^" counted; commands give no answer; terse mode hides known words.
check "pipe protocol" 0 \
$'hej bil\n^Bil BIL\nkatt-bil\nkomer\n^hej komer\n!\nhej komer\n%\n+\n-\n~tex\n@komer\nkomer\n\n' \
"$banner
*
*

+ bil
+ bil

-

~& komer [0-9]+ 0: (.*, )?kommer(, .*)?

*
~& komer [0-9]+ 5: (.*, )?kommer(, .*)?

~& komer [0-9]+ 4: (.*, )?kommer(, .*)?

*

" -a -m -B -d sv_SE

check "pipe: a character Windows-1252 cannot hold" 0 $'Łódź och hej\n' \
"$banner
# Łódź 0
*
*
" -a

check "list mode lists each unknown word" 1 \
$'Jag komer hem.\nVi ses 1800-talet, https://example.se/x och ann@example.se.\nŁódź komer\n' \
"komer
Łódź
komer" -l

check "list mode: all known" 0 $'Det var ett vackert väder i Stockholm.\nSTOCKHOLM, bl.a. e-post, e\u2010post och d\u2019Arc.\nHej va\u0308rld.\n' "" -l
check "--exit-zero" 0 $'komer\n' "komer" -l --exit-zero

check "report names file, line and column" 1 $'Hej!\nJag komer hem.\n' \
"~<stdin>:2:5: unknown \"komer\"; suggestions: (.*, )?kommer(, .*)?
~1 unknown word" 

check "report: unrepresentable character" 1 $'i Łódź\n' \
"<stdin>:1:3: unknown \"Łódź\"; it has a character that Windows-1252 cannot hold
~1 unknown word"

check_line "--suggest prints the engine's list" 1 "kommer" --suggest komer
check "--suggest of a known word" 0 "" "" --suggest kommer

check_stderr "missing dictionary file" 2 "$work/none\.dic: .*TRV_ERR_CANNOT_OPEN" -d "$work/none.dic" -l
printf 'WP\0\0not a dictionary' >"$work/bad.dic"
check_stderr "damaged dictionary file" 2 "$work/bad\.dic: .*TRV_ERR_" -d "$work/bad.dic" -l
check_stderr "unknown option" 2 "unknown option '-x'" -x
check_stderr "unreadable input" 2 "$work/nofile: cannot be opened" "$work/nofile"

# A personal dictionary: created when missing, words added with * and &,
# saved with # and at the end of the session, known in the next run.
check "personal dictionary: add and save" 0 $'*Qwxyz\n&Zyxwq\n#\n*wqxyz\n' "$banner" -a -p "$work/own.dic"
check "personal dictionary: words known afterwards" 0 $'Qwxyz zyxwq wqxyz\n' "" -l -p "$work/own.dic"
check "-d opens several dictionaries in order" 0 $'hej Qwxyz\n' "" -l -d sv -d "$work/own.dic"
check "-d without the default" 1 $'hej Qwxyz\n' "hej" -l -d "$work/own.dic"

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
