#include "story/UnLockPlotDressItemPanel.h"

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
#include "home/WindowParts.h"
#include "story/PlotDressItem.h"
#include "story/StoryTables.h"

namespace {
constexpr const char* kPanel = "UnLockPlotDressItemPanel";

std::string Format0(std::string text, int value) {
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}
}  // namespace

void UnLockPlotDressItemPanel::OnInit() {
    templatePath = Zel::AssetsDataPath::UnLockPlotDressItemPanel;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
    language_ = Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, [this] { InitText(); });
}

void UnLockPlotDressItemPanel::Inited() {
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
    cancel_ = cancelButton->onClick.Add([this] { OnCancel(); });
    confirm_ = confirmButton->onClick.Add([this] { OnConfirm(); });
}

void UnLockPlotDressItemPanel::InitText() {
    if (!titleTxt.get()) return;
    titleTxt->SetText(homeparts::LanguageText(10049));
    cancelTxt->SetText(homeparts::LanguageText(10047));
    confirmTxt->SetText(homeparts::LanguageText(10048));
}

void UnLockPlotDressItemPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // Only a strip cell is accepted; anything else is refused as a bad cast.
    PlotDressItem* cell = std::any_cast<PlotDressItem*>(para.at(0));
    item = cell->weak_from_this();
    buyCallback = [weak = item] {
        if (auto offered = weak.lock()) offered->BuyCallBack();
    };
    price_ = cell->plotData->UnlockDiamond;
    priceTxt->SetText("x" + std::to_string(price_));
    contentTxt->SetText(Format0(homeparts::LanguageText(10143), price_));
}

void UnLockPlotDressItemPanel::OnCancel() { Zel::PanelController::Instance().Close(kPanel); }

void UnLockPlotDressItemPanel::OnConfirm() {
    Zel::GameData& data = Zel::GameData::Instance();
    if (data.Diamond() < price_) {
        Utility::Tip(10141);
        return;
    }
    // Kept before the close, which destroys this dialog.
    const int price = price_;
    std::function<void()> bought = buyCallback;
    Zel::PanelController::Instance().Close(kPanel);
    data.Diamond(data.Diamond() - price);
    AnalyticsMgr::Instance().CunsumeDiamond("unlockitem", price);
    if (bought) bought();
}

void UnLockPlotDressItemPanel::Destroy(Zel::PanelBase& panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    language_.Disconnect();
}
