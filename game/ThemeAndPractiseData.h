#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "records/ContestTables.h"
#include "records/RankingNPCData.h"
#include "services/jsonmap/OrderedDict.h"

namespace services::savefile {
class SaveFile;
}

// Everything theme contests and practice events keep between screens: the theme and practice
// periods with their countdowns, the league of 500 generated rows with the player's row, the
// three practice themes of the period, the practice rewards taken, and the badges that announce
// a new period or a newly opened mode. Created on first use, it loads its saved state, rebuilds
// what a finished period invalidates, and counts down on the one-second ticker.
class ThemeAndPractiseData : public engine::Object {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Where the holder reads time, chance and its saved state. An empty member means the game's
    // own: UTC now, the engine's shared random source, the global save file.
    struct Sources {
        std::function<TimePoint()> now;
        std::function<int(int minInclusive, int maxExclusive)> random;
        services::savefile::SaveFile* store = nullptr;
    };

    // The one holder; the first call creates and loads it with the game's sources. A load that
    // fails (a table check among them) leaves no holder behind, so the next call tries again.
    static ThemeAndPractiseData& instance();
    // The one holder, made and loaded with other sources (tests, benchmarks).
    static ThemeAndPractiseData& Create(Sources sources);
    static bool HasInstance() { return instance_ != nullptr; }
    // Drops the holder and its listeners (a new run, in tests).
    static void Reset();

    ThemeAndPractiseData(const ThemeAndPractiseData&) = delete;
    ThemeAndPractiseData& operator=(const ThemeAndPractiseData&) = delete;
    ~ThemeAndPractiseData();

    // Never reset: practice rewards over the whole life of the save.
    int PracticeGetRewardCount();
    void PracticeGetRewardCount(int count);
    // The saved end instants; a missing one reads as now.
    std::string Theme_time();
    void Theme_time(const std::string& text);
    std::string Practise_time();
    void Practise_time(const std::string& text);
    // Setting saves the period's end as now + `seconds`.
    int Theme_remainingTime() const { return themeRemaining; }
    void Theme_remainingTime(int seconds);
    int Practise_remainingTime() const { return practiseRemaining; }
    void Practise_remainingTime(int seconds);
    int ThemeId();
    void ThemeId(int id);
    std::vector<int> PractiseId();
    void PractiseId(const std::vector<int>& ids);
    // Set by the home screen once the player has used its ranking or practice button.
    bool IsTouchThemeBtn();
    void IsTouchThemeBtn(bool touched);
    bool IsTouchPracticeBtn();
    void IsTouchPracticeBtn(bool touched);

    void RefreshRed();
    void RushLock();
    // The player takes over the slot's score and diamonds; the league row stays where it is.
    void UpdatePlayerRanking(int slot);
    void Remove();

    // Seconds left in a period whose saved end lies `d` seconds ahead (d <= 0: in the past),
    // keeping the period grid of that end: the next end + k * period after now.
    static int RemainingTime(std::int64_t d, int hours);
    // End instants as saved: ISO 8601 UTC to the whole second ("2026-12-30T06:01:02Z").
    static std::string TimeText(TimePoint time);
    static std::optional<TimePoint> ParseTime(const std::string& text);

    jsonmap::OrderedDict<int, Theme_match> ThemeData;  // the banners by ID, not the country rows
    std::vector<int> haveSceneIDList;
    int practiceRewardCountCache = -1;
    bool themeExpired = false;
    bool practiseExpired = false;
    std::string themeTimeKey = "ThemeAndPractiseData_theme_timeStr";
    std::string practiseTimeKey = "ThemeAndPractiseData_practise_timeStr";
    std::string npcDataListKey = "ThemeAndPractiseData_NPCDataListStr";
    std::string playerRankingDataKey = "ThemeAndPractiseData_PlayerRankingDataStr";
    std::string themeIdKey = "ThemeAndPractiseData_ThemeIdStr";
    std::string practiseIdListKey = "ThemeAndPractiseData_PractiseIdListStr";
    std::string practiceRewardCountKey = "ThemeAndPractiseData_practiceGetRewardCountStr";
    int themeRemaining = 0;
    int practiseRemaining = 0;
    std::vector<RankingNPCData> NPCDataList;
    RankingNPCData playerRankingData;
    jsonmap::OrderedDict<int, Rank_RewardData> rankRewards;
    std::vector<int> practiseId;
    std::vector<int> practiseCandidates;

private:
    explicit ThemeAndPractiseData(Sources sources);

    void Load();
    void OnSecond();
    // Back from the background: the ticker stood still, so both countdowns are derived again
    // from the saved ends, and a period that ended meanwhile is renewed now.
    void OnAppBack(float secondsAway);
    void RebuildLeaderboard();
    void PickPractiseScenes();
    void CollectPractiseCandidates();

    // Seconds from now to a saved end, cut toward zero.
    std::int64_t SecondsUntil(const std::string& endText);
    void SyncTheme();
    void SyncPractise();
    void RenewTheme(int remaining);
    void RenewPractise(int remaining);

    TimePoint Now() const;
    int Draw(int minInclusive, int maxExclusive);
    services::savefile::SaveFile& Store();

    Sources sources_;
    bool listening_ = false;
    engine::Connection onSecond_;
    engine::Connection onAppBack_;

    static inline std::unique_ptr<ThemeAndPractiseData> instance_;
};
