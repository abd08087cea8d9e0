#!/usr/bin/env bash
# Real Enchant clients load the provider: enchant-lsmod-2, enchant-2 (-l and
# -a), pyenchant and gspell. Usage:
#   enchant_clients_test.sh MODULE ENCHANT_MODULE_DIR STAVKOLL_PROGRAM
# Nothing is installed: in a private mount namespace a temporary folder,
# holding Enchant's own providers and this module, is mounted over Enchant's
# module folder, and Enchant's configuration (the ordering that puts
# stavkoll first, the personal word lists) lives in a temporary folder.
# STAVKOLL_TEST_COMPOUNDS set: the default dictionary has its compound data.
# Exits 77 (skipped) only where a mount namespace cannot be made.
set -u
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --inside ]; then
  module=$1 system_modules=$2 stavkoll=$3
  if ! unshare -m true 2>/dev/null; then
    echo "SKIP: no private mount namespace here (unshare -m needs root or CAP_SYS_ADMIN)"
    exit 77
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/modules" "$work/enchant" "$work/home" "$work/config" "$work/data"
  cp "$system_modules"/*.so "$work/modules/" 2>/dev/null
  # A link, so that the module, seen through it, still lies in the build
  # tree and finds the build's default dictionary beside it; it replaces an
  # installed one among the system's providers.
  ln -sf "$module" "$work/modules/enchant_stavkoll.so"
  printf 'sv_SE:stavkoll,hunspell\nsv_FI:stavkoll,hunspell\nsv:stavkoll,hunspell\n' >"$work/enchant/enchant.ordering"
  env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
      ENCHANT_CONFIG_DIR="$work/enchant" WORK="$work" STAVKOLL="$stavkoll" \
      unshare -m bash "$0" --inside "$work/modules" "$system_modules"
  exit $?
fi

modules=$2 system_modules=$3
mount --bind "$modules" "$system_modules" || { echo "FAIL: cannot mount over $system_modules"; exit 1; }
failures=0
pass() { echo "ok: $1"; }
fail() { failures=$((failures + 1)); echo "FAIL: $1"; shift; printf '%s\n' "$@"; }

# Debian's python3, which has the python3-enchant and python3-gi packages,
# even where another python3 comes first on the PATH.
python=python3
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import enchant, gi' 2>/dev/null; then python=$candidate; break; fi
done

text=$WORK/text.txt
cat >"$text" <<'TEXT'
Jag komer hem till Stockholm i kväll.
HUSET vid sjön är vakert, och blåbärssylten smakar gott.
TV-soffan står i vardagsrummet; Łódź ligger i Polen.
Husbåtsägaren byggde ett datanätverk.
TEXT

out=$(enchant-lsmod-2 -list-dicts 2>&1)
if grep -qx 'sv_SE (stavkoll)' <<<"$out" && grep -qx 'sv (stavkoll)' <<<"$out"; then
  pass "enchant-lsmod-2 -list-dicts"
else
  fail "enchant-lsmod-2 -list-dicts names stavkoll for sv_SE and sv" "$out"
fi

# The compounds of the last line are known through the compound data that
# comes with the default dictionary, where the build has it.
# Finland-Swedish, served by stavkoll when its files are beside the
# default dictionary: place names of Finland known, Sweden's list unchanged.
fi_text=$'Vi for från Esbo till Ekenäs och köpte vin på Alko.\n'
if [ -f "$(dirname "$(readlink -f "$WORK/modules/enchant_stavkoll.so")")/../share/stavkoll/sv_FI.dic" ]; then
  out=$(enchant-lsmod-2 -list-dicts 2>&1)
  if grep -qx 'sv_FI (stavkoll)' <<<"$out" && enchant-lsmod-2 -lang sv_FI 2>&1 | grep -q stavkoll; then
    pass "enchant-lsmod-2 lists sv_FI and serves it"
  else
    fail "enchant-lsmod-2 lists sv_FI and serves it" "$out" "$(enchant-lsmod-2 -lang sv_FI 2>&1)"
  fi
  got_fi=$(printf '%s' "$fi_text" | enchant-2 -d sv_FI -l 2>&1)
  got_se=$(printf '%s' "$fi_text" | enchant-2 -d sv_SE -l 2>&1 | tr '\n' ' ')
  if [ -z "$got_fi" ] && [ "$got_se" = "Esbo Ekenäs Alko " ]; then
    pass "enchant-2 -d sv_FI knows Finland's names, sv_SE does not"
  else
    fail "enchant-2 -d sv_FI knows Finland's names, sv_SE does not" "sv_FI: $got_fi" "sv_SE: $got_se"
  fi
fi

out=$(enchant-2 -d sv_SE -l "$text" 2>&1)
want=$(printf 'komer\nvakert\nŁódź')
if [ -z "${STAVKOLL_TEST_COMPOUNDS:-}" ]; then want=$(printf '%s\nHusbåtsägaren\ndatanätverk' "$want"); fi
if [ "$out" = "$want" ]; then pass "enchant-2 -l"; else fail "enchant-2 -l" "$out"; fi

# The pipe: the same misspellings, suggestions and offsets as stavkoll -a.
misspellings() { grep -E '^[&#] '; }
got=$(enchant-2 -d sv_SE -a <"$text" 2>&1 | misspellings)
want=$("$STAVKOLL" -a <"$text" | misspellings)
if [ -n "$want" ] && [ "$got" = "$want" ]; then
  pass "enchant-2 -a answers as stavkoll -a"
else
  fail "enchant-2 -a answers as stavkoll -a" "--- enchant-2:" "$got" "--- stavkoll:" "$want"
fi

for client in pyenchant_client.py gspell_client.py; do
  if out=$("$python" "$here/$client" 2>&1); then pass "$client"; else fail "$client" "$out"; fi
done

# Enchant saved the personal word itself; a new process answers it.
if grep -qx stavkollregel "$ENCHANT_CONFIG_DIR/sv_SE.dic" 2>/dev/null &&
   [ "$(printf 'stavkollregel\n' | enchant-2 -d sv_SE -l)" = "" ]; then
  pass "personal word kept by Enchant"
else
  fail "personal word kept by Enchant" "$(ls -l "$ENCHANT_CONFIG_DIR")"
fi
# ... and the hyphenated words it is part of, which only the provider
# knows, from the list Enchant keeps.
out=$(printf 'stavkollregel-boken Stavkollregel-boken\n' | enchant-2 -d sv_SE -l 2>&1)
if [ -z "$out" ]; then pass "hyphenated forms of a personal word in a new process"; else
  fail "hyphenated forms of a personal word in a new process" "$out"; fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
