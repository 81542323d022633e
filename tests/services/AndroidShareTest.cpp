/*
 * Puts AndroidSide and ShareSheet through the calls a game makes and checks the results, the
 * recorded lines and the log. What a device or its user would decide, such as the API level, the
 * permission answer, the language or whether links open, is set on AndroidSide first and takes
 * effect in the calls that follow. Objects built with a path are checked through their file, those
 * without one through Lines().
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ServiceTestSupport.h"
#include "services/android/AndroidSide.h"
#include "services/share/ShareSheet.h"

using namespace services::android;

namespace {

class AndroidShareTest : public servicetest::ServiceTest {};

TEST_F(AndroidShareTest, OnlyWebLinksOfTheDesktopGameReachTheOpener) {
    AndroidSide android(dir_ / AndroidSide::kFileName);
    android.SetAppId("com.quellmark.vestro");
    std::vector<std::string> opened;
    // Takes the place of a real opener, so no browser starts and the test sees exactly which links
    // got through.
    android.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    // Headless: nothing is opened, everything recorded.
    EXPECT_FALSE(android.OpenUrl("https://example.org/privacy"));
    EXPECT_TRUE(opened.empty());

    android.SetLinksOpen(true);
    const std::pair<const char*, bool> links[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org/a?b=c", true},
        {"market://details?id=x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"; rm -rf ~", false},
        {"", false},
    };
    for (const auto& [url, opens] : links) EXPECT_EQ(android.OpenUrl(url), opens) << url;
    // The opener gets the link as given; "HTTP" is not turned into lower case.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "HTTP://example.org/a?b=c"}));

    // The store link is built from the app id with the market scheme, so it is refused like the
    // one in the table, but still recorded as an openUrl with opened false.
    EXPECT_FALSE(android.OpenAppStore());
    auto last = android.Lines().back();
    EXPECT_EQ(last["kind"], "openUrl");
    EXPECT_EQ(last["url"], "market://details?id=com.quellmark.vestro");
    EXPECT_EQ(last["opened"], false);
    // Refused links are recorded too: 1 headless call, 9 from the table and 1 for the store make
    // 11.
    EXPECT_EQ(Lines(dir_ / AndroidSide::kFileName).size(), 1u + std::size(links) + 1u);
}

TEST_F(AndroidShareTest, PermissionsApiLevelScannerAndAdSwitch) {
    AndroidSide android;
    EXPECT_EQ(android.GetAndroidVersion(), 33);
    EXPECT_TRUE(android.HasPermission(AndroidSide::kStoragePermission)) << "granted by default";

    android.SetApiLevel(29);
    android.SetStoragePermission(false);
    // Only sets what a later request will be answered; the permission stays off until
    // RequestPermission is called.
    android.SetPermissionAnswer(true);
    EXPECT_FALSE(android.HasPermission(AndroidSide::kStoragePermission));
    android.RequestPermission(AndroidSide::kStoragePermission);
    EXPECT_TRUE(android.HasPermission(AndroidSide::kStoragePermission)) << "for the later call";

    AndroidSide refusing;
    refusing.SetStoragePermission(false);
    refusing.SetPermissionAnswer(false);
    refusing.RequestPermission(AndroidSide::kStoragePermission);
    EXPECT_FALSE(refusing.HasPermission(AndroidSide::kStoragePermission));
    // A refused request leaves a record as well.
    EXPECT_EQ(refusing.Lines().back()["kind"], "permissionRequest");

    android.ScanFiles({"/pictures/20261230101502.jpg"});
    android.PlayingAds(true);
    auto lines = android.Lines();
    // The scan and the ad switch add one line each, so the scan is the last but one.
    EXPECT_EQ(lines[lines.size() - 2]["paths"][0], "/pictures/20261230101502.jpg");
    EXPECT_EQ(lines.back()["playing"], true);
    EXPECT_TRUE(Logged("media scanner: /pictures/20261230101502.jpg"));
}

TEST_F(AndroidShareTest, SystemLanguageFromOverrideOrLocale) {
    // The encoding after the dot and the modifier after the @ do not count. The region matters for
    // Chinese: CN gives simplified, TW traditional, and a bare "zh" the general value. "C" counts
    // as English, and a code that is not known gives Unknown.
    const std::pair<const char*, SystemLanguage> locales[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"nb_NO", SystemLanguage::Norwegian},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : locales) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;

    AndroidSide android;
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // The object was built before LC_ALL was set, so the locale has to be read at the call and not
    // in the constructor.
    EXPECT_EQ(android.GetSystemLanguage(), SystemLanguage::Japanese);
    ::unsetenv("LC_ALL");
    android.SetLanguageOverride("ChineseSimplified");
    EXPECT_EQ(android.GetSystemLanguage(), SystemLanguage::ChineseSimplified);
    // An override may also be the enum's number, here 10 for English, so renumbering the enum
    // would change what such an override means.
    android.SetLanguageOverride("10");
    EXPECT_EQ(android.GetSystemLanguage(), SystemLanguage::English);
    android.SetLanguageOverride("Klingon");
    // Called for its log message; the language it falls back to is not checked.
    android.GetSystemLanguage();
    EXPECT_TRUE(Logged("unknown language \"Klingon\""));
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    // Unknown, 42, is the highest number accepted.
    EXPECT_FALSE(ParseSystemLanguage("43").has_value());
}

TEST_F(AndroidShareTest, InboundMessagesReachTheirReceiverAndWaitForIt) {
    AndroidSide android;
    android.SendMessage("GetSplashAdEcpm", "1.25");  // before the launcher is there
    std::vector<std::string> got;
    // Setting the receiver hands over the waiting message at once, within this call.
    android.SetReceiver("GetSplashAdEcpm", [&](const std::string& v) { got.push_back(v); });
    EXPECT_EQ(got, std::vector<std::string>{"1.25"});
    android.SendMessage("GetSplashAdEcpm", "2.5");
    // Has another name, so this receiver does not get it.
    android.SendMessage("Other", "x");
    EXPECT_EQ(got, (std::vector<std::string>{"1.25", "2.5"}));
}

TEST_F(AndroidShareTest, SharesAreLoggedAndRecorded) {
    services::share::ShareSheet sheet(dir_ / services::share::ShareSheet::kFileName);
    sheet.ShareImage("/pictures/look.jpg", "share", "share");
    services::share::ShareRequest r;
    r.file = "/data/30-12-2026_10:15:02_screenshot.png";
    r.text = "Test text";
    r.subject = "Test subject.";
    r.chooser = true;
    r.chooserTitle = "Select sharing app";
    sheet.Share(r);
    auto lines = Lines(dir_ / services::share::ShareSheet::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["file"], "/pictures/look.jpg");
    EXPECT_EQ(first["title"], "share");
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["chooserTitle"], "Select sharing app");
    // The request names no type, yet the line for a .png file carries image/png.
    EXPECT_EQ(second["mimeType"], "image/png");
    EXPECT_TRUE(Logged("share: /pictures/look.jpg"));
}

}  // namespace
