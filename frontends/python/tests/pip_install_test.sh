#!/bin/sh
# The pip recipe of docs/python.md, offline: a venv that sees the system's packages
# (python3-setuptools, python3-pybind11), `pip install --no-build-isolation
# ./frontends/python`, then the installed package checks words with the dictionary it
# carries. The dictionary is taken from the build (STAVKOLL_DEFAULT_DICTIONARY)
# instead of being compiled again; STAVKOLL_JOBS, when set, is the build's
# number of parallel jobs.
#
# usage: pip_install_test.sh PYTHON SOURCE_DIR DICTIONARY
set -eu
python=$1 source=$2 dictionary=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$python" -m venv --system-site-packages "$work/venv"
# A copy of the tree, so that pip's build folder stays out of the source:
# the files git knows and the new ones it does not ignore.
mkdir "$work/src"
(cd "$source" && git ls-files -z --cached --others --exclude-standard 2>/dev/null | xargs -0 cp --parents -t "$work/src" 2>/dev/null) ||
  cp -r "$source/." "$work/src"
rm -rf "$work/src/build" "$work/src/frontends/python/build"
STAVKOLL_DEFAULT_DICTIONARY=$dictionary PIP_NO_INDEX=1 \
  "$work/venv/bin/pip" install --quiet --no-build-isolation "$work/src/frontends/python" >"$work/pip.log" 2>&1 ||
  { tail -n 40 "$work/pip.log"; exit 1; }

cd "$work"
env -u STAVKOLL_DICTIONARY -u PYTHONPATH "$work/venv/bin/python" - <<'PY'
import stavkoll
with stavkoll.Speller() as s:
    assert "/site-packages/stavkoll/data/" in s.dictionary, s.dictionary
    assert s.check("hus") and not s.check("komer")
    assert s.suggest("komer")[0] == "kommer"
    assert s.check("datanätverk")  # the compound data came with the dictionary
print("pip install: ok")
PY
