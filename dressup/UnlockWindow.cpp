/*
 * Offers a locked cell for gold or a rewarded video. Each showing makes a new Context with the
 * cell and its price, and the button actions capture it, so a video that ends late still unlocks
 * the cell it was started for. Pay either takes the gold or opens the second window, whose video
 * button leads to the same Reward. Buttons are cleared before they are wired, so repeated showings
 * do not pile up actions.
 */
#include "dressup/UnlockWindow.h"

#include <string>

#include "dressup/DressPanelComponent.h"
#include "dressup/LittleItem.h"
#include "dressup/TextArgs.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/Helper.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "records/GameEventType.h"

namespace {
const char* GoldScene(DressSceneType type) {
    switch (type) {
        case DressSceneType::MainLine: return "home";
        case DressSceneType::Theme: return "event";
        case DressSceneType::Practise: return "practise";
        case DressSceneType::FromFaceSpa: return "studio";
    }
    return "";
}
}  // namespace

UnlockWindow::UnlockWindow(DressPanelComponent& panel, Listening listening) : panel_(&panel) {
    if (listening == Listening::ByOwner) return;
    show_ = Zel::EventCenter::AddListener(GameEventType::ShowUnLockPanel,
                                          [this](bool show, LittleItem* cell) { ShowUnLockPanel(show, cell); });
    close_ = Zel::EventCenter::AddListener(GameEventType::CloseUnLockPanel, [this] { CloseUnLockPanel(); });
}

UnlockWindow::~UnlockWindow() {
    // The buttons' actions point back here; their connections go with this window.
}

void UnlockWindow::ShowUnLockPanel(bool show, LittleItem* cell) {
    auto context = std::make_shared<Context>();
    context->cell = cell;
    current = context;
    DressPanelComponent* p = panel_.get();
    if (!p) return;
    if (p->unlockPanel_CG) Zel::Helper::SetActive(*p->unlockPanel_CG, show);
    // Without a cell or its item data only the panel is switched; texts and button actions stay as
    // the last full showing left them.
    if (!cell || !cell->gameItemBase) return;
    context->price = cell->gameItemBase->CoinValue;
    const std::string price = std::to_string(context->price);
    if (p->coin_txt) p->coin_txt->SetText(price);
    if (p->unlockTitle) p->unlockTitle->SetText(TextWithArg(10133, price));
    if (p->watchAdsButton) {
        p->watchAdsButton->onClick.RemoveAll();
        // Captures the context but not this, and Reward is static, so a video may finish after the
        // window is destroyed.
        watch_ = p->watchAdsButton->onClick.Add([context] {
            if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance())
                ads->PlayStimulateAds([context] { Reward(context); }, "");
        });
    }
    if (p->coinButton) {
        p->coinButton->onClick.RemoveAll();
        coin_ = p->coinButton->onClick.Add([this, context] { Pay(context); });
    }
}

void UnlockWindow::CloseUnLockPanel() {
    if (DressPanelComponent* p = panel_.get(); p && p->unlockPanel_CG)
        Zel::Helper::SetActive(*p->unlockPanel_CG, false);
}

void UnlockWindow::Reward(const std::shared_ptr<Context>& context) {
    LittleItem* cell = context->cell.get();
    if (!cell) return;
    // Only test group 0 keeps an unlock earned by video for good. The flag is set before CallBack,
    // so the cell can already read it there.
    cell->IsForeverUnLock = GameManager::Instance()->RewawrdCurrencyWindowABTest() == 0;
    cell->CallBack("rwd");
}

void UnlockWindow::Pay(const std::shared_ptr<Context>& context) {
    LittleItem* cell = context->cell.get();
    if (!cell) return;
    Zel::GameData& data = Zel::GameData::Instance();
    // The exact price is enough: 300 gold pays for 300 and leaves 0, while 299 charges nothing and
    // opens the second window.
    if (data.Gold() >= context->price) {
        data.Gold(data.Gold() - context->price);
        AnalyticsMgr::Instance().CunsumeGold(GoldScene(GameManager::Instance()->dressSceneType), context->price);
        cell->IsForeverUnLock = true;
        cell->CallBack("gold");
        return;
    }
    OpenNotEnoughGold(context);
}

void UnlockWindow::OpenNotEnoughGold(const std::shared_ptr<Context>& context) {
    DressPanelComponent* p = panel_.get();
    if (!p) return;
    if (p->cancleButton) {
        p->cancleButton->onClick.RemoveAll();
        cancel_ = p->cancleButton->onClick.Add([this] {
            // The unlock window is closed through the event, which reaches whoever listens, the
            // window itself or its owner; the second window is closed directly.
            Zel::EventCenter::Broadcast<GameEventType::CloseUnLockPanel>();
            CloseNotEnoughGold();
        });
    }
    if (p->confirm_watchadsButton) {
        p->confirm_watchadsButton->onClick.RemoveAll();
        confirmWatch_ = p->confirm_watchadsButton->onClick.Add([this, context] {
            Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance();
            // The second window closes only if the video call reports success; otherwise it stays
            // open for another choice.
            if (ads && ads->PlayStimulateAds([context] { Reward(context); }, "")) CloseNotEnoughGold();
        });
    }
    if (p->ConfirmMaskPanel) p->ConfirmMaskPanel->SetActive(true);
    if (engine::CanvasGroup* group = p->confirmPanel_CG.get()) {
        engine::SceneObject& obj = group->object();
        // The panel pops from a flattened 0.3 by 0.2 up to 1.1 and settles at 1.0. The two steps
        // last 0.2 and 0.1, together as long as the 0.3 fade. Raycasts are switched on only after
        // the first step, and held guards against the panel being gone by then.
        obj.rect().SetLocalScale(engine::Vec3{0.3f, 0.2f, 0});
        engine::TweenAlpha(*group, 1, 0.3f);
        engine::Ref<engine::CanvasGroup> held(group);
        engine::TweenScale(obj, 1.1f, 0.2f).Ease(engine::Ease::OutSine).OnComplete([held] {
            if (!held) return;
            held->blocksRaycasts = true;
            engine::TweenScale(held->object(), 1.0f, 0.1f);
        });
    }
}

void UnlockWindow::CloseNotEnoughGold() {
    DressPanelComponent* p = panel_.get();
    if (!p) return;
    if (p->ConfirmMaskPanel) p->ConfirmMaskPanel->SetActive(false);
    if (engine::CanvasGroup* group = p->confirmPanel_CG.get()) {
        engine::Ref<engine::CanvasGroup> held(group);
        // The mask goes at once, but the panel keeps blocking raycasts until its fade has ended.
        engine::TweenAlpha(*group, 0, 0.1f).OnComplete([held] {
            if (held) held->blocksRaycasts = false;
        });
    }
}
