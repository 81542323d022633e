#include "home/GuideCtr.h"

#include "framework/EventCenter.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "home/GuideType.h"

namespace {
void ShowStep(GuideType step) { Zel::EventCenter::Broadcast(GuideType::GuideStep, step); }
}  // namespace

void GuideCtr::Guide_LipTuMoToolOnPointerDown() {
    if (!PlayerPrefsData::IsGuide()) return;
    isClickLipItemTuMo = true;
    Zel::EventCenter::Broadcast(GuideType::GuideLipOnMouseDown);
    if (isPreviewShow) ShowStep(GuideType::ToPreviewButton);
}

void GuideCtr::Guide_ToPreview() {
    if (!PlayerPrefsData::IsGuide()) return;
    if (isClickDressitem && !GameManager::Instance()->guide_mainLinebackHome) ShowStep(GuideType::ToPreviewButton);
}
