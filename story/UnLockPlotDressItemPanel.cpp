/*
 * Sells one locked strip choice. OnShow takes the cell from the panel arguments and keeps its
 * price and a callback; OnConfirm checks the balance, closes, charges and then runs the callback.
 */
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
#include "framework/WindowParts.h"
#include "game/AnalyticsMgr.h"
#include "records/StoryTables.h"
#include "story/PlotDressItem.h"

namespace {
constexpr const char* kPanel = "UnLockPlotDressItemPanel";
}  // namespace

UnLockPlotDressItemPanel::UnLockPlotDressItemPanel()
    : UnLockDialog(kPanel, Zel::AssetsDataPath::UnLockPlotDressItemPanel) {}

void UnLockPlotDressItemPanel::OnInit() {
    UnLockDialog::OnInit();
    // The handler captures this, so the connection is kept in a member for Destroy to cut.
    language_ = Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, [this] { InitText(); });
}

void UnLockPlotDressItemPanel::Inited() {
    UnLockDialog::Inited();
    cancel_ = cancelButton->onClick.Add([this] { OnCancel(); });
    confirm_ = confirmButton->onClick.Add([this] { OnConfirm(); });
}

void UnLockPlotDressItemPanel::OnShow(const Zel::PanelArgs& para) {
    PanelBase::OnShow(para);
    // Only a strip cell is accepted; anything else is refused as a bad cast.
    PlotDressItem* cell = std::any_cast<PlotDressItem*>(para.at(0));
    // Held weakly, so an open dialog does not keep the cell alive.
    item = cell->weak_from_this();
    // Captures the weak pointer rather than this, because it runs after the dialog has closed.
    buyCallback = [weak = item] {
        if (auto offered = weak.lock()) offered->BuyCallBack();
    };
    price_ = cell->plotData->UnlockDiamond;
    ShowPrice(price_, 10143);
}

void UnLockPlotDressItemPanel::OnConfirm() {
    Zel::GameData& data = Zel::GameData::Instance();
    // An equal balance is enough: 30 diamonds against a price of 30 leaves 0. With fewer, the
    // dialog stays open and nothing is charged.
    if (data.Diamond() < price_) {
        Utility::Tip(10141);
        return;
    }
    // Kept before the close, which destroys this dialog.
    const int price = price_;
    // From the close on, only locals may be used.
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
