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
  # Bytes are compared as bytes: the answers of -i latin1 are no UTF-8.
  local LC_ALL=C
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

# The pipe protocol: known words "*", also in another case form (as
# Hunspell answers, so that Emacs does not name a root), hyphenated
# compounds "-", unknown "&" with suggestions; offsets in characters, the
# "^" counted; commands give no answer; terse mode hides known words.
check "pipe protocol" 0 \
$'hej bil\n^Bil BIL\nkatt-bil\nkomer\n^hej komer\n!\nhej komer\n%\n+\n-\n~tex\n@komer\nkomer\n\n' \
"$banner
*
*

*
*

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

# Running text: two English words in a row are a passage and left alone, a
# single one is not; a word broken at a line's end is read joined and
# reported at its first part; the pipe, line by line, reads neither way.
check "report leaves English passages alone" 1 \
$'Han sa "I love you" och gick.\nHan var happy igår.\n' \
"~<stdin>:2:9: unknown \"happy\"; .*
1 unknown word
1 English passage left alone"
check "--no-foreign reports passages" 1 $'Han sa "I love you" och gick.\n' \
"love
you" -l --no-foreign
check "list mode joins words broken at line ends" 1 \
$'Det är sam-\nmanhanget, e-\npost och sam-\nmanhanxet.\nEtt sam-\n\nmanhang.\n' \
"sammanhanxet
manhang" -l
check "report places a broken word at its first part" 1 $'Det är sam-\nmanhanxet.\n' \
"~<stdin>:1:8: unknown \"sammanhanxet\"; .*
1 unknown word"
check "pipe reads a line at a time" 0 $'Det är sam-\nmanhanget\n' \
"$banner
~[*+].*
*
*

~& manhanget [0-9]+ 0: .*
" -a

# Finland-Swedish: the default dictionary with what sv_FI changes.
if [ -f "$(dirname "$stavkoll")/../share/stavkoll/sv_FI.dic" ]; then
  check "-d sv_FI knows Finland's names" 1 $'Vi for från Esbo till Ekenäs och komer hem.\n' "komer" -l -d sv_FI
  check "sv_SE does not" 1 $'Vi for från Esbo till Ekenäs.\n' $'Esbo\nEkenäs' -l
fi

check_line "--suggest prints the suggestions" 1 "kommer" --suggest komer
# The ranking puts the Swedish word first; the engine's own order, which
# --engine-order prints, has a name one edit away before it.
ranked=$("$stavkoll" --suggest darför 2>/dev/null | head -n 1)
engine=$("$stavkoll" --suggest darför --engine-order 2>/dev/null)
if [[ $ranked == "därför" && $engine == *därför* && ${engine%%$'\n'*} != "därför" ]]; then
  echo "ok: --suggest ranks, --engine-order keeps the engine's order"
else
  failures=$((failures + 1))
  echo "FAIL: --suggest darför: first '$ranked'; --engine-order: $engine"
fi
check_stderr "--engine-order without --suggest" 2 "--engine-order goes with --suggest" \
  --engine-order -l
check "--suggest of a known word" 0 "" "" --suggest kommer
check_stderr "--suggest of nothing" 2 "--suggest needs a word" --suggest ''
check_stderr "--suggest= of nothing" 2 "--suggest needs a word" --suggest=

check_stderr "missing dictionary file" 2 "$work/none\.dic: .*TRV_ERR_CANNOT_OPEN" -d "$work/none.dic" -l
printf 'WP\0\0not a dictionary' >"$work/bad.dic"
check_stderr "damaged dictionary file" 2 "$work/bad\.dic: .*TRV_ERR_" -d "$work/bad.dic" -l
check_stderr "unknown option" 2 "unknown option '-x'" -x
check_stderr "unreadable input" 2 "$work/nofile: cannot be opened" "$work/nofile"

# A personal dictionary: created when missing, words added with * and &,
# saved with # and at the end of the session, known in the next run.
check "personal dictionary: add and save" 0 $'*Qwxyz\n&Zyxwq\n#\n*wqxyz\n' "$banner" -a -p "$work/own.dic"
check "personal dictionary: words known afterwards" 0 $'Qwxyz zyxwq wqxyz\n' "" -l -p "$work/own.dic"
# Made as text, which Enchant and Hunspell can share, not in the library's format.
if [[ $(cat "$work/own.dic") == $'Qwxyz\nzyxwq\nwqxyz' ]]; then
  echo "ok: personal dictionary: a missing one is made as text"
else
  failures=$((failures + 1)); echo "FAIL: personal dictionary made as:"; od -c "$work/own.dic" | head
fi
# A dictionary in the library's format, made by the compiler beside the checker.
printf 'Qwxyz\nwqxyz\nzyxwq\n' |
  "$(dirname "$stavkoll")/stavkoll-mkdict" --quiet --plain - "$work/own-lib.dic" >/dev/null
check "-d opens several dictionaries in order" 0 $'hej Qwxyz\n' "" -l -d sv -d "$work/own-lib.dic"
check "-d without the default" 1 $'hej Qwxyz\n' "hej" -l -d "$work/own-lib.dic"

# The library writes "GSError1" when a compressed block's first word is too
# long; in -a it must not land among the answers.
perl -e '
  my $codes = "\0" . ("a" x 1200) . "\0b\0";
  my $data = "\xFF\xFF" . pack("V", length $codes) . $codes;
  my $alphabet = "ab\xFF";
  my $h = "\0" x 126;
  substr($h, 0, 2) = "WP"; substr($h, 8, 1) = "\x02"; substr($h, 10, 1) = "\x01";
  substr($h, 4, 4) = pack("V", 126); substr($h, 14, 4) = pack("V", 126 + length $alphabet);
  substr($h, 18, 4) = pack("V", length $data); substr($h, 26, 4) = "long";
  substr($h, 96, 4) = pack("V", 126); substr($h, 100, 4) = pack("V", length $alphabet);
  binmode STDOUT; print $h . $alphabet . $data;' >"$work/long-first-word.dic"
check "pipe: the library's diagnostics stay off the answers" 0 $'b a\n' \
"$banner
*
# a 2
" -a -d "$work/long-first-word.dic"
check_stderr "pipe: the library's diagnostics go to standard error" 0 "GSError1" \
  -a -d "$work/long-first-word.dic"

# Lines as clients send them: "$" alone starts no command, numbers and
# addresses get "*" so that answers pair with words by order, and words that
# flyspell sends without their period are known with it.
check "pipe: \$ and skipped tokens" 0 $'$100 komer\n1800-talet och https://example.se/x hus\n$$cr\nosv dvs etc\n' \
"$banner
*
~& komer [0-9]+ 5: .*

*
*
*
*

*
*
*
"  -a
check "pipe: all capitals with an apostrophe" 0 $'D\'ARC\n' "$banner
*
" -a
# Hunspell's answers: every case form of a known word is "*"; a name is
# not known in lower case.
check "pipe: case forms as Hunspell answers them" 0 $'ETT Ett ett\nstockholm\n' "$banner
*
*
*

~& stockholm [0-9]+ 0: Stockholm(, .*)?
" -a
check "pipe: a capitalised word's suggestions, each form once" 0 $'Komer\n' \
"$banner
~& Komer [0-9]+ 0: Kommer(, [A-ZÅÄÖ][^ A-Z,]*)*
" -a
check "pipe: a hyphenated word mended part by part" 0 $'TV-sofa\n' \
"$banner
~& TV-sofa [0-9]+ 0: TV-soffa, .*
" -a
check "ispell and Hunspell options are accepted" 0 $'hus\n' "$banner
*
" -a -n -w "åäö" -W 3 -T utf-8 -i utf-8
check "pipe: -i latin1 reads and writes ISO-8859-1" 0 $'k\xf6per komer\n' \
"$banner
*
~& komer [0-9]+ 6: .*
" -a -i latin1
check "pipe: -t skips TeX markup" 0 $'\\emph{hus} \\cite{komer} $x+y$ % komer\n' \
"$banner
*
" -a -t
check "pipe: -H skips tags and attributes that are not text" 0 \
$'<p class="komer" title="hus">bil &amp; <b>komer</b></p>\n' \
"$banner
*
*
~& komer [0-9]+ 42: .*
" -a -H
check_stderr "unknown encoding" 2 "unsupported encoding 'koi8-r'" -a -i koi8-r

# Text files as people have them: a UTF-16 file from Notepad, a byte-order
# mark in the middle of joined files, an emoji's variation selector, lines
# that end in CR alone.
printf '\xff\xfeh\x00u\x00s\x00 \x00k\x00o\x00m\x00e\x00r\x00\r\x00\n\x00' >"$work/utf16le.txt"
printf '\xfe\xff\x00h\x00u\x00s\x00 \x00v\x00a\x00k\x00e\x00r\x00t\x00\n' >"$work/utf16be.txt"
check "UTF-16 files in both byte orders" 1 "" "komer
vakert" -l "$work/utf16le.txt" "$work/utf16be.txt"
# UTF-16 without a byte-order mark, told by where its NULs are; a binary
# file is no text: a warning, and none of its bytes taken for words.
printf 'h\x00u\x00s\x00 \x00k\x00o\x00m\x00e\x00r\x00\n\x00' >"$work/unmarked-le.txt"
printf '\x00h\x00u\x00s\x00 \x00v\x00a\x00k\x00e\x00r\x00t\x00\n' >"$work/unmarked-be.txt"
check "UTF-16 without a byte-order mark" 1 "" "komer
vakert" -l "$work/unmarked-le.txt" "$work/unmarked-be.txt"
printf '\x7fELF\x02\x01\x01\x00\x00\x00komer vakert\x00\x00\x03\x00>\x00 hus bil' >"$work/program"
check "a binary file gives no words" 0 "" "" -l "$work/program"
check_stderr "a binary file gives a warning" 0 "$work/program: a binary file, not checked" \
  -l "$work/program"
if [[ -f /bin/ls ]]; then
  check "a real executable gives no words" 0 "" "" -l /bin/ls
fi
check "invisible characters are no part of a word" 0 $'hus\xef\xbb\xbfbil \xf0\x9f\x98\x80\xef\xb8\x8f och\xe2\x80\x8bhus\n' "" -l
check "lines ending in CR alone" 1 $'hej\rJag komer\rhem\n' \
"~<stdin>:2:5: unknown \"komer\"; .*
~1 unknown word"

# Errors say what went wrong, in the system's words.
if [[ -w /dev/full ]]; then
  printf 'komer\n' | "$stavkoll" -l >/dev/full 2>"$work/stderr"
  status=$?
  if [[ $status == 2 ]] && grep -q "No space left on device" "$work/stderr"; then
    echo "ok: output to a full disk exits 2"
  else
    failures=$((failures + 1)); echo "FAIL: output to a full disk (status $status)"; cat "$work/stderr"
  fi
fi
check_stderr "a missing file names the reason" 2 "$work/nofile: cannot be opened for reading: No such file or directory" "$work/nofile"
check_stderr "a missing dictionary names the reason" 2 "$work/none\.dic: cannot open the dictionary: No such file or directory" -d "$work/none.dic"
long=$work/$(printf 'x%.0s' {1..300}).dic
check_stderr "a path longer than the library takes" 2 "is 3[0-9][0-9] bytes long; the library takes 255 at most" -d "$long"

# A 20 MB line once took minutes and 23 times its size in memory; time and
# memory are linear now. A 4 MB line under a cap of 64 MB of address space
# shows it without timing anything (the old code needed 130 MB). Builds with
# AddressSanitizer reserve terabytes of address space and cannot be capped.
head -c 4000000 /dev/zero | tr '\0' 'x' | sed 's/xxxxxxxxxx/hus komer /g' >"$work/long-line.txt"
echo >>"$work/long-line.txt"
if grep -q __asan_init "$stavkoll"; then
  echo "skipped: a 4 MB line under a memory cap (AddressSanitizer build)"
else
  for mode in -a -l; do
    (ulimit -v 64000; "$stavkoll" "$mode" <"$work/long-line.txt" >"$work/long-out.txt" 2>"$work/stderr")
    status=$?
    if [[ $status == 0 || $status == 1 ]] && (($(wc -l <"$work/long-out.txt") >= 400000)); then
      echo "ok: a 4 MB line in $mode within 64 MB"
    else
      failures=$((failures + 1)); echo "FAIL: a 4 MB line in $mode (status $status)"; cat "$work/stderr"
    fi
  done
fi

# A word longer than the longest word (1024 bytes) is unknown and has no
# suggestions in every mode, however long: no time grows with it. Below the
# limit the same chain is mended part by part.
near=$(printf 'hus-%.0s' {1..250})sofa
over=$(printf 'hus-%.0s' {1..300})sofa
blob=$(head -c 100000 /dev/zero | tr '\0' 'k')
check "a long hyphenated word is mended" 1 "$near"$'\n' \
  "~<stdin>:1:1: unknown \"${near}\"; suggestions: ${near%sofa}soffa(, .*)?
1 unknown word"
for word in "$over" "$blob"; do
  check "report: a word of ${#word} bytes has no suggestions" 1 "$word"$'\n' \
    "<stdin>:1:1: unknown \"$word\"; no suggestions
1 unknown word"
  check "pipe: a word of ${#word} bytes has no suggestions" 0 "$word"$'\n' "$banner
# $word 0
" -a
  check "--suggest: a word of ${#word} bytes has no suggestions" 1 "" "" --suggest "$word"
done

# The personal dictionary in the pipe: blanks around a word are dropped,
# a word with a blank inside is refused with a message.
check "personal dictionary: blanks trimmed" 0 $'* Qwxzy \n*två ord\n' "$banner" -a -p "$work/trim.dic"
if grep -q 'två ord" is not added: it has a blank inside' "$work/stderr"; then
  echo "ok: personal dictionary: a word with a blank inside is refused with a message"
else
  failures=$((failures + 1)); echo "FAIL: no message for a word with a blank inside"; cat "$work/stderr"
fi
# With standard error in the answers' stream (as Emacs reads them), the
# message waits until the answers are done.
out=$(printf '*två ord\nkomer\n' | "$stavkoll" -a 2>&1)
if [[ $(tail -n 1 <<<"$out") == *'två ord" is not added'* && $(sed -n 2p <<<"$out") == "& komer "* ]]; then
  echo "ok: a message after the answers when standard error shares their stream"
else
  failures=$((failures + 1)); echo "FAIL: a message among the answers:"; printf '%s\n' "$out"
fi
check "personal dictionary: the trimmed word is known" 0 $'Qwxzy\n' "" -l -p "$work/trim.dic"

# An empty file is an empty personal dictionary (touch ~/.stavkoll-egen.dic),
# and a run that only checks creates no file.
: >"$work/empty.dic"
check "personal dictionary: an empty file" 0 $'*Qwzyx\n' "$banner" -a -p "$work/empty.dic"
check "personal dictionary: an empty file takes words" 0 $'Qwzyx\n' "" -l -p "$work/empty.dic"
check "personal dictionary: report mode creates nothing" 0 $'hus\n' "" -p "$work/never.dic"
if [[ -e $work/never.dic ]]; then
  failures=$((failures + 1)); echo "FAIL: report mode created the personal dictionary"
fi

# A plain-text personal dictionary (UTF-8, one word a line, as Hunspell's
# and Aspell's) is read and saved in the same form, with words Windows-1252
# cannot hold; the link to it stays a link and the file keeps its mode.
printf 'personal_ws-1.1 sv 0 utf-8\nQwerty\nfoo/X\n' >"$work/words.txt"
chmod 640 "$work/words.txt"
ln -s words.txt "$work/words-link.dic"
check "plain-text personal dictionary: add" 0 $'*Łódź\n* Abcxyz\n#\n' "$banner" -a -p "$work/words-link.dic"
check "plain-text personal dictionary: known afterwards" 0 $'Łódź Qwerty foo Abcxyz ABCXYZ\n' "" \
  -l -p "$work/words-link.dic"
if [[ $(cat "$work/words.txt") == $'personal_ws-1.1 sv 0 utf-8\nQwerty\nfoo/X\nŁódź\nAbcxyz' &&
      -L $work/words-link.dic && $(stat -c %a "$work/words.txt") == 640 ]]; then
  echo "ok: plain-text personal dictionary: saved as text, link and mode kept"
else
  failures=$((failures + 1)); echo "FAIL: plain-text personal dictionary on disk:"
  ls -l "$work/words.txt" "$work/words-link.dic"; cat "$work/words.txt"
fi

# A save that fails is reported at once, naming the file and the reason,
# and again at the end. The session's folder vanishes after the first word.
mkdir "$work/vanishing"
: >"$work/vanishing/own.txt"
mkfifo "$work/session-input"
"$stavkoll" -a -p "$work/vanishing/own.txt" <"$work/session-input" >/dev/null 2>"$work/session-err" &
session=$!
exec 3>"$work/session-input"
printf '*Ordett\n' >&3
for _ in $(seq 50); do grep -q Ordett "$work/vanishing/own.txt" 2>/dev/null && break; sleep 0.1; done
rm -rf "$work/vanishing"
printf '*Ordtva\n' >&3
for _ in $(seq 50); do [[ -s $work/session-err ]] && break; sleep 0.1; done
reported_at_once=$(grep -c "cannot save the personal dictionary: .*own.txt.*No such file or directory" "$work/session-err")
exec 3>&-
wait "$session"
status=$?
if [[ $reported_at_once == 1 && $status == 2 ]] &&
   (($(grep -c "cannot save the personal dictionary" "$work/session-err") >= 2)); then
  echo "ok: a failed save is reported at once and at the end"
else
  failures=$((failures + 1)); echo "FAIL: a failed save (status $status, at once: $reported_at_once)"
  cat "$work/session-err"
fi

check "list mode: -i latin1 reads and writes ISO-8859-1" 1 $'k\xf6per h\xe4lsnig\n' \
  $'h\xe4lsnig' -l -i latin1
# Windows-1252 is ISO-8859-1 but for 0x80 to 0x9F: its quotes are no word.
check "list mode: -i windows-1252 reads and writes Windows-1252" 1 \
  $'\x93k\xf6per\x94 h\xe4lsnig \x80\n' $'h\xe4lsnig' -l -i windows-1252
check "pipe: -i cp1252 reads and writes Windows-1252" 0 $'\x84k\xf6mer\x93\n' \
  "$banner"$'\n~& k\xf6mer [0-9]+ 1: .*\n' -a -i cp1252

# The library's format holds Windows-1252 only: a word beyond it is kept for
# the session, with a warning that says so.
check "personal dictionary: a word the library's format cannot hold" 0 $'*Łódź\nŁódź\n' \
"$banner
*
" -a -p "$work/own-lib.dic"
if grep -q '"Łódź" is known for this session only' "$work/stderr"; then
  echo "ok: personal dictionary: a warning for a word the library's format cannot hold"
else
  failures=$((failures + 1)); echo "FAIL: no warning for Łódź"; cat "$work/stderr"
fi

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
