#!/usr/bin/env bash
# The playthrough harness on a stand-in game that prints its script as its log: a warning or an
# error line of the game's own log fails the playthrough unless the allow-list matches it.
set -uo pipefail
harness="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/game" <<'GAME'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do [ "$1" = --script ] && cat "$2"; shift; done
GAME
chmod +x "$work/game"
printf '%s\n' '# allowed here' '^\[warning\] known: [0-9]+$' > "$work/allowed.txt"
failures=0
# Each case: the log lines (separated by |), whether the playthrough passes, the allow-list used.
while IFS=';' read -r lines expect list; do
  [ -z "$lines" ] && continue
  rm -rf "$work/folder" && mkdir -p "$work/folder"
  tr '|' '\n' <<<"$lines" > "$work/folder/1.txt"
  allowed=$work/empty.txt
  : > "$allowed"
  [ "$list" = own ] && allowed=$work/allowed.txt
  out=$(PLAYTHROUGH_ALLOWED_LOG=$allowed "$harness" "$work/game" "$work/folder" "$work/out" 2>&1); rc=$?
  if [ "$expect" = passes ] && [ $rc -ne 0 ]; then
    echo "FAIL: \"$lines\" should pass: $out"; failures=1
  elif [ "$expect" = fails ] && { [ $rc -eq 0 ] || [[ "$out" != *"logged warnings or errors"* ]]; }; then
    echo "FAIL: \"$lines\" should fail naming the lines (rc $rc): $out"; failures=1
  fi
done <<'CASES'
[info] all well|[info] still well;passes;none
[info] a|[warning] PoolManager couldn't find Pool for prefab to deactivate: Dialog;fails;none
[error] PoolManager couldn't find Pool for prefab to destroy: ChapterItem;fails;none
[warning] known: 12;passes;own
[warning] known: 12|[warning] known: twelve;fails;own
[error] known: 12;fails;own
not the game's log: [warning] x;passes;none
CASES
exit $failures
