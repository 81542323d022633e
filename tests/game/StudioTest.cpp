/*
 * Checks the studio on two levels: rules called directly, such as the day's schedule, time texts,
 * reward thresholds, event keys and table rows, and the whole game driven by taps. The Studio
 * fixture gives each test its own storage folder and a clock that starts at a fixed noon and
 * advances with game time plus `skipped`. Launch writes the saved state, installs that clock,
 * builds the start scene and steps to the home screen. FaceSpaOver adds a shortcut that opens the
 * result screen with a chosen customer and score. Much of the state lives in singletons and
 * statics, so Forget drops it before each launch and after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/GameTypes.h"
#include "app/StartScene.h"
#include "dressup/DressPanel.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"
#include "facespa/FaceSpaOverPanel.h"
#include "facespa/FaceSpaPanel.h"
#include "facespa/FaceSpaStepType.h"
#include "facespa/StudioDataManager.h"
#include "facespa/StudioPlayerPanel.h"
#include "facespa/StudioPlayerScrollView.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LocalDataManager.h"
#include "framework/MordaData.h"
#include "framework/PanelController.h"
#include "framework/TableManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"
#include "framework/WidgetComponents.h"
#include "game/AdsController.h"
#include "game/GameManager.h"
#include "game/IAds.h"
#include "game/PlayerPrefsData.h"
#include "services/analytics/ProductAnalytics.h"
#include "support/GameRun.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// The schedule on its own: every case is a moment of a studio day.
const std::vector<int> kIds{1, 2, 3, 4};
// Minutes between releases, added up from the first completion: customer 2 comes after 30,
// customer 3 after 90 and customer 4 after 210 minutes.
const std::vector<int> kIntervals{30, 60, 120};
constexpr sys_seconds kNoon{sys_days{2026y / December / 30}.time_since_epoch() + hours(12)};
constexpr year_month_day kToday{2026y / December / 30};

// Builds an ordinary moment at noon, with the login on the same day and customer 1 finished the
// given number of seconds ago. The completion time is filled in even when `done` is empty, so the
// tests for unreadable or older values have to change the result.
StudioScheduleInput Moment(long long secondsSinceFirst, std::map<int, bool> done) {
    StudioScheduleInput in;
    in.now = kNoon;
    in.today = kToday;
    in.loginDay = kToday;
    in.firstComplete = kNoon - seconds(secondsSinceFirst);
    in.done = std::move(done);
    in.intervals = kIntervals;
    in.ids = kIds;
    return in;
}

TEST(StudioSchedule, ReleasesCustomersOnTheIntervalSumsAfterTheFirstIsDone) {
    struct Case {
        const char* what;
        StudioScheduleInput in;
        std::vector<int> shown;
        bool locked;
        int countdown;
        bool allDone;
        bool newDay;
    };
    // Takes the input by value, changes that copy and returns it, so a row can bend one field of
    // an ordinary moment inside the table.
    auto with = [](StudioScheduleInput in, auto change) {
        change(in);
        return in;
    };
    // The countdown is the next interval sum less the time since the first completion. After 10 s
    // it is 1800 - 10 = 1790. After 45 minutes customer 2 is out and customer 3 waits 5400 - 2700
    // = 2700. At exactly 30 minutes customer 2 already counts as released, and the wait is 5400 -
    // 1800 = 3600. Four hours lie beyond the last sum, 12600 s, so nothing is locked.
    const Case cases[] = {
        {"fresh install: the first customer alone", Moment(0, {}), {1}, false, 0, false, false},
        {"just after customer 1: the second locked", Moment(10, {{1, true}}), {2}, true, 1790, false, false},
        {"an interval of 0 releases with the one before",
         with(Moment(10, {{1, true}}),
              [](auto& in) {
                  // The sums become 0, 60 and 180 minutes: customer 2 is free at once, and
                  // customer 3 is the locked card with 3600 - 10 = 3590 s to go.
                  in.intervals = {0, 60, 120};
              }),
         {2, 3},
         true,
         3590,
         false,
         false},
        {"mid-countdown: the second released, the third locked",
         Moment(45 * 60, {{1, true}}),
         {2, 3},
         true,
         2700,
         false,
         false},
        {"done customers leave the carousel", Moment(45 * 60, {{1, true}, {2, true}}), {3}, true, 2700, false, false},
        {"exactly on a sum counts as released", Moment(30 * 60, {{1, true}}), {2, 3}, true, 3600, false, false},
        {"every interval passed: all undone choosable",
         Moment(4 * 3600, {{1, true}, {3, true}}),
         {2, 4},
         false,
         0,
         false,
         false},
        {"all done: the last customer's card",
         Moment(4 * 3600, {{1, true}, {2, true}, {3, true}, {4, true}}),
         {4},
         false,
         0,
         true,
         false},
        {"a new day: flags cleared, the first alone",
         with(Moment(4 * 3600, {{1, true}, {2, true}}), [](auto& in) { in.loginDay = 2026y / December / 29; }),
         {1},
         false,
         0,
         false,
         true},
        {"the same day-number a month later is a new day",
         with(Moment(4 * 3600, {{1, true}}), [](auto& in) { in.loginDay = 2026y / November / 30; }),
         {1},
         false,
         0,
         false,
         true},
        {"an unreadable login time is a new day",
         with(Moment(4 * 3600, {{1, true}}), [](auto& in) { in.loginDay.reset(); }),
         {1},
         false,
         0,
         false,
         true},
        {"an unreadable first completion is a new day",
         with(Moment(4 * 3600, {{1, true}}), [](auto& in) { in.firstComplete.reset(); }),
         {1},
         false,
         0,
         false,
         true},
        {"more intervals than customers: only the customers that exist",
         with(Moment(10 * 60, {{1, true}}),
              [](auto& in) {
                  // The first three sums, 1, 2 and 3 minutes, have passed after 10 minutes and
                  // release customers 2 to 4. The intervals 600 and 5 have no customer left, so
                  // they must produce neither a locked card nor a countdown.
                  in.intervals = {1, 1, 1, 600, 5};
              }),
         {2, 3, 4},
         false,
         0,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The schedule is computed from the input alone, so these cases need no app, no open panel
        // and no saved data.
        const StudioSchedule s = StudioPlayerPanel::BuildSchedule(c.in);
        EXPECT_EQ(s.shown, c.shown);
        EXPECT_EQ(s.lastLocked, c.locked);
        // The countdown has a meaning only while the last card is locked; otherwise its value is
        // left unchecked.
        if (c.locked) {
            EXPECT_EQ(s.countdownSeconds, c.countdown);
        }
        EXPECT_EQ(s.allDone, c.allDone);
        EXPECT_EQ(s.newDay, c.newDay);
    }
}

TEST(StudioSchedule, CountdownShowsHoursMinutesSecondsWithTheHoursWrappingAtADay) {
    // The hours are taken modulo 24: 25 hours show as 01:00:00, and 49 hours and 5 seconds as
    // 01:00:05. A negative rest, as when the release is already past, shows as zero.
    const std::pair<long long, const char*> cases[] = {
        {0, "00:00:00"},         {59, "00:00:59"},
        {3661, "01:01:01"},      {24 * 3600 - 1, "23:59:59"},
        {25 * 3600, "01:00:00"}, {49 * 3600 + 5, "01:00:05"},
        {-3, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(StudioPlayerPanel::CountdownText(seconds), text) << seconds;
}

TEST(StudioSchedule, SavedTimesAreLocalIso8601ThatReadBackToTheSameMoment) {
    // The odd 7 seconds show that the text keeps full seconds and does not round to the minute.
    const sys_seconds t = kNoon + seconds(7);
    const std::string text = StudioPlayerPanel::TimeText(t);
    // The length does not depend on the zone: 19 characters for date and time plus 6 for the
    // offset, which is written as digits even for UTC.
    ASSERT_EQ(text.size(), 25u) << text;  // "2026-12-30T12:00:07+00:00" in any zone
    EXPECT_EQ(StudioPlayerPanel::ParseTime(text), t);
    // Text in another layout and empty text both give no value instead of throwing; the schedule
    // then treats the missing time as a new day.
    EXPECT_EQ(StudioPlayerPanel::ParseTime("30.12.2026 12:00"), std::nullopt);
    EXPECT_EQ(StudioPlayerPanel::ParseTime(""), std::nullopt);
}

TEST(FaceSpaResult, RewardIndexFollowsTheSecondAndThirdThresholds) {
    // The first threshold has no effect on the index: 40 and 0 both give 0. Reaching 60 gives 1
    // and reaching 85 gives 2, with the threshold itself included, so 59 and 84 still belong to
    // the lower reward.
    const std::vector<int> thresholds{40, 60, 85};
    const std::pair<int, int> cases[] = {{100, 2}, {85, 2}, {84, 1}, {60, 1}, {59, 0}, {40, 0}, {0, 0}};
    for (const auto& [score, index] : cases) EXPECT_EQ(FaceSpaOverPanel::PickRewardIndex(score, thresholds), index);
}

TEST(FaceSpaEvents, KeysCarryTheirDeclaredArgumentsOnTheBus) {
    struct Listener : engine::Object {
        std::vector<int> heard;
        void OnBuFen(int n) { heard.push_back(n); }
    } listener;
    auto connection = Zel::EventCenter::AddListener<FaceSpaStepType::BuFen>(&listener, &Listener::OnBuFen);
    bool began = false;
    engine::LayoutRect* rect = nullptr;
    // The lambda writes into the locals `began` and `rect` by reference, so they have to outlive
    // the broadcasts below.
    auto drag = Zel::EventCenter::AddListener<FaceSpaStepType::Acne_BeginDrag>(
        &listener, [&](bool b, engine::LayoutRect* r) { began = b, rect = r; });
    Zel::EventCenter::Broadcast<FaceSpaStepType::BuFen>(3);
    Zel::EventCenter::Broadcast<FaceSpaStepType::Acne_BeginDrag>(true, nullptr);
    EXPECT_EQ(listener.heard, std::vector<int>{3});
    EXPECT_TRUE(began);
    EXPECT_EQ(rect, nullptr);
    // The runtime form still refuses another list for a key that has listeners.
    EXPECT_THROW((void)Zel::EventCenter::AddListener(FaceSpaStepType::BuFen, [](bool) {}), Zel::EventCenterException);
    EXPECT_EQ(EnumName(FaceSpaStepType::AllOnBeginDragScore), "AllOnBeginDragScore");
    // Pins the numeric value: a key inserted before this one would shift it and fail here.
    EXPECT_EQ(static_cast<int>(FaceSpaStepType::BuFen), 15);
}

// Parses a table given as text, with "Table/t" as a stand-alone name for it, and collects the rows
// in order. A TableLoadError passes straight through to the caller, which the wrong-kind check
// relies on.
template <class Record>
std::vector<Record> ReadLines(const std::string& text) {
    std::vector<Record> rows;
    Zel::TableManager::ReadRecords<Record>("Table/t", text, [&](Record&& r) { rows.push_back(std::move(r)); });
    return rows;
}

TEST(FaceSpaTables, SampleLinesOfTheToolAndCustomerTablesParse) {
    // SPAType is stored as a number in the table: 1 has to arrive as facial and 5 as
    // labial_membrane.
    const auto tools = ReadLines<FaceSpaData>(
        "[\n{\"ID\":2,\"Tool\":\"facial2\",\"SPAType\":1,\"AdUnlock\":true,\"Score1\":15},\n"
        "{\"ID\":9,\"Tool\":\"labial_membrane1\",\"SPAType\":5,\"AdUnlock\":false,\"Score1\":10}\n]");
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].ID, 2);
    EXPECT_EQ(tools[0].Tool, "facial2");
    EXPECT_EQ(tools[0].SPAType, SPAType::facial);
    EXPECT_TRUE(tools[0].AdUnlock);
    EXPECT_EQ(tools[0].Score1, 15);
    EXPECT_EQ(tools[1].SPAType, SPAType::labial_membrane);
    EXPECT_FALSE(tools[1].AdUnlock);

    const auto customers = ReadLines<StudioData>(
        "[\n{\"ID\":3,\"pic_name\":503,\"name\":\"Hana\",\"intro\":24003,\"background\":\"studio_bg_3\","
        "\"body\":\"studio_body_3\",\"face\":\"studio_face_3\",\"dress\":[2001,3001,11002],\"themeId\":103}\n]");
    ASSERT_EQ(customers.size(), 1u);
    const StudioData& hana = customers[0];
    EXPECT_EQ(hana.ID, 3);
    EXPECT_EQ(hana.pic_name, 503);
    EXPECT_EQ(hana.name, "Hana");
    EXPECT_EQ(hana.intro, 24003);
    EXPECT_EQ(hana.background, "studio_bg_3");
    EXPECT_EQ(hana.body, "studio_body_3");
    EXPECT_EQ(hana.face, "studio_face_3");
    EXPECT_EQ(hana.dress, (std::vector<int>{2001, 3001, 11002}));
    EXPECT_EQ(hana.themeId, 103);

    // A column of the wrong kind stops the table at its line.
    EXPECT_THROW(ReadLines<StudioData>("[\n{\"ID\":1,\"dress\":\"1001\"}\n]"), Zel::TableLoadError);
}

// Holds on to the rewarded video's callback, as a player still watching it.
struct VideoAds : Zel::IAds {
    // Static for the tests' sake: the ads object is moved into AdsController, yet a test still has
    // to count the requests and run the reward itself.
    static inline std::function<void()> pending;
    static inline int asked = 0;
    void InitAds() override {}
    // Reports that the video started but does not reward. The callback waits in `pending`, which
    // lets a test check that nothing is paid in between. A second request would replace the first
    // callback.
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string&) override {
        ++asked;
        pending = std::move(onRewarded);
        return true;
    }
    void PlayInsertAds(std::function<void()>, bool, const std::string&) override {}
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}
};

constexpr const char* kStudio = "CanvasRoot/CanvasWindows/StudioPlayerPanel(Clone)";
constexpr const char* kOver = "CanvasRoot/CanvasEffect/FaceSpaOverPanel(Clone)";

class Studio : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id separates test programs running at the same time, and the counter
        // separates the tests within one process. A folder left by an earlier process with the
        // same id is removed first.
        dir = fs::temp_directory_path() / ("studio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
        engine::RegisterUiComponents();
        Zel::RegisterWidgetComponents();
        RegisterGameTypes();
    }
    void TearDown() override {
        // The app goes first, while the singletons its panels use still exist. The folder goes
        // last, since the preferences and the library keep their files in it.
        app.reset();
        Forget();
        fs::remove_all(dir);
    }
    static void Forget() {
        testsupport::ForgetGameRun();
        Zel::LocalDataManager::Reset();
        Zel::Tools::Reset();
        // Drops the reward of a video that was never finished, so it cannot be run in a later
        // launch against panels that are gone.
        VideoAds::pending = nullptr;
        VideoAds::asked = 0;
    }
    // The studio's clock: a fixed noon, moved on by the game's own time and by `skipped`.
    system_clock::time_point Now() const {
        // With `skipped` at 3 minutes and 5 s of game time played this gives 12:03:05 UTC. Each
        // Wait therefore moves the studio's countdown too, including the 5 s that Launch spends on
        // loading.
        return system_clock::time_point(kNoon) + skipped +
               duration_cast<system_clock::duration>(duration<double>(engine::Time::Get().preciseTime()));
    }
    // Start-up past the loading screen to the home screen, with `prefs` set in the store first.
    void Launch(const std::function<void()>& prefs = {}) {
        // State from the previous run has to go before the new store is installed. Each launch
        // within a test opens the same prefs.json, so what one run saved is there for the next.
        Forget();
        Zel::MordaData::Instance().UseStore(std::make_unique<engine::Preferences>(dir / "prefs.json"));
        PlayerPrefsData::IsGuideComplete(true);
        if (studioTutorialDone) PlayerPrefsData::Guide_Studio_Completed(true);
        PlayerPrefsData::TrophyCount(150);
        // The trophy road judged to its end, so no reward window stands over the home screen.
        PlayerPrefsData::GetRewardID(31);
        // Reset here, so a test has to set `skipped` after Launch; a value set earlier is lost.
        skipped = {};
        StudioDataManager::GetInstance()->clock = [this] { return Now(); };
        // Runs after the tutorial and trophy defaults, so a test can override them, and before the
        // start scene is built, so the game starts with the values in place.
        if (prefs) prefs();
        // Errors are counted from here on, so a test that expects none is not failed by an earlier
        // launch.
        engine::Log::Clear();
        engine::AppConfig config;
        config.resourcesRoot = VESTRO_RESOURCES_DIR;
        app = std::make_unique<engine::App>(config);
        Zel::AdsController::Instance().Init(std::make_unique<VideoAds>());
        Zel::LocalDataManager::Instance().Library().SetStorageFolder(dir);
        Zel::GameLanuch::Register({});
        app::BuildStartScene(*app);
        Wait(5);
        ASSERT_TRUE(IsOpen("HomePanel"));
    }
    // The saved state of a day: the login day and the first completion `sinceFirst` seconds ago.
    static void Day(sys_seconds login, long long sinceFirst, std::vector<int> done) {
        Zel::MordaData& prefs = Zel::MordaData::Instance();
        // Saved through the same TimeText the game reads back with ParseTime, so the zone offset
        // always fits the machine. Customers missing from `done` are not cleared, only left as
        // they are.
        prefs.SetString("LoginStudioTime", StudioPlayerPanel::TimeText(login));
        prefs.SetString("SetFirstLevelCompleteTime", StudioPlayerPanel::TimeText(kNoon - seconds(sinceFirst)));
        for (int id : done) StudioPlayerPanel::SetUnLockLevel(id, true);
    }
    void OpenStudio() {
        Tap("CanvasRoot/Canvas/HomePanel(Clone)/downToggles/studioToggle");
        ASSERT_TRUE(IsOpen("StudioPlayerPanel"));
    }
    void Wait(float seconds, float dt = 0.05f) {
        // Rounds to the nearest number of frames, because the division may come out just under a
        // whole number: 0.5 s at 0.05 s must give 10 steps, not 9.
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) app->Step(dt);
    }
    // Plays half a second after the tap, so panels can finish opening or closing before the next
    // check. That time counts towards countdowns as well.
    void Tap(const std::string& path) {
        auto result = engine::ScriptRunner(*app, 0.05f).Run("tap " + path);
        ASSERT_TRUE(result.ok) << result.message;
        Wait(0.5f);
    }
    bool IsOpen(const std::string& name) {
        // A panel the controller knows may be closed but kept for reuse, so it counts as open only
        // when it is not caching and still has its transform.
        Zel::PanelBase* p = Zel::PanelController::Instance().GetPanel(name);
        return p && !p->isCaching && p->panelTransform.get();
    }
    engine::SceneObject* Find(const std::string& path) { return app->scene().Find(path); }
    // Looks at the whole chain of parents, so a child of a hidden panel is not shown. A path that
    // leads nowhere also gives false.
    bool Shown(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::SceneObject* o = Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    std::string Language(int id) { return Zel::CommonData::Instance().LanguageData.at(id).text; }
    StudioPlayerPanel& StudioPanel() {
        return *static_cast<StudioPlayerPanel*>(Zel::PanelController::Instance().GetPanel("StudioPlayerPanel"));
    }
    // The card in the middle of the carousel.
    engine::SceneObject* CardInView() {
        engine::SceneObject* view = Find(std::string(kStudio) + "/Content/ScrollView");
        if (!view) return nullptr;
        for (engine::SceneObject* c : view->children())
            if (c->activeSelf() && std::fabs(c->rect().anchoredPosition().x) < 1) return c;
        return nullptr;
    }
    std::string CardName() {
        engine::SceneObject* card = CardInView();
        engine::SceneObject* name = card ? card->Find("NameBG/Name") : nullptr;
        return name ? name->GetComponent<engine::Text>()->text : "<none>";
    }
    bool OkEnabled() {
        engine::SceneObject* ok = Find(std::string(kStudio) + "/OkButton");
        return ok && ok->GetComponent<engine::Button>()->interactable;
    }
    bool OkGrey() {
        engine::SceneObject* ok = Find(std::string(kStudio) + "/OkButton");
        // The grey look is a material set on the image; a normal button has none. It is checked
        // apart from `interactable`, since one could change without the other.
        return ok && ok->GetComponent<engine::Image>()->material() != nullptr;
    }
    std::string TipShown() {
        // Returns the text of the first visible tip, or an empty string when there is none, so a
        // test can compare either case directly.
        engine::SceneObject* layer = Find("CanvasRoot/CanvasTips");
        if (!layer) return "";
        for (engine::SceneObject* tip : layer->children())
            if (tip->activeInHierarchy())
                if (engine::SceneObject* t = tip->Find("Text"))
                    if (auto* text = t->GetComponent<engine::Text>()) return text->text;
        return "";
    }
    // With an empty key every event of that name counts. Otherwise the property must equal
    // `value`; an event without the property is compared as null, so it does not match a number or
    // a text.
    int CountEvents(const std::string& name, const std::string& key = "", const nlohmann::json& value = {}) {
        int n = 0;
        for (auto& line : app->Service<services::analytics::ProductAnalytics>().Lines())
            if (line["kind"] == "event" && line["name"] == name &&
                (key.empty() ||
                 (line.contains("properties") && line["properties"].value(key, nlohmann::json()) == value)))
                ++n;
        return n;
    }
    void Screenshot(const std::string& name) {
        const fs::path out = fs::path(VESTRO_BINARY_DIR) / "screenshots";
        fs::create_directories(out);
        app->Service<engine::Display>().Capture()->SavePNG((out / name).string());
    }

    fs::path dir;
    std::unique_ptr<engine::App> app;
    system_clock::duration skipped{};
    bool studioTutorialDone = true;  // the flag can only be set, never cleared
};

TEST_F(Studio, FirstVisitOffersTheFirstCustomerAloneAndOkOpensTheFaceSpaWithHer) {
    Launch();
    OpenStudio();
    // Opening the window is what saves the login time, not finishing a customer.
    EXPECT_TRUE(Zel::MordaData::Instance().HasKey("LoginStudioTime"));
    EXPECT_EQ(CardName(), "Mia");
    EXPECT_EQ(TextAt(std::string(kStudio) + "/OkButton/Text"), Language(10048));
    EXPECT_TRUE(OkEnabled());
    EXPECT_FALSE(OkGrey());
    EXPECT_FALSE(Shown(std::string(kStudio) + "/Content/TitleBG"));
    EXPECT_FALSE(Shown(std::string(kStudio) + "/Content/PreButton"));
    EXPECT_FALSE(Shown(std::string(kStudio) + "/Content/NextButton"));
    Screenshot("studio-first.png");

    Tap(std::string(kStudio) + "/OkButton");
    EXPECT_TRUE(IsOpen("FaceSpaPanel"));
    EXPECT_FALSE(IsOpen("StudioPlayerPanel"));
    EXPECT_FALSE(IsOpen("HomePanel"));
    const StudioDataManager& studio = *StudioDataManager::GetInstance();
    // The pointer is checked before the ID behind it is read. OK has to fill both the customer's
    // record and `playerIndex`, which the treatment and result screens go by.
    ASSERT_NE(studio._StudioData, nullptr);
    EXPECT_EQ(studio._StudioData->ID, 1);
    EXPECT_EQ(studio.playerIndex, 1);
}

TEST_F(Studio, ACustomersPlayTimeIsTheGameSecondsFromOkToHerSubmittedLook) {
    Launch();
    // As in a window whose long frames are clamped: real time runs far ahead of the game's.
    engine::Time* time = &app->time();
    // Real time now runs three times as fast as the game. After 42 s of play it has moved 126 s,
    // so a play time taken from the wrong clock would miss the expected value by far.
    time->SetRealClock([time] { return 1000 + 3 * time->preciseUnscaledTime(); });
    OpenStudio();
    Tap(std::string(kStudio) + "/OkButton");
    ASSERT_TRUE(IsOpen("FaceSpaPanel"));
    Wait(42);
    // Through the treatment's pages to the dress-up screen, where her look is submitted.
    auto* spa = dynamic_cast<FaceSpaPanel*>(Zel::PanelController::Instance().GetPanel("FaceSpaPanel"));
    ASSERT_NE(spa, nullptr);
    // Next is pressed until the dress-up screen opens. The limit of 10 presses keeps a page that
    // refuses to advance from hanging the test; the null check below then fails it.
    for (int page = 0; page < 10 && !IsOpen("DressPanel"); ++page) {
        spa->OnNextClick();
        Wait(0.05f);
    }
    Wait(0.1f);
    auto* dress = dynamic_cast<DressPanel*>(Zel::PanelController::Instance().GetPanel("DressPanel"));
    ASSERT_NE(dress, nullptr);
    dress->SubmitLook();
    std::vector<int> sent;
    for (auto& line : app->Service<services::analytics::ProductAnalytics>().Lines())
        if (line["kind"] == "event" && line["name"] == "vorla_studio")
            sent.push_back(line["properties"]["studio_time"]);
    // Exactly one event, so a look submitted once is not reported twice. The tolerance of 1 covers
    // the few frames spent on tapping and turning pages around the 42 s.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0], 42, 1) << "whole seconds of game time";
}

TEST_F(Studio, AScriptPlaysFromTheHomeScreenThroughTheStudioToTheFaceSpa) {
    Launch();
    const std::string script = std::string("tap CanvasRoot/Canvas/HomePanel(Clone)/downToggles/studioToggle\n") +
                               "wait 0.5\n" + "expect-text " + kStudio +
                               "/Content/ScrollView/StudioPlayerItem(Clone)/NameBG/Name Mia\n" + "tap " + kStudio +
                               "/OkButton\n" + "wait 0.5\n" + "expect CanvasRoot/Canvas/HomePanel(Clone) inactive\n";
    auto result = engine::ScriptRunner(*app, 0.05f).Run(script);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(IsOpen("FaceSpaPanel"));
    EXPECT_EQ(StudioDataManager::GetInstance()->playerIndex, 1);
}

TEST_F(Studio, TheStudioTutorialPointsAtOkAndEndsWhenItIsTapped) {
    // Has to be set before Launch, which writes the tutorial flag only when this is true.
    studioTutorialDone = false;
    Launch();
    OpenStudio();
    ASSERT_TRUE(IsOpen("GuidePanel"));
    Tap(std::string(kStudio) + "/OkButton");
    EXPECT_TRUE(IsOpen("FaceSpaPanel"));
    EXPECT_FALSE(IsOpen("GuidePanel"));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(Studio, TheNextCustomerWaitsLockedUntilHerCountdownEndsThenTheScheduleMovesOn) {
    // Customer 1 was finished 10 s before noon, so customer 2 is due in 1790 s. Launch uses up 5 s
    // and the half second after the tap a little more, which leaves about 1784.5 s, shown as
    // 00:29:44 or 00:29:45.
    Launch([] { Day(kNoon, 10, {1}); });
    OpenStudio();
    EXPECT_EQ(CardName(), "Sofia");
    EXPECT_FALSE(OkEnabled());
    EXPECT_TRUE(OkGrey());
    EXPECT_EQ(TextAt(std::string(kStudio) + "/OkButton/Text"), Language(10081));
    EXPECT_TRUE(Shown(std::string(kStudio) + "/Content/TitleBG"));
    EXPECT_EQ(TextAt(std::string(kStudio) + "/Content/TitleBG/timetitleTxt"), Language(10117));
    // About half a second of play went by since the screen was built.
    const std::string countdown = TextAt(std::string(kStudio) + "/Content/TitleBG/TimeTxt");
    EXPECT_TRUE(countdown == "00:29:45" || countdown == "00:29:44") << countdown;
    EXPECT_FALSE(Shown(std::string(kStudio) + "/Content/PreButton"));
    EXPECT_FALSE(Shown(std::string(kStudio) + "/Content/NextButton"));
    Screenshot("studio-locked.png");
    Tap(std::string(kStudio) + "/OkButton");
    EXPECT_TRUE(IsOpen("StudioPlayerPanel")) << "a locked card opens nothing";

    // The release comes while the window is open.
    skipped = seconds(30 * 60 - 10);
    for (int frame = 0; frame < 30 && Shown(std::string(kStudio) + "/Content/TitleBG"); ++frame) Wait(0.05f);
    EXPECT_FALSE(Shown(std::string(kStudio) + "/Content/TitleBG")) << "the timer hides when it reaches zero";
    EXPECT_EQ(StudioPanel().shownCustomers, std::vector<int>{2}) << "the rebuild waits 0.2 s";
    Wait(0.3f);
    // Rebuilt: Sofia choosable, Hana now waits behind her with the next interval.
    EXPECT_EQ(StudioPanel().shownCustomers, (std::vector<int>{2, 3}));
    EXPECT_EQ(CardName(), "Sofia");
    EXPECT_TRUE(OkEnabled());
    EXPECT_TRUE(Shown(std::string(kStudio) + "/Content/NextButton"));
    EXPECT_TRUE(Shown(std::string(kStudio) + "/Content/TitleBG"));
    // The arrows follow the position: at the last of the two cards Next disappears and Previous
    // appears. OK follows the card in view, disabled on the locked one and usable again after
    // going back.
    Tap(std::string(kStudio) + "/Content/NextButton");
    EXPECT_EQ(CardName(), "Hana");
    EXPECT_FALSE(OkEnabled());
    EXPECT_TRUE(Shown(std::string(kStudio) + "/Content/PreButton"));
    EXPECT_FALSE(Shown(std::string(kStudio) + "/Content/NextButton"));
    Tap(std::string(kStudio) + "/Content/PreButton");
    EXPECT_EQ(CardName(), "Sofia");
    Tap(std::string(kStudio) + "/OkButton");
    ASSERT_TRUE(IsOpen("FaceSpaPanel"));
    EXPECT_EQ(StudioDataManager::GetInstance()->playerIndex, 2);
}

TEST_F(Studio, ClosingTheWindowDropsItsPendingRefresh) {
    Launch([] { Day(kNoon, 30 * 60 - 1, {1}); });
    OpenStudio();
    skipped = seconds(2);
    Wait(1.05f);  // the countdown has ended; its refresh waits 0.2 s
    Tap(std::string(kStudio) + "/Content/BackButton");
    EXPECT_TRUE(IsOpen("HomePanel"));
    EXPECT_FALSE(IsOpen("StudioPlayerPanel"));
    Wait(1);
    EXPECT_FALSE(IsOpen("StudioPlayerPanel"));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(Studio, AllDoneShowsTheLastCustomerAndOkOnlyTips) {
    // Five hours lie beyond the last release at 210 minutes, and every customer is done. The last
    // one is shown for want of an undone one, with OK still enabled so that it can explain with a
    // tip.
    Launch([] { Day(kNoon, 5 * 3600, {1, 2, 3, 4}); });
    OpenStudio();
    EXPECT_EQ(CardName(), "Grace");
    EXPECT_TRUE(OkEnabled());
    EXPECT_FALSE(Shown(std::string(kStudio) + "/Content/TitleBG"));
    Tap(std::string(kStudio) + "/OkButton");
    EXPECT_EQ(TipShown(), Language(10101));
    EXPECT_TRUE(IsOpen("StudioPlayerPanel"));
    EXPECT_FALSE(IsOpen("FaceSpaPanel"));
}

TEST_F(Studio, ANewDayOrAnUnreadableSavedTimeStartsAfresh) {
    for (const char* login : {"yesterday", "unreadable"}) {
        SCOPED_TRACE(login);
        Launch([&] {
            // Both passes start from yesterday's login with three customers done. The second then
            // overwrites the login time with text that does not parse, which has to lead to the
            // same fresh start.
            Day(kNoon - hours(24), 5 * 3600, {1, 2, 3});
            if (std::string(login) == "unreadable") Zel::MordaData::Instance().SetString("LoginStudioTime", "garbage");
        });
        OpenStudio();
        EXPECT_EQ(CardName(), "Mia");
        // The flags themselves must be cleared in the saved data, not just ignored for this
        // display.
        for (int id : {1, 2, 3, 4}) EXPECT_FALSE(StudioPlayerPanel::GetUnLockLevel(id)) << id;
        const auto saved = StudioPlayerPanel::ParseTime(Zel::MordaData::Instance().GetString("LoginStudioTime"));
        ASSERT_TRUE(saved.has_value());
        // Compared by local day and not by moment, since the saved time includes the seconds
        // played since noon.
        EXPECT_EQ(StudioPlayerPanel::LocalDay(*saved), StudioPlayerPanel::LocalDay(kNoon));
        app.reset();
    }
}

class FaceSpaOver : public Studio {
protected:
    // The result screen as the dress-up screen opens it, with the studio total `score`.
    void OpenResult(int customer, int score) {
        // The result screen takes customer and score from the shared manager, so both must be in
        // place before it opens. The record pointer refers into the loaded table, and `at` throws
        // for an unknown customer.
        StudioDataManager& studio = *StudioDataManager::GetInstance();
        studio.playerIndex = customer;
        studio._StudioData = &Zel::CommonData::Instance().dic_StudioData.at(customer);
        studio.facespaScore = score;
        Zel::PanelController::Instance().Open("FaceSpaOverPanel");
        ASSERT_TRUE(IsOpen("FaceSpaOverPanel"));
    }
    FaceSpaOverPanel& Panel() {
        return *static_cast<FaceSpaOverPanel*>(Zel::PanelController::Instance().GetPanel("FaceSpaOverPanel"));
    }
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        // `mask` is true while a marker is still covered, so lit is its opposite.
        for (const EmjioProgress& m : Panel()._Component->emjioArray) lit.push_back(!m.mask);
        return lit;
    }
    void WaitForButtons() { Wait(Panel().totalScore / 100.f + 1.5f); }
};

TEST_F(FaceSpaOver, MarksTheCustomerDoneAtOnceAndCustomerOneStartsTheSchedule) {
    for (int customer : {1, 2}) {
        SCOPED_TRACE(customer);
        Launch();
        // Removes a time saved by the pass for customer 1, which would otherwise make it look as
        // if customer 2 had saved one.
        Zel::MordaData::Instance().Delete("SetFirstLevelCompleteTime");
        // Moves the clock off plain noon, so the saved time can match only if it was read from the
        // studio's clock when the screen opened.
        skipped = minutes(3);
        OpenResult(customer, 70);
        // Before any claim: leaving now keeps her done.
        EXPECT_TRUE(StudioPlayerPanel::GetUnLockLevel(customer));
        EXPECT_EQ(Zel::MordaData::Instance().HasKey("SetFirstLevelCompleteTime"), customer == 1);
        if (customer == 1) {
            const auto first = StudioPlayerPanel::ParseTime(StudioPlayerPanel::GetFirstLevelCompleteTime());
            ASSERT_TRUE(first.has_value());
            // The saved text holds whole seconds and the clock has moved on a little since, so a
            // difference of up to one second is accepted.
            EXPECT_NEAR(static_cast<double>((*first - floor<seconds>(Now())).count()), 0, 1);
        }
        app.reset();
    }
}

TEST_F(FaceSpaOver, MarkersLightOnlyOnFramesWhileTheBarFills) {
    struct Case {
        int score;
        std::vector<float> frames;  // frame lengths while the bar fills, then plain frames
        std::vector<bool> lit;
    };
    // The bar fills by 1 per second and stops at score / 100. A marker lights on a frame that
    // finds the bar past its mark while still filling, so stopping right on 0.5 or 0.7 does not
    // count. With 0.05 s frames the third mark is jumped over; the frames 0.5 and 0.495 put the
    // bar at 0.995, which does light it.
    const Case cases[] = {
        {0, {}, {false, false, false}},
        {50, {}, {false, false, false}},  // the fill ends on 0.5 exactly
        {70, {}, {true, false, false}},   // and on 0.7
        {80, {}, {true, true, false}},
        {100, {}, {true, true, false}},             // 0.05 s frames step from 0.95 straight to the end
        {100, {0.5f, 0.495f}, {true, true, true}},  // a frame at 0.995 lights the third
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        Launch();
        OpenResult(2, c.score);
        for (float dt : c.frames) app->Step(dt);
        // Longer than the slowest fill, 1 s for a score of 100, so the bar is at rest when the
        // markers are read.
        Wait(1.2f);
        EXPECT_EQ(Lit(), c.lit);
        const FaceSpaOverComponent& parts = *Panel()._Component;
        EXPECT_FLOAT_EQ(parts.slider->fillAmount, c.score / 100.f);
        for (const EmjioProgress& m : parts.emjioArray) {
            // Mask, effect and grey material have to change together, so each marker is either
            // fully lit or fully plain.
            EXPECT_EQ(m.fx->activeSelf(), !m.mask);
            EXPECT_EQ(m.img->material() == nullptr, !m.mask) << "a lit marker loses its grey";
        }
        app.reset();
    }
}

TEST_F(FaceSpaOver, CoinsCountUpToTheScoresRewardThenThePlayerClaimsOnceOrTwice) {
    struct Case {
        const char* what;
        int score;
        bool toggleOn;
        int reward;  // "studio_reward" 100#200#300 by "studio_score" 0#60#85
        int paid;
    };
    // Scores 20, 60 and 85 fall into the three reward steps and give 100, 200 and 300 coins. Only
    // the last row keeps the doubling on, so it is paid 2 x 300 = 600.
    const Case cases[] = {
        {"plain claim, low score", 20, false, 100, 100},
        {"plain claim, middle score", 60, false, 200, 200},
        {"double after the video, top score", 85, true, 300, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch();
        // Read after the launch, because the saved gold may include earlier claims; the payment is
        // checked as a difference from this value.
        const int gold = Zel::GameData::Instance().Gold();
        OpenResult(2, c.score);
        EXPECT_FALSE(Shown(std::string(kOver) + "/Content/Coin"));
        // The coins appear once the bar is full, after score / 100 seconds: 0.2 s for a score of
        // 20. The extra 0.1 s puts the check just behind that moment.
        Wait(c.score / 100.f + 0.1f);
        EXPECT_TRUE(Shown(std::string(kOver) + "/Content/Coin"));
        // 0.7 s after the fill the count is still running and the buttons are invisible; a further
        // 0.8 s brings the full reward and the buttons.
        Wait(0.6f);
        const int midway = std::stoi(TextAt(std::string(kOver) + "/Content/Coin/CoinCount"));
        EXPECT_GT(midway, 0);
        EXPECT_LT(midway, c.reward);
        EXPECT_EQ(Panel()._Component->buttonContentCG->alpha, 0.f);
        Wait(0.8f);
        EXPECT_EQ(TextAt(std::string(kOver) + "/Content/Coin/CoinCount"), std::to_string(c.reward));
        EXPECT_EQ(Panel()._Component->buttonContentCG->alpha, 1.f);
        EXPECT_EQ(TextAt(std::string(kOver) + "/Content/ButtonContent/OkButton/Text"), Language(10100));
        if (c.score == 85) Screenshot("facespa-over.png");

        // The toggle starts switched on, so one tap turns the doubling off and the doubling row
        // leaves it alone.
        if (!c.toggleOn) Tap(std::string(kOver) + "/Content/ButtonContent/Toggle");
        EXPECT_EQ(Panel().isDouble, c.toggleOn);
        Tap(std::string(kOver) + "/Content/ButtonContent/OkButton");
        if (c.toggleOn) {
            EXPECT_EQ(VideoAds::asked, 1);
            EXPECT_TRUE(IsOpen("FaceSpaOverPanel")) << "nothing is paid before the video's reward";
            EXPECT_EQ(Zel::GameData::Instance().Gold(), gold);
            // Checked before the call, since running an empty std::function throws.
            ASSERT_TRUE(VideoAds::pending);
            // Plays the part of the finished video. Only now may the doubled reward be paid and
            // the screen close.
            VideoAds::pending();
            Wait(0.5f);
        } else {
            EXPECT_EQ(VideoAds::asked, 0);
        }
        EXPECT_EQ(Zel::GameData::Instance().Gold(), gold + c.paid);
        // The event must carry the amount really paid, 600 after doubling and not the 300 on the
        // screen, and must be sent once.
        EXPECT_EQ(CountEvents("vorla_get_gold", "gold_get_value", c.paid), 1);
        EXPECT_EQ(CountEvents("vorla_get_gold", "gold_get_location", "studio"), 1);
        EXPECT_EQ(CountEvents("vorla_rwddouble", "rwddouble_mode", "studio"), c.toggleOn ? 1 : 0);
        EXPECT_FALSE(IsOpen("FaceSpaOverPanel"));
        EXPECT_TRUE(IsOpen("HomePanel"));
        // The player leaves the app, which saves the claim: the next case starts with no reward
        // left to pay.
        app->SetFocus(false);
        app.reset();
    }
}

}  // namespace
