/*
 * Turns game actions into named events and user properties, and passes ad scenarios to the
 * mediation service. Values that depend on the game's state are read from GameManager at the
 * moment of the call, each with a fallback for when it is gone. Event names and keys are what the
 * analytics side files its data under, so renaming one separates new data from what was collected
 * before.
 */
#include "game/AnalyticsMgr.h"

#include <chrono>
#include <optional>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "framework/GameData.h"
#include "framework/MordaData.h"
#include "game/AdsSettings.h"
#include "game/EventAnalyticsSDK.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"
#include "services/IsoTime.h"
#include "services/ads/MediationService.h"
#include "services/analytics/ProductAnalytics.h"

using Params = Zel::EventAnalyticsSDK::Params;

namespace {

Zel::EventAnalyticsSDK& Sdk() { return Zel::EventAnalyticsSDK::Instance(); }

void Track(const std::string& name, Params params) { Sdk().EventTrack(name, params); }

// Fractions are cut, not rounded: 59.9 seconds counts as 59.
int SecondsSinceStart() { return static_cast<int>(engine::Time::Get().realTime()); }

// Null stands for a value outside the four types, and RwdimpByScene then sends nothing. With no
// default label, a compiler can warn when a new type lacks a case.
const char* SceneMode(DressSceneType type) {
    switch (type) {
        case DressSceneType::MainLine: return "home";
        case DressSceneType::Theme: return "event";
        case DressSceneType::Practise: return "practice";
        case DressSceneType::FromFaceSpa: return "studio";
    }
    return nullptr;
}

// The run's game state; null only while the app is quitting.
GameManager* Game() { return GameManager::Instance(); }

// The MainLine fallback makes ModelEnterTime and ModelTrackTime do nothing without a game, as they
// act on Theme and Practise only.
DressSceneType SceneType() { return Game() ? Game()->dressSceneType : DressSceneType::MainLine; }

void RwdimpByScene(int state) {
    GameManager* game = Game();
    if (!game) return;
    const char* mode = SceneMode(game->dressSceneType);
    if (!mode) return;
    AnalyticsMgr::Instance().Rwdimp(state, mode);
    // The second event repeats the state of the first: a shown video in a main-line visit with
    // _betExtraAds sends "home" and then "extrerwd", both with state 1.
    if (game->dressSceneType == DressSceneType::MainLine && game->_betExtraAds)
        AnalyticsMgr::Instance().Rwdimp(state, "extrerwd");
}

// Whole days from `from` to `to`, truncated toward zero; nothing when either is unreadable.
std::optional<int> WholeDays(const std::string& from, const std::string& to) {
    auto a = services::ParseIso8601(from);
    auto b = services::ParseIso8601(to);
    if (!a || !b) return std::nullopt;
    // Cut to whole hours first and then to days: 47 hours 59 minutes becomes 47 and then 1, while
    // 30 hours backwards becomes -1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(*b - *a).count() / 24);
}

}  // namespace

void AnalyticsMgr::Adimp(int state, const std::string& mode) {
    Track("adimp", {{"adim_state", state}, {"adim_mode", mode}});
}

void AnalyticsMgr::Rwdimp(int state, const std::string& mode) {
    Track("rwdimp", {{"rwdimp_state", state}, {"rwdimp_mode", mode}});
}

// Both entry points share one path and differ in the state alone: 1 for a video that is shown, 0
// for one that was not ready.
void AnalyticsMgr::PlayRewardOnShow() { RwdimpByScene(1); }
void AnalyticsMgr::PlayReadyFail() { RwdimpByScene(0); }

void AnalyticsMgr::EnterTime() { Track("entertime", {{"time", SecondsSinceStart()}}); }

void AnalyticsMgr::GuideStep(int step) {
    // The flag is stored after the event is handed over, whether or not the wrapper lets it
    // through, so a step held back there is not tried again.
    if (PlayerPrefsData::GuideStepFlag(step)) return;
    Track("guide", {{"step", step}});
    PlayerPrefsData::SetGuideStepFlag(step);
}

void AnalyticsMgr::StartMatch() {
    // A match begun while the guide flag holds is left out, which keeps guided play out of this
    // count.
    if (PlayerPrefsData::IsGuide()) return;
    Sdk().EventTrack("startmatch");
}

// Topic 0 is sent when there is no game to ask.
void AnalyticsMgr::StartGame() { Track("startgame", {{"topicid", Game() ? Game()->themeID : 0}}); }

void AnalyticsMgr::UnLockItem(int itemId, const std::string& unlockType, const std::string& unlockMode) {
    Track("unlockitem", {{"itemid", itemId}, {"unlock_type", unlockType}, {"unlock_mode", unlockMode}});
}

void AnalyticsMgr::MakeUpOrDressUpButton(const std::string& button) { Track("makeupbutton", {{"button", button}}); }

void AnalyticsMgr::ToPreview() { Sdk().EventTrack("review"); }

void AnalyticsMgr::ClickFinish(const std::vector<int>& finishId, const std::vector<BigEquipType>& typeId, int time,
                               float dressTime, float mupTime) {
    // Starting from an explicit array keeps "typeid" a list even when typeId is empty. The types
    // go out by name, so reordering the enum's values does not change the meaning of reported
    // data.
    Params types = Params::array();
    for (BigEquipType type : typeId) types.push_back(std::string(EnumName(type)));
    Track(
        "clickfinish",
        {{"finishid", finishId}, {"typeid", types}, {"time", time}, {"dress_time", dressTime}, {"mup_time", mupTime}});
}

void AnalyticsMgr::Result(int result) { Track("result", {{"result", result}}); }
void AnalyticsMgr::SaveImage() { Sdk().EventTrack("save"); }
void AnalyticsMgr::ShareImage() { Sdk().EventTrack("share"); }
void AnalyticsMgr::ChangeHead(int headId) { Track("head", {{"headid", headId}}); }

void AnalyticsMgr::PurchaseSuccess(const std::string& productName) {
    Track("google_purchase", {{"product_name", productName}});
}

void AnalyticsMgr::DoubleRewardCurrency(const std::string& mode) { Track("rwddouble", {{"rwddouble_mode", mode}}); }

void AnalyticsMgr::CunsumeDiamond(const std::string& location, int value) {
    Track("cunsume_gems", {{"gems_cunsume_location", location}, {"gems_cunsume_value", value}});
}

void AnalyticsMgr::CunsumeGold(const std::string& location, int value) {
    Track("cunsume_gold", {{"gold_cunsume_location", location}, {"gold_cunsume_value", value}});
}

void AnalyticsMgr::GetDiamond(const std::string& location, int value) {
    Track("get_gems", {{"gems_get_location", location}, {"gems_get_value", value}});
}

void AnalyticsMgr::GetGold(const std::string& location, int value) {
    Track("get_gold", {{"gold_get_location", location}, {"gold_get_value", value}});
}

void AnalyticsMgr::StoryChapter(int storyTime, int chapterId) {
    Track("story", {{"story_time", storyTime}, {"chapterid", chapterId}});
}

void AnalyticsMgr::Studio(int studioTime) { Track("studio", {{"studio_time", studioTime}}); }
void AnalyticsMgr::ClickPhone() { Sdk().EventTrack("poststart"); }
void AnalyticsMgr::EnterStory() { Sdk().EventTrack("storystart"); }
void AnalyticsMgr::EnterStudio() { Sdk().EventTrack("studiostart"); }
void AnalyticsMgr::EnterEvent() { Sdk().EventTrack("eventstart"); }
void AnalyticsMgr::EnterPractice() { Sdk().EventTrack("practicestart"); }
void AnalyticsMgr::EnterShop() { Sdk().EventTrack("shop"); }
void AnalyticsMgr::BetStep(const std::string& step) { Track("clickextrerwd", {{"step", step}}); }
void AnalyticsMgr::BetAdsRewardRate(int count) { Track("extrerwd", {{"getextre", count}}); }
void AnalyticsMgr::BetWarningCloseButton() { Sdk().EventTrack("betwarningclose"); }

// Timed events bypass the wrapper and its gate.
void AnalyticsMgr::TimeEventPost(bool start) {
    auto& service = Zel::EventAnalyticsSDK::Service();
    if (start)
        service.TimeEvent("vorla_postexit");
    else
        service.Track("vorla_postexit");
}

void AnalyticsMgr::ModelEnterTime() {
    // The scene type is read here and again in ModelTrackTime. It must stay the same between the
    // two calls for the exit event to match the timer started here; other scene types are not
    // timed.
    const DressSceneType type = SceneType();
    if (type == DressSceneType::Theme) Zel::EventAnalyticsSDK::Service().TimeEvent("vorla_eventexit");
    if (type == DressSceneType::Practise) Zel::EventAnalyticsSDK::Service().TimeEvent("vorla_practiceexit");
}

void AnalyticsMgr::ModelTrackTime() {
    const DressSceneType type = SceneType();
    if (type == DressSceneType::Theme) Zel::EventAnalyticsSDK::Service().Track("vorla_eventexit");
    if (type == DressSceneType::Practise) Zel::EventAnalyticsSDK::Service().Track("vorla_practiceexit");
}

// Adds 1 per call, so it belongs at a point reached once for each opening of the game.
void AnalyticsMgr::UserPropertyOpenGameCount() { Sdk().SetProperty("vorla_totalopencount", 1, Zel::PropertyType::Add); }

void AnalyticsMgr::UserProoerty() {
    using Zel::PropertyType;
    auto& sdk = Sdk();
    auto& data = Zel::GameData::Instance();
    GameManager* game = Game();
    // Both ad counts are running totals, so they replace the old value; adding them would count
    // earlier ads again. With 5 ads reported before and 7 now, the property has to end at 7, not
    // 12.
    sdk.SetProperty("vorla_rwdad", data.StimulateAdsNum(), PropertyType::Replace);
    sdk.SetProperty("vorla_intad", data.IntsertAdsNum(), PropertyType::Replace);
    // Each report adds the whole time since start-up: the analytics side counts it that way.
    sdk.SetProperty("vorla_totaltime", SecondsSinceStart(), PropertyType::Add);
    sdk.SetProperty("vorla_trophy", PlayerPrefsData::TrophyCount(), PropertyType::Replace);
    // The panel is sent by name, with homepanel standing in when the game is gone.
    sdk.SetProperty("vorla_exitpanel", std::string(EnumName(game ? game->exitpanel : ExitPanelType::homepanel)),
                    PropertyType::Replace);
    // The time is read only once every main-line level is complete, so an unfinished game does not
    // use up a property that is set once.
    if (PlayerPrefsData::IsCompleteAllLevel_MainLine())
        sdk.SetProperty("vorla_completealllevel", PlayerPrefsData::GetCompleteAllLevelTime(), PropertyType::Once);
    if (PlayerPrefsData::IsUnLockAllGameModel()) {
        const std::string unlocked = PlayerPrefsData::UnLockAllGameModelUseTime();
        const std::string firstStart =
            Zel::MordaData::Instance().GetString("FirstStartGameTime", PlayerPrefsData::NowText());
        // First start and unlock 71 hours apart give 2 days. When either text cannot be parsed,
        // this property alone is left out and the next one is still sent.
        if (auto days = WholeDays(firstStart, unlocked))
            sdk.SetProperty("vorla_unlockallfunction", *days, PropertyType::Once);
    }
    // Sent as the text "1" or "0"; the null check comes first, so a missing game reports "0"
    // without being asked.
    sdk.SetProperty("vorla_abkeya", game && game->_BetAB() ? "1" : "0", PropertyType::Once);
}

// The unit id is read at each call, so ids handed to AdsSettings::Set later apply from the next
// scenario. The scenario's name is the enum name, which ties the names in the header to what is
// reported.
void AnalyticsMgr::RewardedVideoEntryAdScenario(RewardScene scene) {
    engine::App::Current().Service<services::ads::MediationService>().EnterAdScenario(
        Zel::AdsSettings::Instance().rewardedUnit, std::string(EnumName(scene)));
}

void AnalyticsMgr::InterstitialEntryAdScenario(InsertScene scene) {
    engine::App::Current().Service<services::ads::MediationService>().EnterAdScenario(
        Zel::AdsSettings::Instance().interstitialUnit, std::string(EnumName(scene)));
}
