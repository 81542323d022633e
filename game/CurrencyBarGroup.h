#pragma once
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CurrencyBarShowType.h"

// The gold and diamond bar on the effect layer: two counters that roll when the saved amounts
// change, each with an icon the coins fly to, a glow and an add button that opens the store.
class CurrencyBarGroup : public engine::Component {
public:
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> diamondText;
    int shownGold = 0;
    int shownDiamond = 0;
    engine::Ref<engine::SceneObject> gold;
    engine::Ref<engine::SceneObject> diamond;
    engine::Ref<engine::Button> goldAddButton;
    engine::Ref<engine::Button> diamondAddButton;
    CurrencyBarShowType lastShowType = CurrencyBarShowType::All;

    // Diamonds already paid that a window still has to show; they land on the bar when it closes.
    // The home screen's reward queue keeps them and hands in how to count them; none until then.
    using Count = int (*)();
    static void SetUnshownDiamonds(Count count);

    engine::SceneObject* goldImg() const { return goldImg_.get(); }
    engine::SceneObject* diamondImg() const { return diamondImg_.get(); }
    engine::Image* goldLightImg() const { return goldLightImg_.get(); }
    engine::Image* diamondLightImg() const { return diamondLightImg_.get(); }
    bool IsShow() const { return isShow_; }

    void Show(CurrencyBarShowType type);
    void Hide();

    void OnGoldChange(int delta);
    void OnDiamondChange(int delta);
    void EnableAddButtons();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Count unshownDiamonds_;
    struct Counter {
        engine::Tween pending;  // the wait before a gain's roll
    };
    void Listen(bool on);
    void ReadAmounts();
    // Rolls the label from what it shows to `balance`: every roll ends at the latest amount,
    // so a gain's delayed roll never undoes a change made during its wait.
    void Roll(Counter& counter, engine::Ref<engine::Text> label, int delta, const int& balance);
    void OnAddClick();

    engine::Ref<engine::SceneObject> goldImg_;
    engine::Ref<engine::SceneObject> diamondImg_;
    engine::Ref<engine::Image> goldLightImg_;
    engine::Ref<engine::Image> diamondLightImg_;
    bool isShow_ = false;
    engine::Connection goldChange_;
    engine::Connection diamondChange_;
    engine::Connection guideEnable_;
    std::vector<engine::Connection> addClicks_;
    Counter goldRoll_;
    Counter diamondRoll_;
};
