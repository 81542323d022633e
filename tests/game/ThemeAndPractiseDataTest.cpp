/*
 * Checks that the contest data keeps its two repeating periods, theme and practice, across
 * restarts, ticks and time in the background. Fixture tests bring the object up with Start, change
 * the store, the clock `now` or the trophies, then call Restart, which builds it anew from what
 * was saved. A reference taken before a restart is dead afterwards, so lists needed later are
 * copied first. Random choices are checked through `draws`, the ranges asked for, and can be
 * dictated through `script`.
 */
#include "game/ThemeAndPractiseData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ContestDataSupport.h"
#include "contests/RankingClimb.h"
#include "framework/CommonData.h"
#include "game/PlayerPrefsData.h"

namespace {

using namespace contestdata;

constexpr int kThemeHours = 72;     // the sample data's "ranking_refreshtime"
constexpr int kPractiseHours = 24;  // and "practice_refreshtime"
const std::string kThemeTime = "ThemeAndPractiseData_theme_timeStr";
const std::string kPractiseTime = "ThemeAndPractiseData_practise_timeStr";
const std::string kLeague = "ThemeAndPractiseData_NPCDataListStr";
const std::string kRankingKey = "ThemeAndPractiseData_PlayerRankingDataStr";

// Gives a moment in the form the store holds. Fractions are dropped, so kNow, a quarter past a
// whole second, comes out as that whole second.
std::string At(TimePoint t) { return ThemeAndPractiseData::TimeText(t); }

// A practice theme is one without Theme among its uses; it is open once its unlock count is met.
// `at` throws for an unknown id, so a pick outside the table fails the test too.
bool IsOpenPractice(int theme, int trophies) {
    const ThemeData& row = Zel::CommonData::Instance().dic_ThemeData.at(theme);
    return row.unlock <= trophies && std::find(row.use.begin(), row.use.end(), DressSceneType::Theme) == row.use.end();
}

TEST(RemainingTime, KeepsTheGridOfTheSavedEnd) {
    struct Case {
        std::int64_t d;
        int hours;
        int expected;
    };
    // `d` is the seconds to the saved end. A running period gives d itself; an ended one moves on
    // by whole periods until its end lies ahead: with d = -30 h and 24 h periods, 48 - 30 = 18 h,
    // or 64800 s. An end reached exactly leaves a full period, not 0. The 10000 periods span
    // 2,592,000,000 s, more than a signed 32-bit int holds, and the last case is capped at the
    // largest int.
    for (Case c :
         {Case{5000, 24, 5000}, Case{1, 24, 1}, Case{0, 24, 86400}, Case{-1, 24, 86399}, Case{-30 * 3600, 24, 64800},
          Case{-48 * 3600, 24, 86400}, Case{-(24 * 3600 + 1), 24, 86399}, Case{-6 * 3600, 72, 66 * 3600},
          Case{-(10000LL * 72 * 3600 + 7), 72, 72 * 3600 - 7}, Case{5'000'000'000LL, 72, 2147483647}})
        EXPECT_EQ(ThemeAndPractiseData::RemainingTime(c.d, c.hours), c.expected)
            << "d = " << c.d << ", " << c.hours << " h";
}

TEST(RemainingTime, EndTextsAreUtcToTheWholeSecondAndReadBack) {
    const std::string text = ThemeAndPractiseData::TimeText(kNow);
    EXPECT_EQ(text, "2026-03-01T09:00:00Z");
    EXPECT_EQ(ThemeAndPractiseData::ParseTime(text), kNow - 250ms);
    // Text that is no time gives an empty result, not an exception or some default moment.
    EXPECT_FALSE(ThemeAndPractiseData::ParseTime("next tuesday"));
}

TEST_F(ContestData, AFirstStartEndsBothPeriodsAndBuildsEverything) {
    ThemeAndPractiseData& data = Start();
    EXPECT_EQ(data.themeRemaining, kThemeHours * 3600);
    EXPECT_EQ(data.practiseRemaining, kPractiseHours * 3600);
    EXPECT_EQ(SavedText(kThemeTime), At(kNow + 72h));
    EXPECT_EQ(SavedText(kPractiseTime), At(kNow + 24h));
    EXPECT_EQ(data.NPCDataList.size(), 500u);
    EXPECT_EQ(store.Get<std::vector<RankingNPCData>>(kLeague), data.NPCDataList);
    // The player starts on the last slot without score or diamonds. This record is kept beside the
    // league, which has its full 500 rows without it.
    const RankingNPCData player{499, PlayerPrefsData::CurrentHeadImg(), 0, 499, 0, 0};
    EXPECT_EQ(data.playerRankingData, player);
    EXPECT_EQ(store.Get<RankingNPCData>(kRankingKey), player);
    EXPECT_EQ(data.ThemeId(), 1);  // global "theme_match"

    ASSERT_EQ(data.practiseId.size(), 3u);
    EXPECT_EQ(std::set<int>(data.practiseId.begin(), data.practiseId.end()).size(), 3u);
    // A new player has 0 trophies, so at least one pick must be playable at once; the other two
    // may be locked.
    EXPECT_TRUE(
        std::any_of(data.practiseId.begin(), data.practiseId.end(), [](int id) { return IsOpenPractice(id, 0); }));
    // The high trophy count takes the unlock limit out of this check and leaves the rule on the
    // theme's uses.
    for (int id : data.practiseId) EXPECT_TRUE(IsOpenPractice(id, 1000)) << id << " is no practice theme";
    EXPECT_EQ(data.PractiseId(), data.practiseId);
    EXPECT_EQ(data.haveSceneIDList, (std::vector<int>{101, 102, 103}));

    EXPECT_EQ(Badge(&RedPointManager::Theme_refesh), 1);
    EXPECT_EQ(Badge(&RedPointManager::Practise_refesh), 1);
    EXPECT_EQ(Badge(&RedPointManager::Theme_unlock), 0);  // no trophies yet
    EXPECT_EQ(Badge(&RedPointManager::Practise_unlock), 0);
    EXPECT_FALSE(data.themeExpired);
    EXPECT_FALSE(data.practiseExpired);
}

TEST_F(ContestData, SavedEndsGiveTheRemainingTimeOnTheirGrid) {
    // The saved ends are whole seconds and now is a quarter past, so ten seconds ahead leave 9.
    struct Case {
        // `newEndFromOld` is counted from the old end, not from now. The theme that ended 100 h
        // ago needs two periods of 72 h: 144 - 100 = 44 h remain.
        const char* what;
        std::string key;
        std::chrono::seconds offset;
        int remaining;
        bool renewed;
        std::chrono::seconds newEndFromOld;
    };
    // With the quarter second the true gaps of the first two cases are 9.75 s and -0.25 s. Cutting
    // toward zero makes them 9 and 0, and 0 already counts as ended. Rounding down would turn the
    // second into -1 and cost the new period a second.
    const std::vector<Case> cases = {
        {"theme ends in 10 s", kThemeTime, 10s, 9, false, 0s},
        {"theme ended just now", kThemeTime, 0s, 72 * 3600, true, 72h},
        {"practice ends in 10 s", kPractiseTime, 10s, 9, false, 0s},
        {"practice ended just now", kPractiseTime, 0s, 24 * 3600, true, 24h},
        {"practice ended 30 h ago", kPractiseTime, -30h, 64800, true, 48h},
        {"practice ended 48 h ago", kPractiseTime, -48h, 86400, true, 72h},
        {"theme ended 100 h ago", kThemeTime, -100h, 44 * 3600, true, 144h},
    };
    const TimePoint whole = kNow - 250ms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();  // both periods running, the league saved
        const std::vector<RankingNPCData> league = ThemeAndPractiseData::instance().NPCDataList;
        // Only this end is changed, so the other period is still running at the next restart.
        store.Set(c.key, At(whole + c.offset));
        ThemeAndPractiseData& data = Restart();
        const bool theme = c.key == kThemeTime;
        EXPECT_EQ(theme ? data.themeRemaining : data.practiseRemaining, c.remaining);
        EXPECT_EQ(SavedText(c.key), At(whole + c.offset + c.newEndFromOld));
        EXPECT_EQ(Badge(theme ? &RedPointManager::Theme_refesh : &RedPointManager::Practise_refesh), c.renewed ? 1 : 0);
        if (theme) {
            // The league belongs to the theme period: its rows change exactly when that period is
            // renewed.
            EXPECT_EQ(data.NPCDataList != league, c.renewed);
        }
        // Otherwise the next case would begin with the ends and the league saved by this one.
        store.Clear();
    }
}

TEST_F(ContestData, EverySavedKeySurvivesARestartWithinThePeriods) {
    ThemeAndPractiseData& first = Start();
    // The values differ from a fresh start, such as slot 120 for 499 and theme 3 for 1, so a
    // default cannot pass for a value read back.
    first.UpdatePlayerRanking(120);
    first.PracticeGetRewardCount(10);
    first.IsTouchThemeBtn(true);
    first.IsTouchPracticeBtn(true);
    first.ThemeId(3);
    const std::vector<RankingNPCData> league = first.NPCDataList;
    const RankingNPCData player = first.playerRankingData;
    const std::vector<int> practice = first.practiseId;
    // The list is exact and sorted, capitals before small letters. A key added, dropped or renamed
    // fails here; a renamed key would leave a player's existing save unread.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{
                                "ThemeAndPractiseData_IsTouchPracticeBtnStr", "ThemeAndPractiseData_IsTouchThemeBtnStr",
                                "ThemeAndPractiseData_NPCDataListStr", "ThemeAndPractiseData_PlayerRankingDataStr",
                                "ThemeAndPractiseData_PractiseIdListStr", "ThemeAndPractiseData_ThemeIdStr",
                                "ThemeAndPractiseData_practiceGetRewardCountStr",
                                "ThemeAndPractiseData_practise_timeStr", "ThemeAndPractiseData_theme_timeStr"}));

    now += 20h;
    ThemeAndPractiseData& again = Restart();
    // No draws at all means the league and the picks were read from the store, not made again.
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(again.NPCDataList, league);
    EXPECT_EQ(again.playerRankingData, player);
    EXPECT_EQ(again.practiseId, practice);
    EXPECT_EQ(again.themeRemaining, 52 * 3600 - 1);  // the quarter second lost when the end was saved
    EXPECT_EQ(again.practiseRemaining, 4 * 3600 - 1);
    EXPECT_EQ(again.PracticeGetRewardCount(), 10);
    EXPECT_TRUE(again.IsTouchThemeBtn());
    EXPECT_TRUE(again.IsTouchPracticeBtn());
    EXPECT_EQ(again.ThemeId(), 3);
    EXPECT_EQ(Badge(&RedPointManager::Theme_refesh), 0);
    EXPECT_EQ(Badge(&RedPointManager::Practise_refesh), 0);

    // Later periods renew the league and the picks but never the reward count.
    now += 100h;
    // The clock is now 120 h past the first start. The theme's end moves one period, from 72 h to
    // 144 h, and practice's five, from 24 h to 144 h. Both countdowns stand at 24 h, so the Tick
    // below runs both out.
    ThemeAndPractiseData& later = Restart();
    EXPECT_NE(later.NPCDataList, league);
    EXPECT_EQ(later.playerRankingData.rankIndex, 499);
    EXPECT_EQ(later.ThemeId(), 1);
    Tick(later.practiseRemaining);
    EXPECT_EQ(later.PracticeGetRewardCount(), 10);
    EXPECT_EQ(Restart().PracticeGetRewardCount(), 10);
}

TEST_F(ContestData, TheLeagueHoldsItsShapeForEverySeed) {
    const jsonmap::OrderedDict<int, Rank_RewardData> brackets =
        Start().rankRewards;  // a copy: restarts free the holder
    std::vector<int> heads = Zel::CommonData::Instance().dic_HeadImgSelectData.Keys();
    for (std::uint32_t seed : {1u, 2u, 99u, 5489u, 123456789u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // With a league still saved, the restart would read it and the seed would have no effect
        // on it.
        store.Clear();
        random.Seed(seed);
        const std::vector<RankingNPCData> league = Restart().NPCDataList;
        ASSERT_EQ(league.size(), 500u);
        std::set<int> names;
        for (int slot = 0; slot < 500; ++slot) {
            const RankingNPCData& row = league[static_cast<std::size_t>(slot)];
            EXPECT_EQ(row.id, slot);
            EXPECT_EQ(row.rankIndex, slot);
            if (slot > 0) {
                EXPECT_LE(row.rankingScore, league[static_cast<std::size_t>(slot) - 1].rankingScore) << slot;
            }
            // The sample brackets do not overlap, so the sorted rows stay in their own bracket.
            for (const auto& [id, b] : brackets)
                if (b.ranking[0] <= slot && slot < b.ranking[1]) {
                    // Slots and scores of a bracket are half-open ranges: the upper value no
                    // longer belongs to it.
                    EXPECT_GE(row.rankingScore, b.rankingScore[0]) << slot;
                    EXPECT_LT(row.rankingScore, b.rankingScore[1]) << slot;
                    EXPECT_EQ(row.diamond, b.Diamond) << slot;
                }
            EXPECT_TRUE(std::count(heads.begin(), heads.end(), row.headId)) << slot;
            EXPECT_TRUE(Zel::CommonData::Instance().dic_PlayerNameData.ContainsKey(row.nameId)) << slot;
            names.insert(row.nameId);
        }
        EXPECT_EQ(names.size(), 500u);

        // One seed, one league: 500 score draws in slot order, then a head and a name per slot.
        ASSERT_GE(draws.size(), 1503u);
        for (int slot = 0; slot < 500; ++slot)
            for (const auto& [id, b] : brackets)
                if (b.ranking[0] <= slot && slot < b.ranking[1]) {
                    EXPECT_EQ(draws[static_cast<std::size_t>(slot)],
                              std::make_pair(b.rankingScore[0], b.rankingScore[1]));
                }
        for (int slot = 0; slot < 500; ++slot) {
            // The pair for a slot lies at 500 + 2 * slot, so the last name is draw 1499 and the
            // practice picks begin at 1500.
            EXPECT_EQ(draws[500 + 2 * static_cast<std::size_t>(slot)],
                      std::make_pair(0, static_cast<int>(heads.size())));
            // A drawn name leaves the list, so the range shrinks from 500 to 1 and no name comes
            // twice.
            EXPECT_EQ(draws[501 + 2 * static_cast<std::size_t>(slot)], std::make_pair(0, 500 - slot));
        }
        // Cleared once more, or the league would merely be read back and the comparison would say
        // nothing about the seed.
        store.Clear();
        random.Seed(seed);
        EXPECT_EQ(Restart().NPCDataList, league);
    }
}

TEST_F(ContestData, TheLeagueSortsScoresWithTheirDiamondsAndKeepsTiesInDrawOrder) {
    TableCopy tables;
    // Low scores drawn for the top slots, and two brackets sharing one narrow score range.
    tables.Rows("rank_reward", {R"({"ID":1,"Diamond":1,"ranking":[0,100],"rankingScore":[0,5]})",
                                R"({"ID":2,"Diamond":7,"ranking":[100,300],"rankingScore":[60,62]})",
                                R"({"ID":3,"Diamond":9,"ranking":[300,500],"rankingScore":[60,62]})"});
    // The edited tables must be in place before Start, which builds the league from them.
    UseTables(tables.Root());
    const std::vector<RankingNPCData> league = Start().NPCDataList;
    ASSERT_EQ(league.size(), 500u);
    // The 400 rows of the second and third brackets score 60 or 61 and rise to slots 0 to 399. The
    // scores of 0 to 4, drawn for slots 0 to 99, sink to the last hundred and keep their 1
    // diamond.
    for (std::size_t slot = 0; slot < 400; ++slot) EXPECT_GE(league[slot].rankingScore, 60) << slot;
    for (std::size_t slot = 400; slot < 500; ++slot) {
        EXPECT_LT(league[slot].rankingScore, 5) << slot;
        EXPECT_EQ(league[slot].diamond, 1) << slot;
    }
    // Within each score, the rows drawn for slots 100 to 299 come before those drawn for 300 on.
    for (std::size_t slot = 1; slot < 400; ++slot)
        if (league[slot].rankingScore == league[slot - 1].rankingScore) {
            // Diamonds tell the brackets apart: within one score the 7s must come before the 9s,
            // which an unstable sort would not ensure.
            EXPECT_LE(league[slot - 1].diamond, league[slot].diamond) << slot;
        }
    EXPECT_EQ(std::count_if(league.begin(), league.end(), [](const RankingNPCData& r) { return r.diamond == 7; }), 200);
}

TEST_F(ContestData, AllThreePracticePicksLockedHaveExactlyOneReplacedByAnOpenTheme) {
    // Practice themes in table order: 101 to 103 open from 0 trophies, 201 to 203 from 60, then
    // 301 to 503. Each pick removes its theme from the list it was drawn from.
    struct Case {
        const char* what;
        int trophies;
        std::vector<int> script;
        std::vector<int> picks;
        std::size_t drawsUsed;
    };
    // Scripted numbers are indexes into the list as it stands at that draw. In the first case 14,
    // 13 and 12 take 503, 502 and 501 out of 15 themes. None is open at 0 trophies, so 1 names the
    // position to replace and 2 the third open theme, 103. In the third case 0 removes 101, so 13
    // now means 503 and 12 then means 502; 101 is open and no more draws follow.
    const std::vector<Case> cases = {
        {"all locked, the middle pick replaced", 0, {14, 13, 12, 1, 2}, {503, 103, 501}, 5},
        {"all locked, the first replaced by a 60-trophy theme", 60, {14, 13, 12, 0, 4}, {202, 502, 501}, 5},
        {"one open pick keeps all three", 0, {0, 13, 12}, {101, 503, 502}, 3},
        {"a theme opened by trophies counts as open", 60, {3, 13, 12}, {201, 503, 502}, 3},
    };
    // Saves a league with unscripted draws, so the restarts below draw for practice alone and
    // `draws` holds just 3 or 5 entries.
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefsData::TrophyCount(c.trophies);
        store.Set(kPractiseTime, At(now - 1s));
        script.assign(c.script.begin(), c.script.end());
        ThemeAndPractiseData& data = Restart();
        EXPECT_EQ(data.practiseId, c.picks);
        EXPECT_EQ(data.PractiseId(), c.picks);
        EXPECT_EQ(draws.size(), c.drawsUsed);
        EXPECT_TRUE(script.empty());
        EXPECT_EQ(Badge(&RedPointManager::Practise_refesh), 1);
    }
}

TEST_F(ContestData, ATickThatEndsBothPeriodsHandlesTheThemeFirst) {
    ThemeAndPractiseData& first = Start();
    // Slot 3 makes the later reset to 499 visible.
    first.UpdatePlayerRanking(3);
    const std::vector<RankingNPCData> league = first.NPCDataList;
    // Saved without its quarter second, an end 6 s ahead leaves 5 whole seconds, which the ticks
    // of 4 and 1 use up.
    store.Set(kThemeTime, At(now + 6s));
    store.Set(kPractiseTime, At(now + 6s));
    ThemeAndPractiseData& data = Restart();
    ASSERT_EQ(data.themeRemaining, 5);
    ASSERT_EQ(data.practiseRemaining, 5);
    std::vector<std::string> badges;
    RedPointManager& red = RedPointManager::Instance();
    red.SetCallBack(red.Theme_refesh(), "test", [&](int n) { badges.push_back("theme " + std::to_string(n)); });
    red.SetCallBack(red.Practise_refesh(), "test", [&](int n) { badges.push_back("practice " + std::to_string(n)); });

    Tick(4);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(data.NPCDataList, league);
    // Tick does not move the clock. With only 4 s passed, a full period from now ends 2 s earlier
    // than the old end plus a period, so the saved ends below show that a tick leaves the old
    // grid, unlike a restart.
    now += 4s;
    Tick(1);
    EXPECT_EQ(badges, (std::vector<std::string>{"theme 1", "practice 1"}));
    ASSERT_GE(draws.size(), 1503u);
    EXPECT_GE(draws[0].first, 30);                  // a score draw of the sample brackets comes first
    EXPECT_EQ(draws[1500], std::make_pair(0, 15));  // the practice draws come after the league's
    EXPECT_NE(data.NPCDataList, league);
    EXPECT_EQ(data.playerRankingData.rankIndex, 499);
    EXPECT_EQ(data.playerRankingData.rankingScore, 0);
    // A period ended by the tick starts a full period from now.
    EXPECT_EQ(data.themeRemaining, 72 * 3600);
    EXPECT_EQ(data.practiseRemaining, 24 * 3600);
    EXPECT_EQ(SavedText(kThemeTime), At(now + 72h));
    EXPECT_EQ(SavedText(kPractiseTime), At(now + 24h));
    EXPECT_FALSE(data.themeExpired);
    EXPECT_FALSE(data.practiseExpired);
}

TEST_F(ContestData, BackFromTheBackgroundTheCountdownsAreDerivedFromTheSavedEnds) {
    ThemeAndPractiseData& data = Start();
    const std::vector<RankingNPCData> league = data.NPCDataList;
    // Lowers the counters while the clock stands still. Taking the 30 h off these counters would
    // give 42 h - 10 s; the expected 42 h - 1 s can come only from the saved end.
    Tick(10);
    // Puts out the badges lit by the first start, so a badge seen later comes from the return.
    RedPointManager::Reset();
    const std::size_t drawn = draws.size();
    now += 30h;  // the ticker stood still meanwhile
    Zel::EventCenter::Broadcast<Zel::FrameEventType::OnAppBack>(108000.0f);
    EXPECT_EQ(data.themeRemaining, 42 * 3600 - 1);
    EXPECT_EQ(data.practiseRemaining, 18 * 3600);  // the practice period ended 6 h ago
    EXPECT_EQ(SavedText(kPractiseTime), At(kNow + 48h));
    EXPECT_EQ(data.NPCDataList, league);
    EXPECT_EQ(Badge(&RedPointManager::Theme_refesh), 0);
    EXPECT_EQ(Badge(&RedPointManager::Practise_refesh), 1);
    // Two further draws follow the three picks when all of them are locked, so only the minimum is
    // certain.
    ASSERT_GE(draws.size(), drawn + 3);
    EXPECT_EQ(draws[drawn], std::make_pair(0, 15));  // new practice picks, nothing else
}

TEST_F(ContestData, UnlockBadgesFollowTrophiesUntilTheButtonIsUsed) {
    struct Case {
        int trophies;
        bool touchedTheme, touchedPractice;
        int themeBadge, practiceBadge;
    };
    // The sample data opens practice at 50 trophies and the ranking at 80.
    for (Case c : {Case{49, false, false, 0, 0}, Case{50, false, false, 0, 1}, Case{79, false, false, 0, 1},
                   Case{80, false, false, 1, 1}, Case{80, true, false, 0, 1}, Case{400, true, true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.trophies) + " trophies");
        PlayerPrefsData::TrophyCount(c.trophies);
        store.Set("ThemeAndPractiseData_IsTouchThemeBtnStr", c.touchedTheme);
        store.Set("ThemeAndPractiseData_IsTouchPracticeBtnStr", c.touchedPractice);
        Restart();
        // 49 and 50, then 79 and 80, lie on either side of the two limits: reaching a limit is
        // enough. At 400 trophies both badges stay dark because both buttons were used.
        EXPECT_EQ(Badge(&RedPointManager::Theme_unlock), c.themeBadge);
        EXPECT_EQ(Badge(&RedPointManager::Practise_unlock), c.practiceBadge);
    }
}

TEST_F(ContestData, AClimbMovesThePlayerOntoTheSlotItLandsOn) {
    const std::vector<RankingNPCData> league = Start().NPCDataList;
    struct Case {
        const char* what;
        int score;
        int target;
    };
    const RankingNPCData& last = league[499];
    for (Case c : {Case{"below every row", last.rankingScore - 1, 499}, Case{"above every row", 1000, 0}}) {
        SCOPED_TRACE(c.what);
        // Starts each case from the bottom again, since the case before saved the player on its
        // target slot.
        store.Set(kRankingKey, RankingNPCData{499, 1, 0, 499, 0, 0});
        ThemeAndPractiseData& d = Restart();
        const RankingClimb climb =
            BuildRankingClimb(d.NPCDataList, d.playerRankingData.rankIndex, d.playerRankingData.rankingScore, c.score);
        ASSERT_TRUE(climb.climbing);
        ASSERT_EQ(climb.targetSlot, c.target);
        // Changed after the restart, so the 5 expected below shows that the head is read when the
        // ranking is updated.
        PlayerPrefsData::CurrentHeadImg(5);
        d.UpdatePlayerRanking(climb.targetSlot);
        // The player takes the score and diamonds of the row landed on, not the contest score:
        // after 1000 points the saved score is that of league[0].
        const RankingNPCData moved{c.target,
                                   5,
                                   0,
                                   c.target,
                                   league[static_cast<std::size_t>(c.target)].rankingScore,
                                   league[static_cast<std::size_t>(c.target)].diamond};
        EXPECT_EQ(d.playerRankingData, moved);
        EXPECT_EQ(store.Get<RankingNPCData>(kRankingKey), moved);
        EXPECT_EQ(d.NPCDataList, league);  // the row keeps its place
        EXPECT_EQ(Badge(&RedPointManager::Theme_ranking), 1);
    }
}

}  // namespace
