/*
 * Keeps the gold and diamond labels in step with the saved amounts. OnCreate finds the parts,
 * reads the amounts and connects to the change events; each event moves shownGold or shownDiamond
 * at once and lets Roll animate the label after it. Hide drops those connections, so Show has to
 * read the amounts afresh when it brings the bar back. A Counter holds the wait before a gain's
 * roll, which a later change or a fresh read cancels.
 */
#include "game/CurrencyBarGroup.h"

#include <charconv>
#include <string>

#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/GameData.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "game/AnalyticsMgr.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "records/GuideType.h"

namespace {

// A missing child or component gives an empty Ref, so users of these parts check for null before
// touching them.
template <class T>
engine::Ref<T> Part(engine::SceneObject& root, const char* path) {
    engine::SceneObject* o = root.Find(path);
    return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
}

// The whole number the label shows, or `fallback` when it shows none.
int Shown(const engine::Text* label, int fallback) {
    if (!label) return fallback;
    int value = fallback;
    const std::string& s = label->text;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole label must be a number: "120" gives 120, while "12a", an empty text or a number
    // too large for int gives the fallback.
    return ec == std::errc() && ptr == s.data() + s.size() ? value : fallback;
}

}  // namespace

void CurrencyBarGroup::OnCreate() {
    // Set here because OnCreate itself reads the amounts and connects; a Show that follows then
    // only arranges the counters.
    isShow_ = true;
    engine::SceneObject& root = object();
    gold = root.Find("gold");
    diamond = root.Find("diamond");
    goldText = Part<engine::Text>(root, "gold/Text");
    diamondText = Part<engine::Text>(root, "diamond/Text");
    goldImg_ = root.Find("gold/Image");
    diamondImg_ = root.Find("diamond/Image");
    goldLightImg_ = Part<engine::Image>(root, "gold/light");
    diamondLightImg_ = Part<engine::Image>(root, "diamond/light");
    goldAddButton = Part<engine::Button>(root, "gold/addBtn");
    diamondAddButton = Part<engine::Button>(root, "diamond/addBtn");
    for (engine::Image* glow : {goldLightImg_.get(), diamondLightImg_.get()})
        if (glow) glow->object().rect().SetLocalScale(0.0f);

    ReadAmounts();

    const bool guide = PlayerPrefsData::IsGuide();
    engine::Ref<CurrencyBarGroup> self(this);
    for (engine::Button* button : {goldAddButton.get(), diamondAddButton.get()}) {
        if (!button) continue;
        addClicks_.push_back(button->onClick.Add([self] {
            if (CurrencyBarGroup* bar = self.get()) bar->OnAddClick();
        }));
        // During the guide the buttons stay disabled until the guide event calls EnableAddButtons.
        if (guide) button->interactable = false;
    }

    Listen(true);
    // Connected outside Listen, so the buttons can be enabled even while the bar is hidden.
    guideEnable_ =
        Zel::EventCenter::AddListener(GuideType::GUide_GoldAndDiamondEnable, this, &CurrencyBarGroup::EnableAddButtons);
}

void CurrencyBarGroup::OnDestroy() {
    Listen(false);
    guideEnable_.Disconnect();
    goldRoll_.pending.Kill();
    diamondRoll_.pending.Kill();
}

void CurrencyBarGroup::Listen(bool on) {
    // The two connections are made and dropped together, so the gold one tells the state of both.
    // Without this check, a repeated Listen(true) would connect again.
    if (on == goldChange_.holds()) return;
    if (on) {
        goldChange_ =
            Zel::EventCenter::AddListener<Zel::EventType::OnGoldChange>(this, &CurrencyBarGroup::OnGoldChange);
        diamondChange_ =
            Zel::EventCenter::AddListener<Zel::EventType::OnDiamondChange>(this, &CurrencyBarGroup::OnDiamondChange);
    } else {
        goldChange_.Disconnect();
        diamondChange_.Disconnect();
    }
}

CurrencyBarGroup::Count CurrencyBarGroup::unshownDiamonds_ = nullptr;

void CurrencyBarGroup::SetUnshownDiamonds(Count count) { unshownDiamonds_ = count; }

void CurrencyBarGroup::ReadAmounts() {
    Zel::GameData& data = Zel::GameData::Instance();
    shownGold = data.Gold();
    // Trophy-road diamonds are paid before their window shows them; they land when it closes.
    shownDiamond = data.Diamond() - (unshownDiamonds_ ? unshownDiamonds_() : 0);
    // A pending or running roll would overwrite the fresh amounts.
    goldRoll_.pending.Kill();
    diamondRoll_.pending.Kill();
    if (engine::Text* t = goldText.get()) {
        // Ends a number animation already running on the label, which would otherwise write over
        // the text set next.
        engine::KillTweens(*t);
        t->SetText(std::to_string(shownGold));
    }
    if (engine::Text* t = diamondText.get()) {
        engine::KillTweens(*t);
        t->SetText(std::to_string(shownDiamond));
    }
}

// Arranges the counters for the type. Amounts are read again only when coming back from hidden,
// since a visible bar follows the events.
void CurrencyBarGroup::Show(CurrencyBarShowType type) {
    if (!isShow_) {
        isShow_ = true;
        Listen(true);
        object().rect().SetLocalScale(1.0f);
        ReadAmounts();
    }
    // Replaced by the type last arranged, which is All at first.
    if (type == CurrencyBarShowType::LastTime) type = lastShowType;
    engine::SceneObject* g = gold.get();
    engine::SceneObject* d = diamond.get();
    switch (type) {
        case CurrencyBarShowType::All:
            if (g) g->rect().SetLocalScale(1.0f), g->rect().SetAnchoredPosition({-140, 0});
            if (d) d->rect().SetLocalScale(1.0f), d->rect().SetAnchoredPosition({155, 0});
            break;
        case CurrencyBarShowType::OnlyDiamond:
            if (g) g->rect().SetLocalScale(0.0f);
            if (d) d->rect().SetLocalScale(1.0f), d->rect().SetAnchoredPosition({392, -113});
            break;
        case CurrencyBarShowType::OnlyGold:
            if (g) g->rect().SetLocalScale(1.0f), g->rect().SetAnchoredPosition({392, -113});
            if (d) d->rect().SetLocalScale(0.0f);
            break;
        // An unknown type returns before lastShowType is stored, so LastTime still finds a usable
        // one.
        default: return;
    }
    lastShowType = type;
}

void CurrencyBarGroup::Hide() {
    if (!isShow_) return;
    isShow_ = false;
    Listen(false);
    // Scaled to nothing instead of destroyed, so Show can bring the same object back.
    object().rect().SetLocalScale(0.0f);
}

void CurrencyBarGroup::OnGoldChange(int delta) {
    shownGold += delta;
    Roll(goldRoll_, goldText, delta, shownGold);
}

void CurrencyBarGroup::OnDiamondChange(int delta) {
    shownDiamond += delta;
    Roll(diamondRoll_, diamondText, delta, shownDiamond);
}

// The address of balance is kept and read after the wait, so it must be a member of this bar,
// never a local. Label at 100: a gain of 50 makes the balance 150 and starts the wait; spending 30
// during it cancels the wait and rolls from 100 to 120 at once.
void CurrencyBarGroup::Roll(Counter& counter, engine::Ref<engine::Text> label, int delta, const int& balance) {
    counter.pending.Kill();
    const int* latest = &balance;
    engine::Ref<CurrencyBarGroup> self(this);
    // before is the amount prior to this change, used as the start only if the label shows no
    // number.
    auto start = [self, label, latest, before = balance - delta] {
        engine::Text* text = label.get();
        // The bar is checked first because latest points into it.
        if (!self.get() || !text) return;
        Zel::Tools::Instance().TextValueChangeAnim(*text, Shown(text, before), *latest, 0.5f, 0);
    };
    if (delta > 0) {
        // Coins fly first; the roll waits for them to land.
        counter.pending = engine::Tween::Float(0, 1, 1.0f, [](float) {}).Target(object()).OnComplete(start);
    } else {
        start();
    }
}

void CurrencyBarGroup::EnableAddButtons() {
    for (engine::Button* button : {goldAddButton.get(), diamondAddButton.get()})
        if (button) button->interactable = true;
}

void CurrencyBarGroup::OnAddClick() {
    // Keeps a second click from opening the store again and from counting another shop visit.
    if (GameManager::Instance()->isStoreWindowShowing) return;
    Zel::PanelController::Instance().Open("StoreWindow");
    AnalyticsMgr::Instance().EnterShop();
}
