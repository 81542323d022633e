/*
 * Takes a picture of the screen, saves it as a PNG under a time-stamped name and can pass it on
 * for sharing; it also cuts the post block out of a given shot. Capturing is a routine spread over
 * frames: the before callback runs, a frame passes, the file is written, another frame passes, and
 * the after callback and a toast follow. The two callbacks and the last saved path are members
 * shared by the capture and share routines.
 */
#include "game/ScreenShootUti.h"

#include <algorithm>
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

// The callbacks are stored before the routine starts, because Capture reads them from the members.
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

// The folder from the settings wins. Otherwise it lies under HOME, and an unset or empty HOME
// gives "./Pictures/screenshot", relative to the working directory.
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
    // The stamp is only exact to the second, so a further picture within it gets "_1", then "_2".
    // If the existence check itself fails, the error-code overload reports false and the loop ends
    // with the current name.
    for (int n = 1; fs::exists(path, ec); ++n) path = folder / (std::string(stamp) + "_" + std::to_string(n) + ".png");
    return path;
}

engine::Routine ScreenShootUti::Capture() { return Capture(true, true); }

engine::Routine ScreenShootUti::CaptureKeepingToasts() { return Capture(false, false); }

engine::Routine ScreenShootUti::Capture(bool hideToasts, bool runAfter) {
    // Otherwise a toast still on screen would end up in the picture.
    if (hideToasts) Utility::DespawnTip();
    Zel::GameLanuch* launcher = Zel::GameLanuch::_instance.get();
    // Leaves before either callback has run, so nothing the caller would hide is left hidden.
    if (!launcher || !launcher->HasUserAuthorizedPermission()) co_return;
    if (onBeforeCapture) onBeforeCapture();
    // Gives what the callback changed a frame to take effect before the screen is rendered.
    co_await engine::NextFrame();
    const std::string path = Save();
    // A failed save keeps the path of the last good picture.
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

// Reports failure as an empty string: exceptions derived from std::exception are logged here and
// do not reach the routine, which still has to run the after callback.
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
        // Closed before the test because buffered bytes may be written only now; a full disk can
        // show up as late as this.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + path.string());
        return path.string();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("screenshot not saved: ") + e.what());
        return {};
    }
}

engine::Routine ScreenShootUti::Share() {
    // Waits for the whole capture, as lastPicturePath is set inside it.
    co_await Capture();
    Zel::Tools::Instance().ShareSprite(lastPicturePath, "share", "share");
}

// Works in canvas units with y counted from the bottom. The block is centred across and starts 387
// below the middle, then is cut to the canvas: at a height of 600 it would start at -87, so it
// starts at 0 and loses 87 rows. A block entirely outside comes back empty. The max calls keep the
// clamp bounds in order for negative sizes.
engine::PixelRect ScreenShootUti::PostBlock(int w, int h) {
    engine::PixelRect r{w / 2 - kPostWidth / 2, h / 2 - 387, kPostWidth, kPostHeight};
    const int x0 = std::clamp(r.x, 0, std::max(w, 0)), y0 = std::clamp(r.y, 0, std::max(h, 0));
    const int x1 = std::clamp(r.x + r.w, 0, std::max(w, 0)), y1 = std::clamp(r.y + r.h, 0, std::max(h, 0));
    return {x0, y0, x1 - x0, y1 - y0};
}

std::unique_ptr<engine::Texture> ScreenShootUti::CropPostPicture(const engine::Texture& shot, int w, int h) {
    // The shot may have another resolution than the w by h canvas; these factors turn canvas units
    // into shot pixels.
    const float sx = static_cast<float>(shot.Width()) / static_cast<float>(w);
    const float sy = static_cast<float>(shot.Height()) / static_cast<float>(h);
    const engine::PixelRect block = PostBlock(w, h);
    auto picture = std::make_unique<engine::Texture>(kPostWidth, kPostHeight, "post");
    // Parts of the block that lie off the canvas stay opaque black, and the result has the full
    // post size either way.
    picture->Fill({0, 0, 0, 255});
    if (block.Empty()) return picture;
    // How far the cut block sits from the left and bottom of the full one; for the height of 600
    // above, dyBottom is 87.
    const int dx = block.x - (w / 2 - kPostWidth / 2);
    const int dyBottom = block.y - (h / 2 - 387);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(block.w) * static_cast<std::size_t>(block.h));
    // Row by row from the block's top; canvas rows count from the bottom, screen rows from the top.
    for (int row = 0; row < block.h; ++row) {
        const float unitY = static_cast<float>(block.y + block.h - 1 - row) + 0.5f;
        // Samples at the unit's centre and flips the axis. With a canvas height of 100 and a shot
        // of 200, canvas row 99 gives 99.5 x 2 = 199 and so shot row 0.
        const int fromTop = std::clamp(shot.Height() - 1 - static_cast<int>(unitY * sy), 0, shot.Height() - 1);
        for (int col = 0; col < block.w; ++col) {
            const float unitX = static_cast<float>(block.x + col) + 0.5f;
            const int x = std::clamp(static_cast<int>(unitX * sx), 0, shot.Width() - 1);
            pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(block.w) + static_cast<std::size_t>(col)] =
                shot.GetPixel(x, fromTop);
        }
    }
    // The target row counts from the top: if only the bottom 87 rows were cut, it comes to 0 and
    // the black strip is left at the bottom.
    picture->SetPixels({dx, kPostHeight - dyBottom - block.h, block.w, block.h}, pixels);
    return picture;
}
