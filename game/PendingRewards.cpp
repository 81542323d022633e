/*
 * Keeps earned rewards in the global save until their window pays them. Add writes an entry and
 * returns its id, PaidBy ties that id to a reward window, and Paid removes the entry. At a later
 * start ShowLeftOver reopens the window for what remains. The list is read from the save for each
 * operation, while thisRun_ and showing_ live in memory only.
 */
#include "game/PendingRewards.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/LocalDataManager.h"
#include "framework/PanelController.h"
#include "game/PlayerPrefsData.h"

std::vector<PendingRewards::Kept> PendingRewards::Load() {
    return Zel::LocalDataManager::Instance().ReadGlobleData(SaveKey, std::vector<Kept>{});
}

void PendingRewards::Store(const std::vector<Kept>& kept) {
    Zel::LocalDataManager::Instance().SaveGlobleData(SaveKey, kept);
}

int PendingRewards::Add(const RewardCurrencyWindow::Rewards& rewards, int multiple, const std::string& source,
                        int playCount) {
    std::vector<Kept> kept = Load();
    Kept reward;
    // The new id is one above the highest kept: 2 and 5 give 6, and an empty list gives 1. Ids
    // therefore start above 0, which showing_ uses for "none".
    for (const Kept& k : kept) reward.id = std::max(reward.id, k.id);
    ++reward.id;
    for (const auto& [type, amount] : rewards) reward.amounts.push_back({static_cast<int>(type), amount});
    reward.multiple = multiple;
    reward.source = source;
    reward.playCount = playCount;
    kept.push_back(reward);
    Store(kept);
    thisRun_.insert(reward.id);
    return reward.id;
}

void PendingRewards::Paid(int id) {
    std::vector<Kept> kept = Load();
    const auto gone = std::remove_if(kept.begin(), kept.end(), [id](const Kept& k) { return k.id == id; });
    // An id that is not kept, such as one already paid, leaves the save untouched.
    if (gone == kept.end()) return;
    kept.erase(gone, kept.end());
    Store(kept);
    if (showing_ == id) showing_ = 0;
}

std::size_t PendingRewards::Count() { return Load().size(); }

void PendingRewards::PaidBy(Zel::PanelBase& window, int id) {
    // A panel of another type is left as it is, and no payment is tied to it.
    if (auto* reward = dynamic_cast<RewardCurrencyWindow*>(&window))
        reward->PaysKeptReward([id] { Instance().Paid(id); });
}

bool PendingRewards::ShowLeftOver(std::function<void()> then) {
    if (showing_ != 0) {
        Zel::PanelBase* window =
            Zel::PanelController::Instance().GetPanel(Zel::PanelController::NameOf<RewardCurrencyWindow>());
        if (window && !window->isCaching) return true;
        showing_ = 0;  // its window went without paying (it failed to show): the next start tries again
    }
    std::vector<Kept> kept = Load();
    // Add appends, so the front of the list is the oldest. The loop walks its own copy, which lets
    // Paid rewrite the saved list meanwhile.
    for (const Kept& k : kept) {
        if (thisRun_.count(k.id)) continue;
        // Marked before anything else, so each left-over is tried at most once per run.
        thisRun_.insert(k.id);
        // With a saved play count of 7, a reward kept for play 8 is dropped, while one for play 7
        // is shown.
        if (k.playCount > PlayerPrefsData::PlayCount()) {
            engine::Log::Info("PendingRewards: the contest of play " + std::to_string(k.playCount) +
                              " was not saved, so it is played again and its reward is dropped");
            Paid(k.id);
            continue;
        }
        RewardCurrencyWindow::Rewards rewards;
        for (const Amount& a : k.amounts) rewards.emplace_back(static_cast<Zel::RewardType>(a.type), a.amount);
        // Set before the window opens, so that a payment finds its id here and clears it.
        showing_ = k.id;
        PaidBy(Zel::PanelController::Instance().Open(Zel::PanelController::NameOf<RewardCurrencyWindow>(),
                                                     {rewards, k.multiple, std::move(then), k.source}),
               k.id);
        return true;
    }
    return false;
}
