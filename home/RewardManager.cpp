/*
 * Moves trophy-road progress into unlocks, paid diamonds and a saved queue of notices, then shows
 * those notices one window at a time. JudgeReward walks the rows and AddRewardItem queues what
 * they give; OnShowRewardPanelLoop takes the front notice, and a closing notice window calls it
 * again. The queue lives in the GameManager and must be reached through Queue(), which first puts
 * back what the save file still holds.
 */
#include "home/RewardManager.h"

#include <algorithm>
#include <string>

#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/LocalDataManager.h"
#include "framework/PanelController.h"
#include "framework/Tools.h"
#include "game/GameManager.h"
#include "game/PendingRewards.h"
#include "game/PlayerPrefsData.h"
#include "home/RewardCityPanel.h"
#include "home/RewardPanel.h"
#include "records/GameEventType.h"

namespace {

// A notice as the global save file keeps it: the road row by its id.
struct SavedNotice {
    int rewardDataType = 0;
    // 0 when the notice has no road row, as with a rating reward.
    int trophyRoad = 0;
    std::string rateDressID;
    int languageID = 0;
    int RewardDiamond = 0;
    int GameModel = 0;

    template <class V>
    void SaveFields(V& v) {
        v("rewardDataType", rewardDataType);
        v("trophyRoad", trophyRoad);
        v("rateDressID", rateDressID);
        v("languageID", languageID);
        v("RewardDiamond", RewardDiamond);
        v("GameModel", GameModel);
    }
};

// Depends on the declaration order of the enum: a kind placed between dressitem and gameModel
// counts as needing a row, and Restore drops its notice when the row is gone.
bool NeedsRow(ThroyRewardType type) { return type >= ThroyRewardType::dressitem && type <= ThroyRewardType::gameModel; }

// A panel that exists but is marked isCaching counts as closed, so it doesn't hold up the loop or
// IsIdle.
bool WindowOpen() {
    Zel::PanelController& panels = Zel::PanelController::Instance();
    for (const std::string& name :
         {Zel::PanelController::NameOf<RewardPanel>(), Zel::PanelController::NameOf<RewardCityPanel>()})
        if (Zel::PanelBase* p = panels.GetPanel(name); p && !p->isCaching) return true;
    return false;
}

// The notice keeps a bare pointer to the row, so the row must outlive it; pass a table row, not a
// local copy. RewardDiamond keeps its default of 499 unless the caller sets it, which is why sums
// must check the kind first.
std::shared_ptr<RewardDataItem> Notice(ThroyRewardType type, const TrophyRoad& row, int languageID) {
    auto notice = std::make_shared<RewardDataItem>();
    notice->rewardDataType = type;
    notice->trophyRoad = &row;
    notice->languageID = languageID;
    return notice;
}

}  // namespace

RewardItemRegisterData::RewardItemRegisterData(const TrophyRoad& row)
    : throyRewardType(row.unlockPartType), trophyRoad(&row) {
    Register();
}

// Only clothes and make-up ids are registered; for headitem and bigtype rows the loop changes
// nothing.
void RewardItemRegisterData::Register() {
    for (int id : trophyRoad->unlockPartSpecific) {
        if (throyRewardType == ThroyRewardType::dressitem)
            PlayerPrefsData::SetDressNeedTrophyItemUnLock(id);
        else if (throyRewardType == ThroyRewardType::makeitem)
            PlayerPrefsData::SetMakeNeddTrophyItemUnLock(id);
    }
}

bool RewardManager::IsRewardType(const TrophyRoad& row) {
    const int type = static_cast<int>(row.unlockPartType);
    return type >= 1 && type <= 7;
}

int RewardManager::RoadIndex() {
    const int n = static_cast<int>(Zel::CommonData::Instance().dic_TrophyRoad.Count());
    const int saved = PlayerPrefsData::GetRewardID();
    // The empty table is handled apart because std::clamp needs its lower bound not to exceed the
    // upper one. With 10 rows, a saved 12 becomes 9.
    return n == 0 ? saved : std::clamp(saved, 0, n - 1);
}

void RewardManager::JudgeReward() {
    auto& table = Zel::CommonData::Instance().dic_TrophyRoad;
    std::vector<const TrophyRoad*> rows;
    for (const auto& [id, row] : table) rows.push_back(&row);
    const int n = static_cast<int>(rows.size());
    // A road needs its start and its end; there is nothing to judge on less.
    if (n < 2) return;
    // Called for its effect: the first use in a run restores the saved notices, which may move the
    // road index forward. RoadIndex must be read after that, or a diamond row already paid could
    // be paid again.
    Queue();
    int i = RoadIndex();
    const int trophies = PlayerPrefsData::TrophyCount();
    // The index names the first row not yet handled, and it can rise to n - 1 at most. With points
    // 0, 100, 200, 300, 400, index 1 and 250 trophies, rows 1 and 2 are handled and the walk stops
    // at 3. Rows of other kinds are passed without a notice.
    while (i < n - 1) {
        if (trophies < rows[i]->trophyRoadPoint) break;
        if (IsRewardType(*rows[i])) AddRewardItem(*rows[i]);
        ++i;
        // Saved with each row's unlocks and notice, so a row that fails later never pays twice.
        PlayerPrefsData::GetRewardID(i);
    }
    PlayerPrefsData::GetRewardID(i);
}

void RewardManager::AddRewardItem(const TrophyRoad& row) {
    std::shared_ptr<RewardDataItem> notice;
    switch (row.unlockPartType) {
        case ThroyRewardType::dressitem:
        case ThroyRewardType::makeitem:
        case ThroyRewardType::headitem:
            (void)RewardItemRegisterData(row);
            notice = Notice(row.unlockPartType, row, 10021);
            break;
        case ThroyRewardType::bigtype:
            (void)RewardItemRegisterData(row);
            notice = Notice(row.unlockPartType, row, 10051);
            break;
        case ThroyRewardType::city:
            // The "Rome" row is passed in silence: the notice stays null and nothing is queued or
            // saved.
            if (row.docName != "Rome") notice = Notice(row.unlockPartType, row, 0);
            break;
        case ThroyRewardType::gameModel:
            notice = Notice(row.unlockPartType, row, 10131);
            // A mode row must name at least one id, since at(0) throws on an empty list.
            notice->GameModel = row.unlockPartSpecific.at(0);
            break;
        case ThroyRewardType::diamond: {
            // The amount comes from the shared "gain_unlock" reward row, so each diamond row of
            // the road pays the same.
            const int amount = Zel::CommonData::Instance().dic_Reward.at(std::string("gain_unlock")).Diamond;
            notice = Notice(row.unlockPartType, row, 10021);
            notice->RewardDiamond = amount;
            // Paid now, with the road index; the bar shows them when the window closes.
            Zel::GameData& data = Zel::GameData::Instance();
            data.Diamond(data.Diamond() + amount, false);
            break;
        }
        default: break;
    }
    if (!notice) return;
    // Queue() restores before the push, so the save that follows writes the older notices too
    // instead of overwriting them.
    Queue().push_back(notice);
    SaveNotices();
}

void RewardManager::OnShowRewardPanelLoop() {
    if (WindowOpen()) return;
    // A reward a killed run left unpaid comes first; once its window has closed, the loop goes on.
    auto goOn = [] {
        Zel::Tools::Instance().RepeatInterval(1, 0, [] { RewardManager::Instance().OnShowRewardPanelLoop(); });
    };
    if (PendingRewards::Instance().ShowLeftOver(goOn)) return;
    auto& queue = Queue();
    // No notice window is open at this point, so the previous notice is done with. Letting go of
    // it takes it out of the next save and out of UnshownDiamonds.
    showing_.reset();
    if (queue.empty()) {
        SaveNotices();
        Zel::EventCenter::Broadcast<GameEventType::Rate>();
        return;
    }
    // The notice moves to showing_ before the save, so it stays in the file while its window is up
    // and comes back if the run ends there.
    showing_ = queue.front();
    queue.erase(queue.begin());
    SaveNotices();
    Zel::PanelArgs args{showing_};
    if (showing_->rewardDataType == ThroyRewardType::city)
        Zel::PanelController::Instance().Open<RewardCityPanel>(std::move(args));
    else
        Zel::PanelController::Instance().Open<RewardPanel>(std::move(args));
}

std::vector<std::shared_ptr<RewardDataItem>>& RewardManager::Queue() {
    GameManager* game = GameManager::Instance();
    if (!game) throw std::runtime_error("RewardManager: no game state while the app quits");
    // Restores once for each GameManager: Restore sets run_, and a new game object makes the two
    // differ again.
    if (run_.get() != game) Restore(*game);
    return game->rewardDataList;
}

bool RewardManager::IsIdle() { return Queue().empty() && !WindowOpen(); }

int RewardManager::UnshownDiamonds() {
    GameManager* game = GameManager::Instance();
    if (!game) return 0;
    // Counts the waiting notices and the one on screen. Two waiting notices of 50 and a shown one
    // of 50 give 150.
    int sum = 0;
    // Before this run's first use the saved list is read as it stands: restoring it this early
    // could happen before the save files are open.
    if (run_.get() != game) {
        for (const SavedNotice& s :
             Zel::LocalDataManager::Instance().ReadGlobleData(SaveKey, std::vector<SavedNotice>{}))
            if (s.rewardDataType == static_cast<int>(ThroyRewardType::diamond)) sum += s.RewardDiamond;
        return sum;
    }
    auto add = [&sum](const std::shared_ptr<RewardDataItem>& n) {
        if (n && n->rewardDataType == ThroyRewardType::diamond) sum += n->RewardDiamond;
    };
    for (const auto& n : game->rewardDataList) add(n);
    add(showing_);
    return sum;
}

// Rewrites the whole list, with the notice on screen first so that it is also first after a
// restart. Queue() must have run before this in the current run, or the saved notices would be
// replaced unread.
void RewardManager::SaveNotices() {
    std::vector<SavedNotice> saved;
    auto keep = [&saved](const RewardDataItem& n) {
        saved.push_back({static_cast<int>(n.rewardDataType), n.trophyRoad ? n.trophyRoad->ID : 0, n.rateDressID,
                         n.languageID, n.RewardDiamond, n.GameModel});
    };
    if (showing_) keep(*showing_);
    if (GameManager* game = GameManager::Instance())
        for (const auto& n : game->rewardDataList)
            if (n) keep(*n);
    Zel::LocalDataManager::Instance().SaveGlobleData(SaveKey, saved);
}

void RewardManager::Restore(GameManager& game) {
    run_ = &game;
    showing_.reset();
    auto& table = Zel::CommonData::Instance().dic_TrophyRoad;
    std::vector<std::shared_ptr<RewardDataItem>> restored;
    for (const SavedNotice& s : Zel::LocalDataManager::Instance().ReadGlobleData(SaveKey, std::vector<SavedNotice>{})) {
        auto notice = std::make_shared<RewardDataItem>();
        notice->rewardDataType = static_cast<ThroyRewardType>(s.rewardDataType);
        // The row is looked up afresh by its id, since a pointer means nothing in a later run.
        notice->trophyRoad = table.Find(s.trophyRoad);
        notice->rateDressID = s.rateDressID;
        notice->languageID = s.languageID;
        notice->RewardDiamond = s.RewardDiamond;
        notice->GameModel = s.GameModel;
        // A row that an update took away has nothing left to show; its unlocks stay.
        if (NeedsRow(notice->rewardDataType) && !notice->trophyRoad) continue;
        restored.push_back(notice);
        // Its diamonds were paid in this file, which is written before the preferences: a run
        // ended between the two left the road index short of the row, which would pay it again.
        if (notice->rewardDataType == ThroyRewardType::diamond && notice->trophyRoad) {
            const std::vector<int> keys = table.Keys();
            const auto at = std::find(keys.begin(), keys.end(), notice->trophyRoad->ID);
            const int index = static_cast<int>(at - keys.begin());
            // Only ever moves the index forward. A paid row at position 4 turns a saved index of 4
            // into 5, while a saved 6 stays.
            if (at != keys.end() && index >= RoadIndex()) PlayerPrefsData::GetRewardID(index + 1);
        }
    }
    // Restored notices go in front, ahead of those already queued in this run.
    game.rewardDataList.insert(game.rewardDataList.begin(), restored.begin(), restored.end());
}
