#!/usr/bin/env bash
# The layering check on small trees: each case is one file with one include, and whether the
# check must refuse it.
set -uo pipefail
check="$1"
failures=0
while read -r file include expect; do
  [ -z "$file" ] && continue
  tree=$(mktemp -d)
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include <vector>\n#include "%s"\n' "$include" > "$tree/$file"
  out=$("$check" "$tree" 2>&1); rc=$?
  if [ "$expect" = refused ] && { [ $rc -eq 0 ] || [[ "$out" != *"$file:2:"* ]]; }; then
    echo "FAIL: $file including $include was not refused (rc $rc): $out"; failures=1
  elif [ "$expect" = allowed ] && [ $rc -ne 0 ]; then
    echo "FAIL: $file including $include was refused: $out"; failures=1
  fi
  rm -rf "$tree"
done <<'CASES'
engine/ui/Button.h           framework/EventCenter.h   refused
engine/Scene.cpp             services/ads/Ads.h        refused
engine/Scene.cpp             baselib/SafeQueue.h       refused
engine/core/Scene.cpp        engine/core/Object.h      allowed
services/ads/Ads.cpp         engine/App.h              allowed
services/ads/Ads.cpp         game/GameManager.h        refused
services/ads/Ads.cpp         baselib/SafeQueue.h       refused
baselib/SafeQueue.h          engine/Log.h              refused
framework/CommonData.h       records/PKBG.h            allowed
framework/CommonData.h       dressup/PKBG.h            refused
framework/SoundManager.cpp   game/PlayerPrefsData.h    refused
framework/GameLanuch.cpp     game/SDKManager.h         allowed
framework/GameLanuch.cpp     game/GameManager.h        refused
records/PKBG.h               framework/JsonBase.h      refused
records/PKBG.h               services/jsonmap/JsonMap.h allowed
records/Keys.h               game/GameConst.h          refused
game/GameManager.cpp         records/WardrobeRecords.h allowed
game/GameManager.cpp         dressup/DressPanel.h      refused
game/CollectFx.cpp           dressup/BezierPath.h      refused
dressup/DressPanel.cpp       contests/MatchPanel.h     refused
home/HomePanel.cpp           story/StoryPanel.h        refused
home/HomePanel.cpp           dressup/GameEventType.h   refused
dressup/DressPanel.cpp       home/GuideCtr.h           allowed
dressup/Role.cpp             home/GuideCtr.h           refused
story/StoryPanel.cpp         framework/EventCenter.h   allowed
app/GameTypes.cpp            dressup/DressUpWiring.h   allowed
home/Trophy.cpp              game/GameManager.h        allowed
game/GameManager.cpp         app/StartScene.h          refused
story/Story.cpp              tests/support/GameRun.h   refused
app/main.cpp                 framework/GameLanuch.h    allowed
CASES
[ $failures -eq 0 ] && echo "every case as expected"
exit $failures
