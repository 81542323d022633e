/*
 * Gives each saved preference a typed reader and writer over one shared store. The small helpers
 * at the top pass keys and defaults to that store; the members add what a plain value lacks:
 * clamping, event broadcasts, composed keys and one-time flags. A setter that broadcasts stores
 * first, so a listener that reads the value back gets the new one. The keys are the save format: a
 * renamed key reads as its default for players who already have a value under the old one.
 */
#include "game/PlayerPrefsData.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/AudioSetting.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/MordaData.h"
#include "game/GameConst.h"
#include "records/GameEventType.h"

namespace {

Zel::MordaData& Prefs() { return Zel::SingleTon<Zel::MordaData>::Instance(); }

bool GetBool(const std::string& key, bool defaultValue) { return Prefs().GetBool(key, defaultValue); }
void SetBool(const std::string& key, bool value) { Prefs().SetBool(key, value); }
int GetInt(const std::string& key, int defaultValue) { return Prefs().GetInt(key, defaultValue); }
void SetInt(const std::string& key, int value) { Prefs().SetInt(key, value); }

// The global table's default profile picture; without a usable one, the first picture of the
// profile table, said in the log. Only a game with neither has no picture to show.
int DefaultHeadImg() {
    auto& common = Zel::SingleTon<Zel::CommonData>::Instance();
    if (const auto* row = common.GlobalTable.Find("profile")) {
        const std::string& text = row->paraml;
        int id = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text has to be a number: "12" is taken, while "12a" stops before the end and "
        // 12" fails at once, since from_chars skips no spaces. Both then fall through to the
        // profile table.
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return id;
    }
    if (common.dic_HeadImgSelectData.empty())
        throw std::runtime_error(
            "no profile picture: the global value \"profile\" and Table/profile are both unusable");
    const int id = common.dic_HeadImgSelectData.begin()->first;
    engine::Log::Warning("global value \"profile\" is missing or not an int; the first picture of Table/profile (" +
                         std::to_string(id) + ") is the default");
    return id;
}

// The underscore between the numbers keeps pairs apart: story 1, chapter 11 gives "1_11" and story
// 11, chapter 1 gives "11_1"; without it both would end in "111".
std::string PairKey(const char* prefix, int story, int chapter) {
    return prefix + std::to_string(story) + "_" + std::to_string(chapter);
}

// Seconds of a local ISO 8601 date-time ("YYYY-MM-DDTHH:MM:SS") counted as if it were UTC, which
// is enough to subtract two of them; nothing when the text is not one.
std::optional<long long> ParseLocalSeconds(const std::string& text) {
    // Only `used` needs a start value: %n is not reached when the scan stops early, and the other
    // fields are read only after all six were converted.
    int year, month, day, hour, minute, second, used = 0;
    // %n stores how many characters were consumed and does not count towards the six. Comparing it
    // with the size refuses trailing text, and the length of 19 refuses unpadded fields such as
    // "2026-4-30T18:05:09".
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) !=
            6 ||
        used != static_cast<int>(text.size()) || text.size() != 19)
        return std::nullopt;
    using namespace std::chrono;
    // The calendar type checks the day against its month and year, so 2026-02-30 is refused by
    // ok() below.
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // Days since 1970 turned into seconds, plus the time of day: "1970-01-02T01:00:05" gives 86400
    // + 3600 + 5 = 90005. The day count is widened first, so the product is computed in 64 bits.
    return static_cast<long long>(sys_days(date).time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 +
           second;
}

}  // namespace

// Writes exactly the form ParseLocalSeconds accepts; the two must change together, or stored dates
// become unreadable. The text takes 19 characters and its terminator, well within the buffer.
std::string PlayerPrefsData::NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

bool PlayerPrefsData::Music() { return GetBool("MUSIC", true); }
void PlayerPrefsData::Music(bool on) {
    // Stored before the broadcast, so a listener that asks Music() gets the new value.
    SetBool("MUSIC", on);
    Zel::EventCenter::Broadcast(Zel::AudioSetting::MusicSetting, on);
}
bool PlayerPrefsData::Sound() { return GetBool("SOUND", true); }
void PlayerPrefsData::Sound(bool on) {
    SetBool("SOUND", on);
    Zel::EventCenter::Broadcast(Zel::AudioSetting::SoundSetting, on);
}

std::vector<int> PlayerPrefsData::GetHeadImgItem() { return Prefs().GetIntList("HeadImgUnLock"); }
void PlayerPrefsData::SetHeadImgItem(int id) {
    auto list = GetHeadImgItem();
    // The id goes to the store only when the list lacks it. The dress and make-up setters below
    // hand over their id without looking first.
    if (std::find(list.begin(), list.end(), id) == list.end()) Prefs().SetIntList("HeadImgUnLock", id);
}

int PlayerPrefsData::CurrentHeadImg() {
    // A saved picture needs no default, so the default is looked up only without one.
    if (Prefs().HasKey("CurrentHeadImg")) return GetInt("CurrentHeadImg", 0);
    return DefaultHeadImg();
}
void PlayerPrefsData::CurrentHeadImg(int id) {
    SetInt("CurrentHeadImg", id);
    Zel::EventCenter::Broadcast<GameEventType::SetCurrentHeadImg>();
}

int PlayerPrefsData::TrophyCount() { return GetInt("TrophyCount", 0); }
void PlayerPrefsData::TrophyCount(int count) {
    // Out-of-range counts are pulled to the nearest end, so -5 is stored as 0. The event goes out
    // on every call, even when the stored number stays the same.
    SetInt("TrophyCount", std::clamp(count, 0, GameConst::TrophyCountEnd));
    Zel::EventCenter::Broadcast<GameEventType::Trophy>();
}

std::vector<int> PlayerPrefsData::GetDressItemUnlock() { return Prefs().GetIntList("DressItemUnlock"); }
void PlayerPrefsData::SetDressItemUnLock(int id) { Prefs().SetIntList("DressItemUnlock", id); }
std::vector<int> PlayerPrefsData::GetMakeItemUnlock() { return Prefs().GetIntList("MakeItemUnlock"); }
void PlayerPrefsData::SetMakeItemUnLock(int id) { Prefs().SetIntList("MakeItemUnlock", id); }
std::vector<int> PlayerPrefsData::GetDressNeedTrophyItemUnLock() {
    return Prefs().GetIntList("DressNeedTrophyItemUnLock");
}
void PlayerPrefsData::SetDressNeedTrophyItemUnLock(int id) { Prefs().SetIntList("DressNeedTrophyItemUnLock", id); }
std::vector<int> PlayerPrefsData::GetMakeNeddTrophyItemUnLock() {
    return Prefs().GetIntList("MakeNeddTrophyItemUnLock");
}
void PlayerPrefsData::SetMakeNeddTrophyItemUnLock(int id) { Prefs().SetIntList("MakeNeddTrophyItemUnLock", id); }

// Counts from 1, so a new player is on play 1 before anything is stored.
int PlayerPrefsData::PlayCount() { return GetInt("PlayCount", 1); }
void PlayerPrefsData::PlayCount(int count) {
    SetInt("PlayCount", count);
    Zel::EventCenter::Broadcast<GameEventType::PlayCount>();
}
int PlayerPrefsData::GetRewardID() { return GetInt("RewardID", 1); }
// Despite its name, this overload stores the id.
void PlayerPrefsData::GetRewardID(int id) { SetInt("RewardID", id); }
bool PlayerPrefsData::HavedRate() { return GetBool("HavedRate", false); }
void PlayerPrefsData::HavedRate(bool value) { SetBool("HavedRate", value); }

bool PlayerPrefsData::IsGuide() { return GetBool("IsGuide", true); }
void PlayerPrefsData::IsGuide(bool value) { SetBool("IsGuide", value); }
bool PlayerPrefsData::IsGuideComplete() { return GetBool("IsGuideComplete", false); }
void PlayerPrefsData::IsGuideComplete(bool value) { SetBool("IsGuideComplete", value); }
// Each step has a key of its own, "GuideStepFlag3" for step 3. The setter can only raise a flag;
// no member here lowers it.
bool PlayerPrefsData::GuideStepFlag(int step) { return GetBool("GuideStepFlag" + std::to_string(step), false); }
void PlayerPrefsData::SetGuideStepFlag(int step) { SetBool("GuideStepFlag" + std::to_string(step), true); }
bool PlayerPrefsData::IsFirstPlayInsert() { return GetBool("IsFirstPlayInsert", true); }
void PlayerPrefsData::IsFirstPlayInsert(bool) { SetBool("IsFirstPlayInsert", false); }

// The name is joined straight to the prefix: "Hair" gives "RedMenuItemHair" here and
// "RedMenuItemClickHair" below. A name must not begin with "Click", or the two families would
// share a key.
bool PlayerPrefsData::GetRedMenuItem(const std::string& name) { return GetBool("RedMenuItem" + name, false); }
void PlayerPrefsData::SetRedMenuItem(const std::string& name, bool value) { SetBool("RedMenuItem" + name, value); }
bool PlayerPrefsData::GetRedMenuItemClick(const std::string& name) { return GetBool("RedMenuItemClick" + name, false); }
void PlayerPrefsData::SetRedMenuItemClick(const std::string& name, bool value) {
    SetBool("RedMenuItemClick" + name, value);
}

// True until AFChannel has recorded a channel; until then IsAFOrganic answers with its default,
// true.
bool PlayerPrefsData::AFFirstChannel() { return GetBool("AFFirstChannel", true); }
void PlayerPrefsData::AFFirstChannel(bool value) { SetBool("AFFirstChannel", value); }
bool PlayerPrefsData::IsAFOrganic() { return GetBool("IsAFOrganic", true); }
void PlayerPrefsData::IsAFOrganic(bool value) { SetBool("IsAFOrganic", value); }

bool PlayerPrefsData::StudioButtonClicked() { return GetBool("StudioButtonClicked", false); }
void PlayerPrefsData::StudioButtonClicked(bool) { SetBool("StudioButtonClicked", true); }
// This key has two underscores before "Completed", unlike the story key below. Evening it out
// would lose the flags players have already saved.
bool PlayerPrefsData::Guide_Studio_Completed() { return GetBool("Guide_Studio__Completed", false); }
void PlayerPrefsData::Guide_Studio_Completed(bool) { SetBool("Guide_Studio__Completed", true); }
bool PlayerPrefsData::StoryButtonClicked() { return GetBool("StoryButtonClicked", false); }
void PlayerPrefsData::StoryButtonClicked(bool) { SetBool("StoryButtonClicked", true); }
bool PlayerPrefsData::Guide_Story_Completed() { return GetBool("Guide_Story_Completed", false); }
void PlayerPrefsData::Guide_Story_Completed(bool) { SetBool("Guide_Story_Completed", true); }

// Story 1, chapter 2 is kept under "StoryChapterUnLock_1_2", and its completion under
// "ChapterComplete1_2". Unlocked and complete are separate flags, and setting one does not touch
// the other.
bool PlayerPrefsData::ChapterUnLockState(int story, int chapter) {
    return GetBool(PairKey("StoryChapterUnLock_", story, chapter), false);
}
void PlayerPrefsData::SetChapterUnlock(int story, int chapter) {
    SetBool(PairKey("StoryChapterUnLock_", story, chapter), true);
}
bool PlayerPrefsData::GetChapterComplete(int story, int chapter) {
    return GetBool(PairKey("ChapterComplete", story, chapter), false);
}
void PlayerPrefsData::SetChapterComplete(int story, int chapter) {
    SetBool(PairKey("ChapterComplete", story, chapter), true);
}
std::vector<int> PlayerPrefsData::GetPlotDressUnLockItem() { return Prefs().GetIntList("PlotDressUnLockItem"); }
void PlayerPrefsData::SetPlorDressUnLockItem(int id) { Prefs().SetIntList("PlotDressUnLockItem", id); }

// The four chapters share the default 90011, but each has its own key, so a choice in one leaves
// the others alone.
int PlayerPrefsData::Chapter1DressOnClothID() { return GetInt("Chapter1DressOnClothID", 90011); }
void PlayerPrefsData::Chapter1DressOnClothID(int id) { SetInt("Chapter1DressOnClothID", id); }
int PlayerPrefsData::Chapter2DressOnClothID() { return GetInt("Chapter2DressOnClothID", 90011); }
void PlayerPrefsData::Chapter2DressOnClothID(int id) { SetInt("Chapter2DressOnClothID", id); }
int PlayerPrefsData::Chapter3DressOnClothID() { return GetInt("Chapter3DressOnClothID", 90011); }
void PlayerPrefsData::Chapter3DressOnClothID(int id) { SetInt("Chapter3DressOnClothID", id); }
std::string PlayerPrefsData::Chapter3Name() { return Prefs().GetString("Chapter3Name", "Peter"); }
void PlayerPrefsData::Chapter3Name(const std::string& name) { Prefs().SetString("Chapter3Name", name); }
std::string PlayerPrefsData::Chapter3Img() { return Prefs().GetString("Chapter3Img", "Peter_normal"); }
void PlayerPrefsData::Chapter3Img(const std::string& img) { Prefs().SetString("Chapter3Img", img); }
int PlayerPrefsData::Chapter4DressOnClothID() { return GetInt("Chapter4DressOnClothID", 90011); }
void PlayerPrefsData::Chapter4DressOnClothID(int id) { SetInt("Chapter4DressOnClothID", id); }

void PlayerPrefsData::FirstStartGameTime() {
    // The flag reads as true while it is missing, so the first call passes and stores the date.
    // Every later call returns here, which keeps the first date from being overwritten.
    if (!GetBool("IsFirstStartGameTime", true)) return;
    SetBool("IsFirstStartGameTime", false);
    Prefs().SetString("FirstStartGameTime", NowText());
}

bool PlayerPrefsData::IsCompleteAllLevel_MainLine() { return GetBool("IsCompleteAllLevel_MainLine", false); }
void PlayerPrefsData::IsCompleteAllLevel_MainLine(bool) { SetBool("IsCompleteAllLevel_MainLine", true); }
void PlayerPrefsData::SetCompleteAllLevelTime() {
    // Has to run before IsCompleteAllLevel_MainLine(true): once that flag is stored, this does
    // nothing and the date would never be written. It does not set the flag itself, so repeated
    // calls before then replace the date.
    if (!IsCompleteAllLevel_MainLine()) Prefs().SetString("SetCompleteAllLevelTime", NowText());
}
int PlayerPrefsData::GetCompleteAllLevelTime() {
    // Without a stored completion the present moment stands in, so the result is the number of
    // days played so far. With neither date stored, both sides are taken as now and the answer is
    // normally 0.
    auto completed = ParseLocalSeconds(Prefs().GetString("SetCompleteAllLevelTime", NowText()));
    if (!completed) return 1;
    // An unreadable first start gets the same answer as an unreadable completion.
    auto firstStart = ParseLocalSeconds(Prefs().GetString("FirstStartGameTime", NowText()));
    if (!firstStart) return 1;
    // Whole days only, with the remainder cut off: from 2026-04-30T18:05:09 to 2026-05-02T18:05:08
    // is 172799 seconds, which gives 1. Both texts are local times, so a clock change between them
    // shifts the difference by that much.
    return static_cast<int>((*completed - *firstStart) / 86400);
}

bool PlayerPrefsData::IsUnLockAllGameModel() { return GetBool("UnLockAllGameModel", false); }
void PlayerPrefsData::IsUnLockAllGameModel(bool) { SetBool("UnLockAllGameModel", true); }
// Answers with the current time until a date is stored, so IsUnLockAllGameModel is what tells
// whether the date is real.
std::string PlayerPrefsData::UnLockAllGameModelUseTime() {
    return Prefs().GetString("UnLockAllGameModelUseTime", NowText());
}
void PlayerPrefsData::UnLockAllGameModelUseTime(const std::string& time) {
    Prefs().SetString("UnLockAllGameModelUseTime", time);
}
void PlayerPrefsData::GetTrophy252() {
    // A count of 251 returns here and 252 goes on. The flag stored at the end makes later calls
    // return too, so the date stays that of the first call that found enough trophies, even if the
    // count drops and rises again.
    if (TrophyCount() < 252 || IsUnLockAllGameModel()) return;
    UnLockAllGameModelUseTime(NowText());
    IsUnLockAllGameModel(true);
}

bool PlayerPrefsData::DeletedTrophy() { return GetBool("DeletedTrophy", false); }
void PlayerPrefsData::DeletedTrophy(bool) { SetBool("DeletedTrophy", true); }
int PlayerPrefsData::PlayerOpenGameCount() { return GetInt("PlayerOpenGameCount", 1); }
void PlayerPrefsData::PlayerOpenGameCount(int count) { SetInt("PlayerOpenGameCount", count); }

void PlayerPrefsData::AFChannel(bool organic) {
    // The first call wins: AFChannel(false) followed by AFChannel(true) leaves IsAFOrganic false.
    // The guard is lowered only after the channel has been stored.
    if (!AFFirstChannel()) return;
    IsAFOrganic(organic);
    AFFirstChannel(false);
}
