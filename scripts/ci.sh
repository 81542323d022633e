#!/usr/bin/env bash
# Every test, as `make test` (and so CI) runs them:
#   1. a first stage that fails fast: the format and layer checks, then a build of the libraries
#      and the data checker, run on the shipped resources;
#   2. side by side: the plain tree built and tested (ctest, then every program shuffled) and the
#      ThreadSanitizer build; the sanitized tree built and tested (the suite beside two minutes of
#      the monkey, then the fuzz targets); clang-tidy on the changed files.
# Each part's log is printed whole when it ends, with its wall and CPU time; the builds run at a
# lower priority than the tests beside them. Called by the Makefile with JOBS and BUILD set.
#   scripts/ci.sh [BUILD]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD:-build}}
export JOBS=${JOBS:-$(nproc)}
make=("${MAKE:-make}" --no-print-directory "BUILD=$build" "JOBS=$JOBS")
# The two trees build at once: two thirds of the jobs each keep every core busy while one of them
# links or waits, within the memory JOBS was sized for (clang's units need half of gcc's).
build_jobs=$(((JOBS * 2 + 2) / 3))
start=$SECONDS
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# step NAME COMMAND...: runs it and notes its wall and CPU seconds (its children's user + sys).
step() {
  local name=$1 rc
  shift
  local t0=$SECONDS c0
  cpu
  c0=$CPU
  "$@"
  rc=$?
  cpu
  local wall=$((SECONDS - t0)) used=$((CPU - c0))
  echo "-- $name: $(minutes $wall), CPU $(minutes $used)$([ $rc -eq 0 ] || echo ', FAILED')"
  printf '%s|%s|%s|%s|%s\n' "$t0" "$name" "$wall" "$used" "$rc" >>"$out/steps.$BASHPID"
  return $rc
}
# CPU: the CPU seconds this shell's finished children used so far (`times` must run in this very
# shell, not in a $(...) subshell, which would count only its own children).
cpu() {
  local file=$out/times.$BASHPID
  times >"$file"
  CPU=$(awk 'NR == 2 { s = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); s += p[1] * 60 + p[2] } printf "%d\n", s }' "$file")
}
# Without ninja's line per unit: the logs keep the warnings, errors and test output.
quiet() {
  "$@" 2>&1 | { grep -v -E '^\[[0-9]+/[0-9]+\] ' || true; }
}
minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# --- 1. The first stage -------------------------------------------------------------------------
echo "== first stage: format, layers, the libraries and the data checker"
if ! step "first stage" quiet "${make[@]}" check; then
  echo "FAILED: the first stage ($(minutes $((SECONDS - start))))"
  exit 1
fi
echo "   first stage passed in $(minutes $((SECONDS - start)))"

# --- 2. The long runs, side by side -------------------------------------------------------------
plain() {
  step "plain build" quiet nice -n 10 "${make[@]}" JOBS=$build_jobs build || return 1
  step "plain tests" scripts/run-tests.sh "$build" || return 1
  step "tsan build and tests" quiet "${make[@]}" test-tsan || return 1
}
sanitized() {
  step "sanitized build" quiet nice -n 10 "${make[@]}" JOBS=$build_jobs asan-build || return 1
  step "sanitized tests and monkey" quiet "${make[@]}" test-asan || return 1
  step "fuzz targets" quiet "${make[@]}" test-fuzz || return 1
}
# On a copy of the compile commands: the plain part configures its tree again meanwhile.
mkdir -p "$out/tidy" && cp "$build/compile_commands.json" "$out/tidy/"
tidy() {
  step "clang-tidy" nice -n 5 scripts/tidy.sh "$out/tidy"
}
parts=(sanitized plain tidy)
declare -A pid=()
for part in "${parts[@]}"; do
  "$part" >"$out/$part.log" 2>&1 &
  pid[$part]=$!
done
# Each part's log as soon as it ends.
failed=()
declare -A name=()
for part in "${parts[@]}"; do name[${pid[$part]}]=$part; done
left=("${pid[@]}")
while [ ${#left[@]} -gt 0 ]; do
  done_pid=
  wait -n -p done_pid "${left[@]}"
  rc=$?
  part=${name[$done_pid]}
  mapfile -t left < <(printf '%s\n' "${left[@]}" | grep -vx "$done_pid")
  [ $rc -eq 0 ] || failed+=("$part")
  echo "== $part: $([ $rc -eq 0 ] && echo passed || echo FAILED) at $(minutes $((SECONDS - start)))"
  cat "$out/$part.log"
done

echo "== times (wall, CPU)"
sort -n -t'|' -k1 "$out"/steps.* | while IFS='|' read -r _ what wall used rc; do
  printf '   %-28s %8s  %8s%s\n' "$what" "$(minutes "$wall")" "$(minutes "$used")" "$([ "$rc" = 0 ] || echo '  FAILED')"
done
echo "   all: $(minutes $((SECONDS - start)))"
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]} (see above)"
  exit 1
fi
