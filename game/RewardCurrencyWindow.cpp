/*
 * Shows a reward of gold and diamonds and adds it to the player's balance once the OK button is
 * tapped. OnShow reads the opener's arguments, lets a won bet override them, then sets up the
 * buttons and builds one row per amount. The rows leave their pictures in the window as starting
 * points for the collect effects. Both ways to pay, plain and multiplied after a video, end in
 * Grant, which pays at most once and then closes the window.
 */
#include "game/RewardCurrencyWindow.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/anim/Tween.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/AssetsDataPath.h"
#include "framework/CommonData.h"
#include "framework/GameData.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "game/RewardCurrencyWindowItem.h"

namespace {

// For parts the window cannot work without: a missing one stops with its path in the message
// instead of failing later on a null pointer.
engine::SceneObject& Need(engine::SceneObject& root, const char* path) {
    engine::SceneObject* o = root.Find(path);
    if (!o) throw std::runtime_error(std::string("RewardCurrencyWindow: no \"") + path + "\" in the template");
    return *o;
}

// A picture of a group through the loader; a placeholder of that name when there is none.
std::shared_ptr<engine::Sprite> GroupSprite(const char* group, const char* name) {
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    std::shared_ptr<engine::Sprite> sprite =
        loaders.loader ? loaders.loader->GetGroupAssetsFromAB(group, name) : nullptr;
    return sprite ? sprite : engine::Sprite::Missing(name);
}

// Can return null when the template is not found; CreateItems turns that into an exception.
const engine::Template* Prefab(const char* path) {
    Zel::LoaderManager& loaders = Zel::LoaderManager::Instance();
    return loaders.loader ? loaders.loader->LoadPrefab(path) : engine::Resources::Load<engine::Template>(path);
}

template <class T>
const T* Arg(const Zel::PanelArgs& para, std::size_t i) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it
    // matches the exact type only: a string literal stored as const char* is not found as
    // std::string. A missing and a mistyped argument therefore look the same to OnShow.
    return i < para.size() ? std::any_cast<T>(&para[i]) : nullptr;
}

}  // namespace

// Any type other than Diamond is drawn as gold. The picture is stored in the window for Grant; if
// two rows share a type, the later one is kept.
RewardCurrencyWindowItem::RewardCurrencyWindowItem(engine::SceneObject& row, Zel::RewardType type, int amount,
                                                   RewardCurrencyWindow& window) {
    engine::SceneObject* picture = row.Find("Image");
    engine::Image* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (type == Zel::RewardType::Diamond) {
        if (image) image->SetSprite(GroupSprite(Zel::AssetsDataPath::CommonUIAB, "bigDiamonds"));
        window.diamondImg = picture;
    } else {
        if (image) image->SetSprite(GroupSprite(Zel::AssetsDataPath::CommonUIAB, "bigGoldcoins"));
        window.goldImg = picture;
    }
    if (engine::SceneObject* label = row.Find("Text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText("x" + std::to_string(amount));
    // Comes after the sprite is set, because the native size is taken from it.
    if (image) image->SetNativeSize();
}

void RewardCurrencyWindow::OnInit() {
    templatePath = Zel::AssetsDataPath::RewardCurrencyWindow;
    panelOrder = Zel::PanelOrder::CanvasWindows;
}

void RewardCurrencyWindow::Inited() {
    Content = &Need(*panelTransform, "Content");
    if (auto* title = Need(*Content, "TitleTxt").GetComponent<engine::Text>())
        title->SetText(Zel::CommonData::Instance().LanguageData.at(10027).text);
    rewardContent = &Need(*Content, "RewardContent");
    A = &Need(*Content, "A");
    B = &Need(*Content, "B");
    C = &Need(*Content, "C");
}

// Arguments are optional by position. A list keeps its order, while a map yields gold before
// diamonds because it is sorted by the enum's value. Without a multiple the window falls back to
// 0, the plain single-button form.
void RewardCurrencyWindow::OnShow(const Zel::PanelArgs& para) {
    rewards.clear();
    if (auto* r = Arg<Rewards>(para, 0)) {
        rewards = *r;
    } else if (auto* m = Arg<std::map<Zel::RewardType, int>>(para, 0)) {
        rewards.assign(m->begin(), m->end());
    }
    const int* m = Arg<int>(para, 1);
    multiple = m ? *m : 0;
    const auto* closed = Arg<std::function<void()>>(para, 2);
    onClosed = closed ? *closed : std::function<void()>();
    const auto* from = Arg<std::string>(para, 3);
    source = from ? *from : std::string();
    // Cleared on each show, so PaysKeptReward has to be called after the window is shown, or its
    // callback is lost.
    keptRewardPaid_ = {};
    // Must precede SetUpButtons and CreateItems: it can change both the multiple and the amounts
    // they read.
    PayBet();

    Content->rect().SetLocalScale(engine::Vec3{0.8f, 0.8f, 1});
    engine::TweenScale(*Content, 1.0f, 0.25f).Ease(engine::Ease::OutBack);
    SetUpButtons();
    CreateItems();
}

// A stake of 1000 at 0.3 gives exactly 2600, and 333 at 0.25 gives 832.5, paid as 833. The small
// subtraction absorbs floating-point noise just above a whole number; with a rate kept to four
// decimals, a real fraction is far larger than that.
int RewardCurrencyWindow::BetPayout(int stake, float rate) {
    // Rates such as 0.3 are not exact in binary; taken as they are, 2600 would round up to 2601.
    const double exactRate = std::round(static_cast<double>(rate) * 10000) / 10000;
    return static_cast<int>(std::ceil(2.0 * stake * (1.0 + exactRate) - 1e-6));
}

void RewardCurrencyWindow::PayBet() {
    // Only the contest's own reward settles the bet; other windows may open while a bet is open.
    GameManager& game = *GameManager::Instance();
    if (!game._isBet || !game.playerWon || source != "home") return;
    const int payout = BetPayout(game.bet_CurrentCoin, game.bet_rate);
    // The payout replaces the gold amount instead of adding to it; without a gold entry, one is
    // put first. Diamonds stay as they were.
    auto gold = std::find_if(rewards.begin(), rewards.end(),
                             [](const auto& entry) { return entry.first == Zel::RewardType::Gold; });
    if (gold != rewards.end())
        gold->second = payout;
    else
        rewards.insert(rewards.begin(), {Zel::RewardType::Gold, payout});
    multiple = 0;
}

void RewardCurrencyWindow::SetUpButtons() {
    // Counted after PayBet, which may have added a gold row.
    if (rewards.size() <= 1) {
        if (auto* bg = Need(*Content, "currencyBgImg").GetComponent<engine::Image>()) {
            bg->SetSprite(GroupSprite(Zel::AssetsDataPath::CommonUIAB, "bottom1"));
            bg->SetNativeSize();
        }
    }
    A->SetActive(false);
    // The handlers hold this reference rather than a bare pointer and check it on every call, so
    // one that fires after the window is gone does nothing.
    engine::Ref<RewardCurrencyWindow> self(this);
    auto on = [self](void (RewardCurrencyWindow::*step)()) {
        return [self, step] {
            if (RewardCurrencyWindow* w = self.get()) (w->*step)();
        };
    };
    if (multiple <= 0) {
        B->SetActive(false);
        C->SetActive(true);
        if (auto* ok = Need(*C, "OKBtn").GetComponent<engine::Button>()) {
            ok->onClick.RemoveAll();
            okClick_ = ok->onClick.Add(on(&RewardCurrencyWindow::GrantPlain));
        }
    } else {
        B->SetActive(true);
        C->SetActive(false);
        if (auto* toggle = Need(*B, "Toggle").GetComponent<engine::Toggle>()) {
            // Old listeners are removed first so that a repeated setup does not stack them, and
            // the state is set while none is attached, so it does not run OnToggleChanged.
            toggle->onValueChanged.RemoveAll();
            toggle->SetIsOn(watchAd, false);
            toggleChange_ = toggle->onValueChanged.Add([self](bool isOn) {
                if (RewardCurrencyWindow* w = self.get()) w->OnToggleChanged(isOn);
            });
        }
        if (auto* ok = Need(*B, "OKBtn").GetComponent<engine::Button>()) {
            ok->onClick.RemoveAll();
            okClick_ = ok->onClick.Add(on(&RewardCurrencyWindow::OnOkClick));
        }
    }
}

void RewardCurrencyWindow::CreateItems() {
    const engine::Template* prefab = Prefab(Zel::AssetsDataPath::RewardCurrencyWindowItem);
    if (!prefab) throw std::runtime_error("RewardCurrencyWindow: no row template");
    for (const auto& [type, amount] : rewards) {
        engine::SceneObject* row = engine::Instantiate(*prefab, rewardContent.get());
        // The temporary does all its work in the constructor and is gone at the end of the
        // statement.
        if (row) RewardCurrencyWindowItem(*row, type, amount, *this);
    }
}

// watchAd starts as true and follows the toggle; in the form without a toggle the button is wired
// straight to GrantPlain.
void RewardCurrencyWindow::OnOkClick() {
    if (watchAd)
        PlayAdForMultiple();
    else
        GrantPlain();
}

void RewardCurrencyWindow::GrantPlain() { Grant(1); }

void RewardCurrencyWindow::GrantMultiplied() { Grant(multiple); }

void RewardCurrencyWindow::Grant(int factor) {
    // A second tap (or a late video reward) while the close is under way pays nothing more.
    if (paid_) return;
    // Set before anything is paid, so a call that comes back in during the effects or callbacks
    // below finds it already true. With 100 gold, 5 diamonds and a factor of 3, the loop then adds
    // 300 and 15.
    paid_ = true;
    ComponentsManager& bar = ComponentsManager::Instance();
    for (const auto& [type, amount] : rewards) {
        const int value = amount * factor;
        if (type == Zel::RewardType::Diamond) {
            if (engine::SceneObject* from = diamondImg.get()) bar.ShowCollectDiamondEffect(*from);
            Zel::GameData::Instance().Diamond(Zel::GameData::Instance().Diamond() + value);
            AnalyticsMgr::Instance().GetDiamond(source, value);
        } else {
            if (engine::SceneObject* from = goldImg.get()) bar.ShowCollectGoldEffect(*from);
            Zel::GameData::Instance().Gold(Zel::GameData::Instance().Gold() + value);
            AnalyticsMgr::Instance().GetGold(source, value);
        }
    }
    // In the same write as the currencies: the reward is paid exactly once.
    if (keptRewardPaid_) keptRewardPaid_();
    // Last on purpose: closing destroys the window, so no member may be used after it.
    CloseWindow();
}

void RewardCurrencyWindow::PlayAdForMultiple() {
    // Recorded before the ad service is asked, so it counts the request even if no video follows.
    AnalyticsMgr::Instance().DoubleRewardCurrency(source);
    engine::Ref<RewardCurrencyWindow> self(this);
    // The result is not looked at: without a video the window simply stays open.
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance())
        ads->PlayStimulateAds(
            [self] {
                if (RewardCurrencyWindow* w = self.get()) w->GrantMultiplied();
            },
            "");
}

void RewardCurrencyWindow::CloseWindow() {
    // Runs while the window still exists; when reached through Grant, the balances are already
    // raised.
    if (onClosed) onClosed();
    // Held before the close, which destroys this window.
    engine::Ref<engine::SceneObject> a = A;
    Zel::PanelController::Instance().Close(Zel::PanelController::NameOf<RewardCurrencyWindow>());
    if (engine::SceneObject* group = a.get())
        if (engine::SceneObject* doubleBtn = group->Find("doubleBtn")) engine::KillTweens(*doubleBtn);
}
