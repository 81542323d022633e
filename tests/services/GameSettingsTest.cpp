/*
 * Covers reading game settings from JSON and from disk, handing them to the running app, and the
 * desktop ad placeholder. FromJson turns parsed JSON into settings, LoadOrCreate wraps it with
 * file handling, and app::StartServices loads the file and passes the values on to the services.
 * The fixture supplies a scratch folder, dir_, and the captured log lines, log_, which is cleared
 * before each step whose lines are counted. Some values end up in process-wide holders, so the
 * test that starts the services puts them back at its end.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "ServiceTestSupport.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "baselib/DESCryptoHelper.h"
#include "baselib/NetHttpClient.h"
#include "baselib/RSACryptoHelper.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AppBackends.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/GameLanuch.h"
#include "framework/LanguageManager.h"
#include "framework/MordaData.h"
#include "services/ads/AdPlaceholder.h"
#include "services/ads/MediationService.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/android/AndroidSide.h"
#include "services/attribution/AttributionService.h"
#include "services/settings/GameSettings.h"

using services::GameSettings;

namespace {

class GameSettingsTest : public servicetest::ServiceTest {};

TEST_F(GameSettingsTest, FirstRunWritesTheDefaultsAndTheyReadBack) {
    const auto file = dir_ / "nested" / GameSettings::kFileName;
    // The "nested" folder does not exist yet, so the load has to create the parent folder as well
    // as the file.
    GameSettings first = GameSettings::LoadOrCreate(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The comparison is exact: owner read and write must both be set, and one extra bit for group
    // or others fails it.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(Logged("wrote the defaults"));
    // Kept so that the second load can be checked against the file byte for byte, not just by its
    // parsed values.
    const std::string written = ReadText(file);
    EXPECT_EQ(first.ToJson(), GameSettings{}.ToJson());
    EXPECT_FALSE(first.isDebug);
    EXPECT_FALSE(first.isGM) << "developer tools are off unless the settings turn them on";

    // Without this, the line about writing the defaults from the first load would fail the
    // empty-log check below.
    log_.clear();
    GameSettings again = GameSettings::LoadOrCreate(file);
    EXPECT_EQ(again.ToJson(), first.ToJson());
    EXPECT_EQ(ReadText(file), written) << "an existing file is never rewritten";
    EXPECT_TRUE(log_.empty());

    for (const auto& id :
         {first.ads.appKey, first.ads.rewardedUnit, first.ads.interstitialUnit, first.ads.bannerUnit}) {
        // The shipped ids are 32 upper-case hex digits each. The cast matters because isdigit is
        // undefined for a negative char.
        EXPECT_EQ(id.size(), 32u) << id;
        for (char c : id) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
    }
    EXPECT_EQ(first.savePassword.size(), 5u);
    for (char c : first.savePassword) EXPECT_TRUE(c >= 'a' && c <= 'z');
}

TEST_F(GameSettingsTest, GivenValuesAreReadAndBadOnesKeepTheirDefaults) {
    // The JSON is not laid out like the struct. The ads members rewardedFill, loadSeconds and ecpm
    // land in ads.simulation, while outcome stays as text in ads.outcome.
    GameSettings g = GameSettings::FromJson(nlohmann::json::parse(R"({
        "isDebug": true, "isGM": true, "matchMode": "Horizontal", "language": "ChineseSimplified",
        "savePassword": "abcde", "scaledPicturesMiB": 16,
        "ads": {"outcome": "close-early", "rewardedFill": false, "loadSeconds": 0.5, "ecpm": "3.25",
                "appKey": "00000000000000000000000000000000"},
        "android": {"apiLevel": 29, "storagePermission": false, "appId": "com.example.game"},
        "analytics": {"dependencyStatus": "missing"},
        "http": {"maxBodyBytes": 1024, "connectTimeoutMs": 500, "timeoutMs": 2000}})"));
    EXPECT_TRUE(g.isDebug);
    EXPECT_TRUE(g.isGM);
    EXPECT_EQ(g.matchMode, "Horizontal");
    EXPECT_EQ(g.language, "ChineseSimplified");
    EXPECT_EQ(g.savePassword, "abcde");
    EXPECT_EQ(g.scaledPicturesMiB, 16);
    EXPECT_EQ(g.ads.outcome, "close-early");
    EXPECT_FALSE(g.ads.simulation.rewardedFill);
    // An exact comparison works here because 0.5 has an exact float form.
    EXPECT_EQ(g.ads.simulation.loadSeconds, 0.5f);
    EXPECT_EQ(g.ads.simulation.ecpm, "3.25");
    EXPECT_EQ(g.android.apiLevel, 29);
    EXPECT_FALSE(g.android.storagePermission);
    EXPECT_EQ(g.analytics.dependencyStatus, "missing");
    EXPECT_EQ(g.http.maxBodyBytes, 1024);
    EXPECT_EQ(g.http.connectTimeoutMs, 500);
    EXPECT_EQ(g.http.timeoutMs, 2000);
    // An unknown key or a refused value would each log a line, so an empty log shows that the
    // whole object was accepted.
    EXPECT_TRUE(log_.empty());
    // Round trip: a field that ToJson wrote under another name or in another type would fall back
    // to its default when read, and the two texts would differ.
    EXPECT_EQ(GameSettings::FromJson(g.ToJson()).ToJson(), g.ToJson());

    const GameSettings d;
    // Each text holds exactly one fault, which is what lets the loop expect exactly one log line.
    // The faults are wrong types, values out of range, unknown names and unknown keys. 99999999999
    // does not fit a 32-bit int, so it must be refused before it is narrowed. 2147483647 does fit,
    // so only a range check can turn it away. The ecpm must be text: "3.25" is read above, while
    // the bare number 12.5 is refused here.
    const char* bad[] = {
        R"({"isDebug": 1})",
        R"({"matchMode": "Diagonal"})",
        R"({"language": "Klingon"})",
        R"({"savePassword": ""})",
        R"({"scaledPicturesMiB": -1})",
        R"({"scaledPicturesMiB": 5000})",
        R"({"ads": []})",
        R"({"ads": {"loadSeconds": -1}})",
        R"({"ads": {"adSeconds": 1e9}})",
        R"({"ads": {"ecpm": "lots"}})",
        R"({"ads": {"ecpm": 12.5}})",
        R"({"ads": {"outcome": "skip"}})",
        R"({"android": {"apiLevel": 0}})",
        R"({"android": {"apiLevel": 30.5}})",
        R"({"android": {"apiLevel": 99999999999}})",
        R"({"android": {"appId": ""}})",
        R"({"analytics": {"dependencyStatus": "broken"}})",
        R"({"unknownKey": 1})",
        R"({"ads": {"typo": 1}})",
        R"({"http": {"maxBodyBytes": 0}})",
        R"({"http": {"maxBodyBytes": 2147483647}})",
        R"({"http": {"timeoutMs": -1}})",
        R"({"http": {"connectTimeoutMs": "fast"}})",
    };
    for (const char* text : bad) {
        log_.clear();
        GameSettings r = GameSettings::FromJson(nlohmann::json::parse(text));
        // Comparing the whole JSON also shows that one bad member does not disturb any other.
        EXPECT_EQ(r.ToJson(), d.ToJson()) << text;
        EXPECT_EQ(log_.size(), 1u) << text;
    }
}

TEST_F(GameSettingsTest, DamagedFileGivesDefaultsAndIsLeftAlone) {
    const auto file = dir_ / GameSettings::kFileName;
    // An object cut short, valid JSON that is not an object, 100000 open brackets, and bytes that
    // are not UTF-8. The brackets test depth: a parser that recursed once per bracket could run
    // out of stack instead of reporting an error.
    for (std::string text :
         {std::string("{\"isDebug\": tru"), std::string("[1,2]"), std::string(100000, '['), std::string("\xff\xfe")}) {
        WriteText(file, text);
        log_.clear();
        EXPECT_EQ(GameSettings::LoadOrCreate(file).ToJson(), GameSettings{}.ToJson());
        EXPECT_EQ(Count(services::LogLevel::Error), 1u);
        // The damaged text stays in place, so whatever can still be recovered from it is not
        // overwritten by defaults.
        EXPECT_EQ(ReadText(file), text);
    }
}

TEST_F(GameSettingsTest, AFileThatCannotBeReadIsReportedAsSuchAndLeftAlone) {
    namespace fs = std::filesystem;
    const auto locked = dir_ / "locked" / GameSettings::kFileName;
    fs::create_directories(locked.parent_path());
    WriteText(locked, R"({"isDebug": true})");
    fs::permissions(locked, fs::perms::none);
    const auto folder = dir_ / "folder" / GameSettings::kFileName;
    // Creates a directory at the very path where the settings file is expected.
    fs::create_directories(folder);
    struct Case {
        const char* what;
        fs::path file;
        const char* reason;
    };
    std::vector<Case> cases{{"a folder in its place", folder, "Is a directory"},
                            // Open for reading, but a read at its start fails, for root too.
                            {"a file whose read fails", "/proc/self/mem", "Input/output error"}};
    // Root reads a file of mode 000 all the same.
    if (::geteuid() != 0) cases.push_back({"a file of mode 000", locked, "Permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        EXPECT_EQ(GameSettings::LoadOrCreate(c.file).ToJson(), GameSettings{}.ToJson());
        // Must be an ASSERT, since the next lines index log_[0] and would read past the end of an
        // empty log.
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_EQ(log_[0].first, services::LogLevel::Error);
        EXPECT_EQ(log_[0].second,
                  "settings: cannot read " + c.file.string() + " (" + c.reason + "); using the defaults");
    }
    // The load may not change the mode to get at the contents; it is still 000 afterwards.
    EXPECT_EQ(fs::status(locked).permissions() & fs::perms::all, fs::perms::none) << "left for the player to mend";
    // Access has to come back before ReadText can open the file and show that its contents are
    // unchanged.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadText(locked), R"({"isDebug": true})");
}

TEST_F(GameSettingsTest, StartServicesHandsTheValuesToTheLibraries) {
    // Language "10" is a number written as text, and it comes out below as
    // SystemLanguage::English, so the setting takes such numbers as well as names like
    // "ChineseSimplified".
    WriteText(dir_ / "custom.json", R"({"isDebug": true, "language": "10",
        "ads": {"rewardedFill": false, "outcome": "auto", "loadSeconds": 0},
        "android": {"apiLevel": 28, "appId": "com.example.game", "splashAdEcpm": "2.5"},
        "crypto": {"desKey": "abcdefgh"}, "http": {"maxBodyBytes": 2048}})");
    app::Options options;
    options.headless = true;
    options.dataDir = (dir_ / "data").string();
    // The settings file lies outside the data folder, so the test can tell which of the two places
    // each file goes to.
    options.settingsFile = (dir_ / "custom.json").string();

    engine::AppConfig config;
    config.resourcesRoot = VESTRO_RESOURCES_DIR;
    engine::App app(config);
    GameSettings& s = app::StartServices(app, options);
    EXPECT_TRUE(s.isDebug);
    EXPECT_EQ(s.dataFolder, dir_ / "data");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / GameSettings::kFileName)) << "--settings names another";
    // Same address, not just equal values: the returned reference is the app's own service, so a
    // change through either one is seen by both.
    EXPECT_EQ(&app.Service<GameSettings>(), &s);

    auto& android = app.Service<services::android::AndroidSide>();
    EXPECT_EQ(android.GetAndroidVersion(), 28);
    EXPECT_EQ(android.AppId(), "com.example.game");
    EXPECT_FALSE(android.OpenUrl("https://example.org")) << "a headless run opens no links";
    EXPECT_EQ(Zel::LanguageManager::CurrentSystemLanguage(), Zel::SystemLanguage::English);

    EXPECT_TRUE(app.Service<services::attribution::AttributionService>().Started());
    // One start leaves one line in the attribution file.
    EXPECT_EQ(Lines(dir_ / "data" / services::attribution::AttributionService::kFileName).size(), 1u);

    auto& ads = app.Service<services::ads::MediationService>();
    EXPECT_FALSE(ads.Simulation().rewardedFill);
    // Watch lets an ad run to its end and close by itself, whereas Manual would wait for a close
    // that nobody gives in a headless run.
    EXPECT_EQ(ads.Simulation().outcome, services::ads::AdOutcome::Watch) << "auto, headless";
    EXPECT_NE(ads.Presenter(), nullptr);

    // The preferences store is the data folder's, and the splash revenue waits for a receiver.
    Zel::MordaData::Instance().SetInt("k", 1);
    EXPECT_TRUE(Zel::MordaData::Instance().Save());
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "prefs.json"));
    std::string got;
    // The receiver is set only after the services have started, yet the value is there on the next
    // line: it was held back and is delivered inside this call.
    android.SetReceiver("GetSplashAdEcpm", [&](const std::string& v) { got = v; });
    EXPECT_EQ(got, "2.5");
    // The settings' DES key replaces the shipped one; the RSA pair is the shipped one.
    EXPECT_EQ(Vantor::Base::Crypto::DESCryptoHelper::GetInstance()->KeyValue(), "abcdefgh");
    // Looks only for the opening tag, so the test does not depend on the key itself.
    EXPECT_NE(Vantor::Base::Crypto::RSACryptoHelper::GetInstance()->PublicKey().find("<RSAKeyValue>"),
              std::string::npos);
    EXPECT_FALSE(Logged("default crypto keys"));
    // The limit is static, shared by the whole process and not tied to this app.
    EXPECT_EQ(NetHttpClient::maxBodyBytes(), 2048u);
    // The device id lives in the data folder, so a later start reports the same one.
    const std::string id = app.Service<services::analytics::ProductAnalytics>().DeviceId();
    EXPECT_EQ(ReadText(dir_ / "data" / services::analytics::ProductAnalytics::kDeviceIdFileName), id + "\n");
    {
        // A second app with the same options, and so the same data folder, stands for the next
        // run. Its scope ends it before the shared state is reset.
        engine::App later(config);
        app::StartServices(later, options);
        EXPECT_EQ(later.Service<services::analytics::ProductAnalytics>().DeviceId(), id);
    }
    // These three values outlive the app. Left as they are, the 2048-byte limit, the preferences
    // store in this test's folder and the language source would leak into later tests of the same
    // process.
    NetHttpClient::SetMaxBodyBytes(NetHttpClient::kDefaultMaxBodyBytes);
    Zel::MordaData::Reset();
    Zel::LanguageManager::SetSystemLanguageSource({});
}

TEST_F(GameSettingsTest, DesktopPlaceholderCountsDownAndItsCloseButtonEndsTheAd) {
    engine::App app;
    auto& ads = app.Service<services::ads::MediationService>();
    // A load time of zero makes the ad ready as soon as it is requested, so the show can follow
    // without a tick between.
    ads.Simulation().loadSeconds = 0;
    ads.Simulation().outcome = services::ads::AdOutcome::Manual;
    ads.SetPresenter(std::make_unique<services::ads::AdPlaceholder>(app, ads));
    std::vector<std::string> heard;
    auto rewarded = ads.rewardedReward.Add([&](const std::string&) { heard.push_back("reward"); });
    auto closed = ads.rewardedClosed.Add([&](const std::string&) { heard.push_back("close"); });

    ads.RequestRewarded("UNIT", false);
    ads.ShowRewarded("UNIT", "home");
    app.Step(1.0f / 60.0f);
    ASSERT_NE(app.scene().Find("AdPlaceholder/Panel/CloseButton"), nullptr);
    // Good only while the placeholder stands. Closing the ad removes its objects, so this pointer
    // is not used after the tap.
    auto* countdown = app.scene().Find("AdPlaceholder/Panel/Countdown")->GetComponent<engine::Text>();
    // The count is rounded up: after one frame about 4.98 of the 5 seconds are left, which reads
    // 5.
    EXPECT_EQ(countdown->text, "Reward in 5");
    // 120 frames are 2 more seconds, leaving about 2.98, which reads 3.
    for (int i = 0; i < 120; ++i) app.Step(1.0f / 60.0f);
    EXPECT_EQ(countdown->text, "Reward in 3");

    // The close button before the end: no reward, and the placeholder goes.
    auto tapped = engine::ScriptRunner(app).Run("tap AdPlaceholder/Panel/CloseButton\nwait 0.1\n");
    EXPECT_TRUE(tapped.ok) << tapped.message;
    // Only the close is heard; with about 3 seconds still to run, the reward has not been earned.
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
    EXPECT_EQ(app.scene().Find("AdPlaceholder"), nullptr);
    // Rounding up also means that 0.2 seconds left reads 1 and not 0.
    EXPECT_EQ(services::ads::AdPlaceholder::CountdownText(services::ads::AdKind::Interstitial, 0.2f, false),
              "Ad ends in 1");
}

TEST_F(GameSettingsTest, PlaceholderDrawsOverTheGameAndTheBanner) {
    engine::RegisterUiComponents();
    engine::App app;
    app.SetBackend(std::make_unique<engine::HeadlessBackend>());
    auto& ads = app.Service<services::ads::MediationService>();
    ads.Simulation().loadSeconds = 0;
    ads.Simulation().outcome = services::ads::AdOutcome::Manual;
    ads.SetPresenter(std::make_unique<services::ads::AdPlaceholder>(app, ads));
    ads.RequestRewarded("U", false);
    ads.ShowRewarded("U", "home");
    // The banner is created after the ad is already up, so the newcomer must still be drawn
    // beneath it.
    ads.CreateNativeBanner("B", services::ads::BannerPosition::TopCenter, "", "native_banner_ad_unit");
    app.Step(1.0f / 60.0f);
    auto shot = app.Service<engine::Display>().Capture();
    const int w = shot->Bounds().w, h = shot->Bounds().h;
    // The points are taken from the picture's own size. This one should be red: strong in red,
    // weak in green.
    auto close = shot->GetPixel(w / 2 + 150, h * 7 / 10);  // beside the label, inside the button
    EXPECT_GT(close.r, 180);
    EXPECT_LT(close.g, 100);
    auto backdrop = shot->GetPixel(w / 10, 20);  // where the top banner is
    // The three channels together can reach 765, so a sum under 100 means nearly black.
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 100) << "the full-screen ad covers the banner too";
    shot->SavePNG((dir_ / "ad.png").string());
    // A rough floor that catches an empty or cut-off picture file without fixing its exact size.
    EXPECT_GT(std::filesystem::file_size(dir_ / "ad.png"), 1000u);
}

}  // namespace
