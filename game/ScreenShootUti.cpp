#include "game/ScreenShootUti.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "framework/GameLanuch.h"
#include "framework/PanelController.h"
#include "framework/ToastTip.h"
#include "framework/Tools.h"
#include "framework/Utility.h"
#include "services/settings/GameSettings.h"

namespace fs = std::filesystem;

void ScreenShootUti::ScreenShoot(std::function<void()> before, std::function<void()> after) {
    onBeforeCapture = std::move(before);
    onAfterSave = std::move(after);
    StartRoutine(Capture());
}

void ScreenShootUti::ShareScreenShoot(std::function<void()> before, std::function<void()> after) {
    onBeforeCapture = std::move(before);
    onAfterSave = std::move(after);
    StartRoutine(Share());
}

fs::path ScreenShootUti::PicturesFolder() {
    if (engine::App* app = engine::App::TryCurrent()) {
        const std::string& chosen = app->Service<services::GameSettings>().picturesFolder;
        if (!chosen.empty()) return chosen;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / "Pictures" / "screenshot";
}

fs::path ScreenShootUti::FreeName(const fs::path& folder, std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    fs::path path = folder / (std::string(stamp) + ".png");
    std::error_code ec;
    for (int n = 1; fs::exists(path, ec); ++n) path = folder / (std::string(stamp) + "_" + std::to_string(n) + ".png");
    return path;
}

engine::Routine ScreenShootUti::Capture() { return Capture(true, true); }

engine::Routine ScreenShootUti::CaptureKeepingToasts() { return Capture(false, false); }

engine::Routine ScreenShootUti::Capture(bool hideToasts, bool runAfter) {
    if (hideToasts) Utility::DespawnTip();
    Zel::GameLanuch* launcher = Zel::GameLanuch::_instance.get();
    if (!launcher || !launcher->HasUserAuthorizedPermission()) co_return;
    if (onBeforeCapture) onBeforeCapture();
    co_await engine::NextFrame();
    const std::string path = Save();
    if (!path.empty()) lastPicturePath = path;
    co_await engine::NextFrame();
    // The caller's buttons come back whatever became of the file.
    if (runAfter && onAfterSave) onAfterSave();
    if (path.empty()) {
        Zel::PanelController::Instance().Open("Zel.ToastTip",
                                              {Zel::ToastType::Text, std::string("Could not save the picture")});
        co_return;
    }
    Zel::Tools::ScanFile({path});
    Zel::PanelController::Instance().Open("Zel.ToastTip", {Zel::ToastType::LangID, 10039});
}

std::string ScreenShootUti::Save() {
    try {
        engine::App& app = engine::App::Current();
        const std::unique_ptr<engine::Texture> picture =
            engine::Camera::Render(app, app.screenWidth(), app.screenHeight());
        const std::vector<std::uint8_t> bytes = picture->EncodePNG();
        const fs::path folder = PicturesFolder();
        fs::create_directories(folder);
        const fs::path path = FreeName(folder, std::chrono::system_clock::now());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw std::runtime_error("cannot write " + path.string());
        return path.string();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("screenshot not saved: ") + e.what());
        return {};
    }
}

engine::Routine ScreenShootUti::Share() {
    co_await Capture();
    Zel::Tools::Instance().ShareSprite(lastPicturePath, "share", "share");
}
