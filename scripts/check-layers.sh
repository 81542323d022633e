#!/usr/bin/env bash
# Checks the direction of the layers: which top-level folders a source file of each folder may
# include ("folder/..." includes only; system headers are free). Prints every include that breaks
# a rule as "file:line: <folder> may not include <target>" and exits 1 when there is one.
#   scripts/check-layers.sh [ROOT]     (ROOT defaults to the checkout)
#
# The rules (a folder always includes itself):
#   baselib     nothing else: the in-house base library stands on the standard library alone
#   engine      nothing else: the engine knows nothing of services or the game
#   services    engine
#   framework, game, dressup, contests, home, facespa, story
#               the game library: engine, services, baselib, and each other. The subsystems call
#               each other as the game's design does (the launcher starts the start sequence and
#               the analytics hub; the framework's table hub holds every subsystem's records), so
#               no direction is kept among them; none of them reaches app/, tests/, bench/ or tools/
#   app         everything above: it wires the executable together
#   tests, bench, tools   free
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
game="records framework game dressup contests home facespa story"
declare -A allowed=(
  [baselib]=""
  [engine]=""
  [services]="engine"
  [app]="engine services baselib $game"
)
for g in $game; do allowed[$g]="engine services baselib $game"; done

status=0
for layer in "${!allowed[@]}"; do
  [ -d "$root/$layer" ] || continue
  while IFS=: read -r file line target; do
    [ "$target" = "$layer" ] && continue
    case " ${allowed[$layer]} " in *" $target "*) continue ;; esac
    echo "${file#"$root"/}:$line: $layer may not include $target/"
    status=1
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][A-Za-z_]+/' "$root/$layer" |
           sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([A-Za-z_]+)\/.*/\1:\2:\3/' |
           grep -E ':[0-9]+:(baselib|engine|services|app|tests|bench|tools|'"${game// /|}"')$' || true)
done
exit $status
