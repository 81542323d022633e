#pragma once
#include <functional>
#include <set>
#include <string>

#include "framework/PanelBase.h"
#include "framework/SingleTon.h"
#include "game/RewardCurrencyWindow.h"

// Currency rewards that a result has earned and the reward window has not paid yet. Each is in the
// global save file from its result until the same write as its payment (the currencies live there
// too), so a run that ends in between, killed or quit, pays it once at the next start through the
// reward window instead of losing it.
class PendingRewards : public Zel::SingleTon<PendingRewards> {
public:
    static constexpr const char* SaveKey = "PendingRewards_rewards";

    // A kept reward as the save file holds it (a list under SaveKey).
    struct Amount {
        int type = 0;
        int amount = 0;
        template <class V>
        void SaveFields(V& v) {
            v("type", type);
            v("amount", amount);
        }
    };
    struct Kept {
        int id = 0;
        std::vector<Amount> amounts;
        int multiple = 0;
        std::string source;
        int playCount = 0;
        template <class V>
        void SaveFields(V& v) {
            v("id", id);
            v("amounts", amounts);
            v("multiple", multiple);
            v("source", source);
            v("playCount", playCount);
        }
    };

    // Keeps a result's reward; returns the id its window pays it by. `playCount` is the play count
    // a main-line result saves (in the preferences, which may miss the disk when the run is killed
    // between the two writes): a reward whose count did not reach the disk is dropped at the next
    // start, because the contest is played again.
    int Add(const RewardCurrencyWindow::Rewards& rewards, int multiple, const std::string& source, int playCount = 0);
    // Paid: out of the global save file, beside the new currencies.
    void Paid(int id);
    // The reward window just opened pays the kept reward `id`: its payment takes it out of the save.
    static void PaidBy(Zel::PanelBase& window, int id);

    // Opens the reward window for the oldest reward left by an earlier run, whose close runs `then`.
    // True while such a window is open; false when none is left.
    bool ShowLeftOver(std::function<void()> then);
    std::size_t Count();

private:
    static std::vector<Kept> Load();
    static void Store(const std::vector<Kept>& kept);

    std::set<int> thisRun_;  // added or shown by this run: not left over
    int showing_ = 0;        // the left-over reward whose window is open
};
