#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) on the C++ files changed against the merge base with
# main, several at once; any finding fails. On main itself it takes the last commit's files (for a
# merge, all that it brought in). A changed header is checked through the source of its name.
#   scripts/tidy.sh [BUILD] [BASE]    (BUILD: a configured tree, for compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
base=${2:-}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy) || { echo "FAILED: clang-tidy is missing (Debian package clang-tidy)"; exit 1; }
[ -f "$build/compile_commands.json" ] || { echo "FAILED: no $build/compile_commands.json: configure the tree first"; exit 1; }

if [ -z "$base" ]; then
  for ref in origin/main main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
      base=$(git merge-base HEAD "$ref")
      break
    fi
  done
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse -q --verify HEAD^ || true)
  fi
fi
[ -n "$base" ] || { echo "== clang-tidy: no earlier commit to compare with"; exit 0; }

root=$(pwd)
sources=() headers=()
while read -r file; do
  [ -f "$file" ] || continue
  case $file in
    *.cpp) sources+=("$root/$file") ;;
    *.h)
      headers+=("$root/$file")
      [ -f "${file%.h}.cpp" ] && sources+=("$root/${file%.h}.cpp") ;;
  esac
done < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
# Only the files the tree compiles (the fuzz targets and benchmarks are not in every tree).
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u |
  python3 -c 'import json, sys
known = {e["file"] for e in json.load(open(sys.argv[1]))}
sys.stdout.write("".join(f + "\n" for f in sys.stdin.read().split() if f in known))' "$build/compile_commands.json")
if [ ${#sources[@]} -eq 0 ]; then
  echo "== clang-tidy: no changed source since ${base:0:10}"
  exit 0
fi

# Findings in the changed headers count too; those in the others are another change's.
filter='^$'
if [ ${#headers[@]} -gt 0 ]; then
  filter=$(printf '%s\n' "${headers[@]}" | sed 's/[.[\*^$+?(){}|]/\\&/g' | paste -sd'|')
fi
echo "== clang-tidy on ${#sources[@]} changed files since ${base:0:10}, ${JOBS:-$(nproc)} at once"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" "$tidy" -p "$build" --quiet --header-filter="$filter" >"$log" 2>&1 || status=$?
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing' "$log" || true
if [ $status -ne 0 ]; then
  echo "FAILED: clang-tidy found the above in the changed files (.clang-tidy lists the checks)"
  exit 1
fi
