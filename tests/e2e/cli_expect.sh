# Sourced by the command-line tests: runs "$stavkoll" on one input and
# compares, counting failures in $failures; $work is the test's folder.

# expect NAME STATUS WANTED-STDOUT INPUT [ARGS...]: exact standard output.
expect() {
  local name=$1 want_status=$2 wanted=$3 input=$4
  shift 4
  local out status
  out=$(printf '%s\n' "$input" | "$stavkoll" "$@" 2>"$work/stderr")
  status=$?
  if [[ $status == "$want_status" && $out == "$wanted" ]]; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name (status $status, wanted $want_status)"
    printf -- '--- got:\n%s\n--- wanted:\n%s\n--- stderr:\n' "$out" "$wanted"
    cat "$work/stderr"
  fi
}
