/*
 * Captures the display into a PNG in the data folder and hands that file to the share sheet,
 * through two routines that run on the GameLanuch instance. TakeAndShare writes the picture, then
 * starts WaitAndShare, which waits for the file to exist before it fills in the request. A caller
 * that already has a picture enters at the second step. Without a GameLanuch instance no routine
 * starts and the calls have no effect.
 */
#include "game/SharePic.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "framework/GameLanuch.h"
#include "services/settings/GameSettings.h"
#include "services/share/ShareSheet.h"

namespace fs = std::filesystem;

namespace Zel {

namespace {

fs::path DataFolder() { return engine::App::Current().Service<services::GameSettings>().dataFolder; }

}  // namespace

float SharePic::width() const { return static_cast<float>(engine::App::Current().screenWidth()); }
float SharePic::height() const { return static_cast<float>(engine::App::Current().screenHeight()); }

void SharePic::Screenshot() {
    if (GameLanuch* host = GameLanuch::_instance.get()) host->StartRoutine(TakeAndShare(ScreenshotName));
}

void SharePic::ShareScreenshotWithText(const std::string& text, const std::string& path) {
    if (GameLanuch* host = GameLanuch::_instance.get()) host->StartRoutine(WaitAndShare(text, path, "", ""));
}

void SharePic::Clear_SavedScreenShots() {
    std::error_code ec;
    // A folder that can't be opened gives an end iterator through the error code, so the loop then
    // runs zero times.
    for (const auto& entry : fs::directory_iterator(DataFolder(), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png") fs::remove(entry.path(), ec);
}

engine::Routine SharePic::TakeAndShare(std::string name) {
    co_await engine::NextFrame();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%d-%m-%Y_%H:%M:%S", &local);
    const std::string path = (DataFolder() / (std::string(stamp) + "_" + name)).string();
    // A failed save ends the routine here, because WaitAndShare would otherwise poll for a file
    // that was not written.
    try {
        engine::App::Current().Service<engine::Display>().Capture()->SavePNG(path);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("screenshot not saved: ") + e.what());
        co_return;
    }
    if (GameLanuch* host = GameLanuch::_instance.get())
        host->StartRoutine(WaitAndShare("Test text", path, "Test subject.", "Select sharing app"));
}

// The strings are taken by value because the routine outlives the call that starts it; references
// to the caller's text would dangle after the first wait.
engine::Routine SharePic::WaitAndShare(std::string text, std::string path, std::string subject, std::string title) {
    std::error_code ec;
    while (!fs::exists(path, ec)) co_await engine::WaitSeconds(0.05f);
    services::share::ShareRequest request;
    request.file = path;
    request.text = text;
    request.subject = subject;
    request.mimeType = "image/png";
    request.chooser = true;
    request.chooserTitle = title;
    engine::App::Current().Service<services::share::ShareSheet>().Share(request);
}

}  // namespace Zel
