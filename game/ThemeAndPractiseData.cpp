/*
 * Runs two independent countdowns whose lasting record is the saved end time, while themeRemaining
 * and practiseRemaining are working copies counted down each second. When a period is over, its
 * next end is saved, its expired flag is raised, the league or the practice picks are drawn again
 * and the badges are updated, and then the flag is lowered. The rebuilding methods read that flag
 * to choose between drawing and loading, so it must be set before they run. Time, chance and this
 * class's saved values go through Now, Draw and Store, which lets other sources replace them.
 */
#include "game/ThemeAndPractiseData.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/LocalDataManager.h"
#include "framework/TableManager.h"
#include "game/ContestTableChecks.h"
#include "game/PlayerPrefsData.h"
#include "game/RedPointManager.h"
#include "services/IsoTime.h"
#include "services/savefile/SaveFile.h"

using Zel::EventCenter;

namespace {

constexpr int kLeagueSize = 500;
constexpr int kPracticeThemes = 3;

int GlobalInt(const std::string& key) { return Zel::CommonData::Instance().GlobalInt(key); }

bool IsPractiseTheme(const ThemeData& row) {
    // A row with an empty use list also counts as a practice theme.
    return std::find(row.use.begin(), row.use.end(), DressSceneType::Theme) == row.use.end();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

ThemeAndPractiseData& ThemeAndPractiseData::instance() {
    if (!instance_) Create({});
    return *instance_;
}

ThemeAndPractiseData& ThemeAndPractiseData::Create(Sources sources) {
    // The old holder goes first, so its listeners are disconnected before the new one connects its
    // own.
    Reset();
    instance_.reset(new ThemeAndPractiseData(std::move(sources)));
    try {
        // instance_ is already set while Load runs, so a call to instance() from inside it gets
        // this object instead of starting a second creation.
        instance_->Load();
    } catch (...) {
        instance_.reset();
        throw;
    }
    return *instance_;
}

void ThemeAndPractiseData::Reset() { instance_.reset(); }

ThemeAndPractiseData::ThemeAndPractiseData(Sources sources) : sources_(std::move(sources)) {
    NPCDataList.reserve(kLeagueSize);
    practiseCandidates.reserve(5);
}

ThemeAndPractiseData::~ThemeAndPractiseData() { Remove(); }

ThemeAndPractiseData::TimePoint ThemeAndPractiseData::Now() const {
    return sources_.now ? sources_.now() : std::chrono::system_clock::now();
}

int ThemeAndPractiseData::Draw(int minInclusive, int maxExclusive) {
    // The upper bound is excluded, so Draw(0, size) gives a valid index into a list that is not
    // empty.
    return sources_.random ? sources_.random(minInclusive, maxExclusive)
                           : engine::Random::Get().Range(minInclusive, maxExclusive);
}

services::savefile::SaveFile& ThemeAndPractiseData::Store() {
    // A store passed in is borrowed, not owned, and must outlive the holder.
    return sources_.store ? *sources_.store : Zel::LocalDataManager::Instance().globleFile;
}

// ---- saved values ----

int ThemeAndPractiseData::PracticeGetRewardCount() {
    // -1 means "not read yet"; a saved count of 0 is a valid cached value and is not read again.
    if (practiceRewardCountCache == -1) practiceRewardCountCache = Store().Get(practiceRewardCountKey, 0);
    return practiceRewardCountCache;
}

void ThemeAndPractiseData::PracticeGetRewardCount(int count) {
    practiceRewardCountCache = count;
    Store().Set(practiceRewardCountKey, count);
}

// With no saved end, the default of now leaves zero or fewer seconds, so Load treats the period as
// over and starts one at once.
std::string ThemeAndPractiseData::Theme_time() { return Store().Get(themeTimeKey, TimeText(Now())); }
void ThemeAndPractiseData::Theme_time(const std::string& text) { Store().Set(themeTimeKey, text); }
std::string ThemeAndPractiseData::Practise_time() { return Store().Get(practiseTimeKey, TimeText(Now())); }
void ThemeAndPractiseData::Practise_time(const std::string& text) { Store().Set(practiseTimeKey, text); }

void ThemeAndPractiseData::Theme_remainingTime(int seconds) {
    // The saved end and the running count are set together, so the ticker and a later sync work
    // from the same period.
    Theme_time(TimeText(Now() + std::chrono::seconds(seconds)));
    themeRemaining = seconds;
}

void ThemeAndPractiseData::Practise_remainingTime(int seconds) {
    Practise_time(TimeText(Now() + std::chrono::seconds(seconds)));
    practiseRemaining = seconds;
}

int ThemeAndPractiseData::ThemeId() { return Store().Get(themeIdKey, GlobalInt("theme_match")); }
void ThemeAndPractiseData::ThemeId(int id) { Store().Set(themeIdKey, id); }

std::vector<int> ThemeAndPractiseData::PractiseId() { return Store().Get(practiseIdListKey, std::vector<int>{}); }
void ThemeAndPractiseData::PractiseId(const std::vector<int>& ids) { Store().Set(practiseIdListKey, ids); }

bool ThemeAndPractiseData::IsTouchThemeBtn() { return Store().Get("ThemeAndPractiseData_IsTouchThemeBtnStr", false); }
void ThemeAndPractiseData::IsTouchThemeBtn(bool touched) {
    Store().Set("ThemeAndPractiseData_IsTouchThemeBtnStr", touched);
}
bool ThemeAndPractiseData::IsTouchPracticeBtn() {
    return Store().Get("ThemeAndPractiseData_IsTouchPracticeBtnStr", false);
}
void ThemeAndPractiseData::IsTouchPracticeBtn(bool touched) {
    Store().Set("ThemeAndPractiseData_IsTouchPracticeBtnStr", touched);
}

// ---- time ----

std::string ThemeAndPractiseData::TimeText(TimePoint time) {
    // Flooring first fixes the rounding, since to_time_t alone may round or truncate fractions of
    // a second.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::optional<ThemeAndPractiseData::TimePoint> ThemeAndPractiseData::ParseTime(const std::string& text) {
    auto parsed = services::ParseIso8601(text);
    if (!parsed) return std::nullopt;
    return services::OnSystemClock(*parsed);
}

int ThemeAndPractiseData::RemainingTime(std::int64_t d, int hours) {
    // The period must be above zero, because an overdue end is reduced modulo it. With 24 hours
    // (86400 s), d = 100 gives 100, d = -100 gives 86300, d = -90000 gives 86400 - 3600 = 82800,
    // and d = 0 or -86400 gives a full 86400. An overdue end thus yields from 1 second up to one
    // whole period.
    const std::int64_t period = static_cast<std::int64_t>(hours) * 3600;
    // A running period returns its true distance, even if longer than the period, capped at what
    // an int can hold.
    if (d > 0) return static_cast<int>(std::min<std::int64_t>(d, std::numeric_limits<int>::max()));
    if (d + period > 0) return static_cast<int>(d + period);
    return static_cast<int>(period - (-d) % period);
}

std::int64_t ThemeAndPractiseData::SecondsUntil(const std::string& endText) {
    // The clock is read once, so an unreadable end replaced by now gives exactly 0.
    const TimePoint now = Now();
    std::optional<TimePoint> end = ParseTime(endText);
    if (!end) {
        // Nothing to keep the grid of: the period counts as over and starts again from now.
        engine::Log::Warning("ThemeAndPractiseData: unreadable end time \"" + endText + "\"");
        end = now;
    }
    // An end 0.4 s ahead is cut to 0, which the callers already treat as over.
    return std::chrono::duration_cast<std::chrono::seconds>(*end - now).count();
}

// ---- life ----

void ThemeAndPractiseData::Load() {
    Zel::TableManager& tables = Zel::TableManager::Instance();
    tables.LoadTable("Table/rank_reward", rankRewards);
    tables.LoadTable("Table/theme_match", ThemeData);
    const Zel::CommonData& data = Zel::CommonData::Instance();
    // The checks come before any saved value is written, so a table that fails them leaves the
    // save as it was.
    ContestTableChecks::ThrowFirst(ContestTableChecks::League(rankRewards, data));
    ContestTableChecks::ThrowFirst(ContestTableChecks::ThemeBanners(ThemeData, data));
    ContestTableChecks::ThrowFirst(ContestTableChecks::Outfits(data));

    const int themeHours = GlobalInt("ranking_refreshtime");
    const int practiseHours = GlobalInt("practice_refreshtime");
    const std::int64_t themeD = SecondsUntil(Theme_time());
    const std::int64_t practiseD = SecondsUntil(Practise_time());
    // Both flags must be known before the league and the practice scenes are built below, since
    // those steps decide by them whether to draw or to load.
    themeExpired = themeD <= 0;
    practiseExpired = practiseD <= 0;
    themeRemaining = RemainingTime(themeD, themeHours);
    practiseRemaining = RemainingTime(practiseD, practiseHours);
    // A running period keeps its saved end untouched. Only a finished one gets a new end, at the
    // next point of its old grid.
    if (themeExpired) Theme_remainingTime(themeRemaining);
    if (practiseExpired) Practise_remainingTime(practiseRemaining);

    RebuildLeaderboard();
    PickPractiseScenes();
    practiceRewardCountCache = PracticeGetRewardCount();

    // Listening starts once the data is complete, so no tick can reach a half-loaded holder.
    onSecond_ = EventCenter::AddListener<Zel::EventType::UpdateEverySecond>(this, &ThemeAndPractiseData::OnSecond);
    onAppBack_ = EventCenter::AddListener<Zel::FrameEventType::OnAppBack>(this, &ThemeAndPractiseData::OnAppBack);
    listening_ = true;
    RefreshRed();
    // The flags are lowered only after RefreshRed has read them. Left raised, they would make a
    // later refresh announce the same period again.
    themeExpired = false;
    practiseExpired = false;
}

void ThemeAndPractiseData::Remove() {
    // Makes a second call harmless, and lets the destructor run after a load that failed before
    // the listeners were connected.
    if (!listening_) return;
    listening_ = false;
    onSecond_.Disconnect();
    onAppBack_.Disconnect();
}

void ThemeAndPractiseData::OnSecond() {
    --themeRemaining;
    --practiseRemaining;
    // A period that runs out while the ticker is going is followed by a full one counted from now:
    // 24 hours gives 86400 seconds. The grid calculation is needed only when time passed without
    // ticks.
    if (themeRemaining <= 0) RenewTheme(GlobalInt("ranking_refreshtime") * 3600);
    if (practiseRemaining <= 0) RenewPractise(GlobalInt("practice_refreshtime") * 3600);
}

void ThemeAndPractiseData::OnAppBack(float) {
    SyncTheme();
    SyncPractise();
}

void ThemeAndPractiseData::SyncTheme() {
    // Works from the saved end, not from the counter. If a 24-hour period ended two hours ago, d
    // is -7200 and the renewed period gets the remaining 22 hours, 79200 seconds.
    const std::int64_t d = SecondsUntil(Theme_time());
    const int remaining = RemainingTime(d, GlobalInt("ranking_refreshtime"));
    if (d <= 0)
        RenewTheme(remaining);
    else
        themeRemaining = remaining;
}

void ThemeAndPractiseData::SyncPractise() {
    const std::int64_t d = SecondsUntil(Practise_time());
    const int remaining = RemainingTime(d, GlobalInt("practice_refreshtime"));
    if (d <= 0)
        RenewPractise(remaining);
    else
        practiseRemaining = remaining;
}

void ThemeAndPractiseData::RenewTheme(int remaining) {
    // Only the theme flag is raised around the rebuild, so this renewal sets no badge for a new
    // practice period.
    Theme_remainingTime(remaining);
    themeExpired = true;
    RebuildLeaderboard();
    RefreshRed();
    themeExpired = false;
}

void ThemeAndPractiseData::RenewPractise(int remaining) {
    // The flag must be up before PickPractiseScenes, which otherwise reloads the saved picks
    // instead of drawing new ones.
    Practise_remainingTime(remaining);
    practiseExpired = true;
    PickPractiseScenes();
    RefreshRed();
    practiseExpired = false;
}

// ---- the league ----

void ThemeAndPractiseData::RebuildLeaderboard() {
    services::savefile::SaveFile& store = Store();
    std::vector<RankingNPCData> saved = store.Get(npcDataListKey, std::vector<RankingNPCData>{});
    // Rows are drawn for a new period and also when the save holds none. In the second case the
    // player's row and the theme ID are still read from the save, because the block at the end
    // looks at the flag alone.
    if (saved.empty() || themeExpired) {
        NPCDataList.clear();
        const Zel::CommonData& data = Zel::CommonData::Instance();
        // A working list of name IDs that shrinks as names are handed out.
        std::vector<int> names = data.dic_PlayerNameData.Keys();

        for (int slot = 0; slot < kLeagueSize; ++slot) {
            for (const auto& [id, bracket] : rankRewards) {
                // A bracket includes its first bound and excludes its second: 0 and 10 cover slots
                // 0 to 9. The first bracket that matches supplies the row, and a slot outside all
                // brackets gets none.
                if (bracket.ranking[0] <= slot && slot < bracket.ranking[1]) {
                    RankingNPCData row;
                    row.rankingScore = Draw(bracket.rankingScore[0], bracket.rankingScore[1]);
                    row.diamond = bracket.Diamond;
                    NPCDataList.push_back(row);
                    break;
                }
            }
        }
        // Descending by score; equal scores keep the order they were drawn in, as a bubble
        // sort that never swaps equals would leave them.
        std::stable_sort(NPCDataList.begin(), NPCDataList.end(), [](const RankingNPCData& a, const RankingNPCData& b) {
            return a.rankingScore > b.rankingScore;
        });

        const std::vector<int> heads = data.dic_HeadImgSelectData.Keys();
        const int headCount = static_cast<int>(heads.size());
        for (int slot = 0; slot < static_cast<int>(NPCDataList.size()); ++slot) {
            RankingNPCData& row = NPCDataList[static_cast<std::size_t>(slot)];
            // IDs and ranks are given after sorting, so both equal the row's index, which is the
            // slot UpdatePlayerRanking looks up.
            row.id = slot;
            row.headId = heads[static_cast<std::size_t>(Draw(0, headCount))];
            // Each name drawn is removed below, so no two rows get the same name ID; there must be
            // at least as many names as rows. Heads are drawn with repetition and need only one
            // entry.
            const auto k = static_cast<std::size_t>(Draw(0, static_cast<int>(names.size())));
            row.nameId = names[k];
            row.rankIndex = slot;
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(k));
        }
        store.Set(npcDataListKey, NPCDataList);
    } else {
        NPCDataList = std::move(saved);
    }

    if (themeExpired) {
        // A new period puts the player in the last slot, 499, with no score and no diamonds.
        playerRankingData.id = kLeagueSize - 1;
        playerRankingData.headId = PlayerPrefsData::CurrentHeadImg();
        playerRankingData.rankIndex = kLeagueSize - 1;
        playerRankingData.rankingScore = 0;
        playerRankingData.diamond = 0;
        store.Set(playerRankingDataKey, playerRankingData);
        // Saves the configured theme for this period, so ThemeId keeps returning it until the next
        // reset even if the setting changes.
        ThemeId(GlobalInt("theme_match"));
    } else {
        playerRankingData = store.Get(playerRankingDataKey, RankingNPCData{});
    }
}

void ThemeAndPractiseData::UpdatePlayerRanking(int slot) {
    // at() throws for a slot outside the league before anything of the player's row has changed.
    const RankingNPCData& row = NPCDataList.at(static_cast<std::size_t>(slot));
    playerRankingData.id = slot;
    playerRankingData.headId = PlayerPrefsData::CurrentHeadImg();
    playerRankingData.rankIndex = slot;
    playerRankingData.rankingScore = row.rankingScore;
    playerRankingData.diamond = row.diamond;
    Store().Set(playerRankingDataKey, playerRankingData);
    RedPointManager& red = RedPointManager::Instance();
    red.SetPointCount(red.Theme_ranking(), 1);
}

// ---- practice ----

void ThemeAndPractiseData::CollectPractiseCandidates() {
    practiseCandidates.clear();
    for (const auto& [id, row] : Zel::CommonData::Instance().dic_ThemeData)
        if (IsPractiseTheme(row)) practiseCandidates.push_back(id);
}

void ThemeAndPractiseData::RushLock() {
    // Refreshes which practice themes are open without touching the current picks. A theme whose
    // unlock value equals the trophy count is open.
    haveSceneIDList.clear();
    const int trophies = PlayerPrefsData::TrophyCount();
    for (const auto& [id, row] : Zel::CommonData::Instance().dic_ThemeData)
        if (row.unlock <= trophies && IsPractiseTheme(row)) haveSceneIDList.push_back(id);
}

void ThemeAndPractiseData::PickPractiseScenes() {
    CollectPractiseCandidates();
    RushLock();
    // Within a running period the saved picks are reused, so a restart shows the same themes.
    if (!practiseExpired) {
        practiseId = PractiseId();
        return;
    }
    practiseId.clear();
    // Picks without repetition by removing each one drawn, so at least three candidates are
    // needed. Five candidates give index ranges 0 to 4, 0 to 3 and 0 to 2.
    for (int pick = 0; pick < kPracticeThemes; ++pick) {
        const auto k = static_cast<std::size_t>(Draw(0, static_cast<int>(practiseCandidates.size())));
        practiseId.push_back(practiseCandidates[k]);
        practiseCandidates.erase(practiseCandidates.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // The draw ignores trophies, so all three picks may be locked. In that case one of them is
    // swapped for an open theme, to leave the player something to play.
    const bool anyOpen =
        std::any_of(practiseId.begin(), practiseId.end(), [this](int id) { return Contains(haveSceneIDList, id); });
    if (!anyOpen) {
        // The other picks are all locked, so the open theme never repeats one of them.
        const auto at = static_cast<std::size_t>(Draw(0, kPracticeThemes));
        // Needs at least one open theme, since an empty list has no valid index.
        const auto u = static_cast<std::size_t>(Draw(0, static_cast<int>(haveSceneIDList.size())));
        practiseId[at] = haveSceneIDList[u];
    }
    PractiseId(practiseId);
}

// ---- badges ----

void ThemeAndPractiseData::RefreshRed() {
    RedPointManager& red = RedPointManager::Instance();
    const int trophies = PlayerPrefsData::TrophyCount();
    // This method only sets badges and clears none; with both flags down and both buttons used it
    // changes nothing.
    if (themeExpired) red.SetPointCount(red.Theme_refesh(), 1);
    if (practiseExpired) red.SetPointCount(red.Practise_refesh(), 1);
    // Reaching the threshold exactly is enough. The touched flag is saved, so once the button has
    // been used this badge is not set again after a restart.
    if (trophies >= GlobalInt("event_unlock") && !IsTouchThemeBtn()) red.SetPointCount(red.Theme_unlock(), 1);
    if (trophies >= GlobalInt("practice_unlock") && !IsTouchPracticeBtn()) red.SetPointCount(red.Practise_unlock(), 1);
}
