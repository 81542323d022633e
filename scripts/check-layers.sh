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
#   the game library, from the bottom up, each folder on the ones below it and engine, services,
#   baselib; none of them reaches app/, tests/, bench/ or tools/:
#     records     the table records and event keys every subsystem shares
#     framework   launcher, event bus, panels, loader, the table hub, saves
#     game        game-wide state, saved player state, currencies, ads, analytics, schedules
#     dressup contests home facespa story
#                 the screens: side by side, each only along the links listed below
#   app         everything above: it wires the executable together
#   tests, bench, tools   free
#
# The links that run sideways or up, each a single file pair (file -> header it may include):
links=(
  # The launcher starts the game's SDKs and its first analytics reports at start-up.
  "framework/GameLanuch.cpp game/ARPUCtr.h"
  "framework/GameLanuch.cpp game/AnalyticsMgr.h"
  "framework/GameLanuch.cpp game/SDKManager.h"
  # The tutorial's controller lives with its overlay on the home screen; every screen it walks
  # through tells it where the player is.
  "dressup/DressPanel.cpp home/GuideCtr.h"
  "dressup/DressPanelJudging.cpp home/GuideCtr.h"
  "dressup/LittleItem.cpp home/GuideCtr.h"
  "dressup/MakeUpTuMoDrag.cpp home/GuideCtr.h"
  "dressup/MenuBigEquipItem.cpp home/GuideCtr.h"
  "contests/GameOverPanel.cpp home/GuideCtr.h"
  "contests/MatchPanel.cpp home/GuideCtr.h"
  "facespa/StudioPlayerPanel.cpp home/GuideCtr.h"
  "story/ChapterSelectPanel.cpp home/GuideCtr.h"
  "story/StoryPanel.cpp home/GuideCtr.h"
  # A contest's result pays its trophies through the home screen's reward queue.
  "contests/GameOverPanel.cpp home/RewardManager.h"
  # The dress-up screen also dresses the studio's customer: it reads the customer being served.
  "dressup/DressPanel.cpp facespa/StudioDataManager.h"
  "dressup/DressPanelJudging.cpp facespa/StudioDataManager.h"
  "dressup/Role.cpp facespa/StudioDataManager.h"
  # The story's chapter screen goes back to the home screen and its tutorial overlay.
  "story/StorySelectPanel.cpp home/GuidePanel.h"
  "story/StorySelectPanel.cpp home/HomePanel.h"
)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
lower="engine services baselib"
screens="dressup contests home facespa story"
game="records framework game $screens"
declare -A allowed=(
  [baselib]=""
  [engine]=""
  [services]="engine"
  [records]="$lower"
  [framework]="$lower records"
  [game]="$lower records framework"
  [app]="$lower $game"
)
for s in $screens; do allowed[$s]="$lower records framework game"; done
declare -A link=()
for l in "${links[@]}"; do link[$l]=1; done

status=0
for layer in "${!allowed[@]}"; do
  [ -d "$root/$layer" ] || continue
  while IFS=: read -r file line target header; do
    [ "$target" = "$layer" ] && continue
    case " ${allowed[$layer]} " in *" $target "*) continue ;; esac
    [ -n "${link["${file#"$root"/} $header"]+x}" ] && continue
    echo "${file#"$root"/}:$line: $layer may not include $target/"
    status=1
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][A-Za-z_]+/' "$root/$layer" |
           sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](([A-Za-z_]+)\/[^">]*)[">].*/\1:\2:\4:\3/' |
           grep -E ':[0-9]+:(baselib|engine|services|app|tests|bench|tools|'"${game// /|}"'):' || true)
done
exit $status
