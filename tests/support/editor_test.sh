# Set-up shared by the scripts that drive a real editor (the editor tests,
# the language server's bench): sourced with `.` after `set -eu`.

# The absolute path of $1, so that it still names the program after a cd
# or through a symbolic link in the scratch home.
editor_test_absolute() {
  printf '%s/%s\n' "$(cd "$(dirname "$1")" && pwd)" "$(basename "$1")"
}

# Exits 77, the skip code of the suite, when the editor $1 is not
# installed; $2 says how Debian installs it.
editor_test_require() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIP: $1 is not installed (Debian: $2)"
    exit 77
  fi
}

# Sets home to a fresh scratch folder, removed when the script exits, so
# that neither the user's set-up nor ours leaks into the editor.
editor_test_scratch_home() {
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
}

# Runs a command (NAME=VALUE words first, as env takes them) with HOME and
# the XDG folders inside the scratch home.
editor_test_in_home() {
  env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" "$@"
}
