#pragma once
#include <memory>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

class DressPanelComponent;
class LittleItem;

// The item unlock window of the dress-up screen and its not-enough-gold window: a locked cell's
// price in gold or a rewarded video, either of which hands the unlock back to the cell. Lives as
// long as one opening of the screen.
class UnlockWindow {
public:
    // Who hears ShowUnLockPanel and CloseUnLockPanel: the window itself, or its owner, who
    // forwards them (the dress-up screen keeps those two listeners among its own).
    enum class Listening { Self, ByOwner };
    explicit UnlockWindow(DressPanelComponent& panel, Listening listening = Listening::Self);
    ~UnlockWindow();
    UnlockWindow(const UnlockWindow&) = delete;
    UnlockWindow& operator=(const UnlockWindow&) = delete;

    void ShowUnLockPanel(bool show, LittleItem* cell);
    void CloseUnLockPanel();

    // The cell of the latest showing; its buttons act on it until the next showing.
    struct Context {
        engine::Ref<LittleItem> cell;
        int price = 0;
    };
    std::shared_ptr<Context> current;

private:
    void Pay(const std::shared_ptr<Context>& context);
    void OpenNotEnoughGold(const std::shared_ptr<Context>& context);
    void CloseNotEnoughGold();
    static void Reward(const std::shared_ptr<Context>& context);
    engine::Ref<DressPanelComponent> panel_;
    engine::Connection show_, close_, watch_, coin_, cancel_, confirmWatch_;
};
