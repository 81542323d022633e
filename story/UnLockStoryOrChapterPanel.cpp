#include "story/UnLockStoryOrChapterPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AssetsDataPath.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameData.h"
#include "framework/PanelController.h"
#include "framework/Utility.h"
#include "game/AnalyticsMgr.h"
#include "game/PlayerPrefsData.h"
#include "home/WindowParts.h"
#include "story/StoryEvent.h"
#include "story/StoryTables.h"

namespace {
constexpr const char* kPanel = "UnLockStoryOrChapterPanel";

std::string Format0(std::string text, int value) {
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}
}  // namespace

void UnLockStoryOrChapterPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::UnLockStoryOrChapterPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &UnLockStoryOrChapterPanel::InitText)
        .Release();
}

void UnLockStoryOrChapterPanel::Inited() {
    PanelBase::Inited();
    engine::SceneObject& root = *panelTransform;
    titleTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/TitleTxt", kPanel);
    contentTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/ContentStr", kPanel);
    cancelTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/CancleButton/Text", kPanel);
    confirmTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/ConfirmButton/Text", kPanel);
    priceTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/Diamond/Text", kPanel);
    cancelButton = &homeparts::NeedComponent<engine::Button>(root, "Content/CancleButton", kPanel);
    confirmButton = &homeparts::NeedComponent<engine::Button>(root, "Content/ConfirmButton", kPanel);
    InitText();
    engine::Ref<UnLockStoryOrChapterPanel> self(this);
    cancelButton->onClick
        .Add([self] {
            if (auto* p = self.get()) p->OnCancel();
        })
        .Release();
    confirmButton->onClick
        .Add([self] {
            if (auto* p = self.get()) p->OnConfirm();
        })
        .Release();
}

void UnLockStoryOrChapterPanel::InitText() {
    if (!titleTxt.get()) return;
    titleTxt->SetText(homeparts::LanguageText(10049));
    cancelTxt->SetText(homeparts::LanguageText(10047));
    confirmTxt->SetText(homeparts::LanguageText(10048));
}

void UnLockStoryOrChapterPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // Only a chapter row is accepted; anything else is refused as a bad cast.
    chapterRow = std::any_cast<StoryData*>(para.at(0));
    priceTxt->SetText("x" + std::to_string(chapterRow->unlock_diamond));
    contentTxt->SetText(Format0(homeparts::LanguageText(10140), chapterRow->unlock_diamond));
}

void UnLockStoryOrChapterPanel::OnCancel() { Zel::PanelController::Instance().Close(kPanel); }

void UnLockStoryOrChapterPanel::OnConfirm() {
    const StoryData* row = chapterRow;
    if (!row) return;
    Zel::PanelController::Instance().Close(kPanel);
    Zel::GameData& data = Zel::GameData::Instance();
    // The balance may have changed since the chapter was touched; never let it go below zero.
    if (data.Diamond() < row->unlock_diamond) {
        Utility::Tip(10141);
        return;
    }
    data.Diamond(data.Diamond() - row->unlock_diamond);
    AnalyticsMgr::Instance().CunsumeDiamond("unlockchapter", row->unlock_diamond);
    Zel::EventCenter::Broadcast(StoryEvent::ChapterUnLockAni, row->story_id, row->flag);
    PlayerPrefsData::SetChapterUnlock(row->story_id, row->flag);
}

void UnLockStoryOrChapterPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &UnLockStoryOrChapterPanel::InitText);
}
