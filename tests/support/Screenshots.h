#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace testsupport {

// Every picture a test keeps goes to the build tree's "screenshots" folder, so a look at the
// screens after a run needs one place and a clean tree stays clean. `name` may hold folders.
inline std::filesystem::path ScreenshotFolder() {
    const std::filesystem::path folder = std::filesystem::path(VESTRO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}
inline std::filesystem::path ScreenshotPath(const std::string& name) {
    const std::filesystem::path file = ScreenshotFolder() / name;
    std::filesystem::create_directories(file.parent_path());
    return file;
}

// Saves `picture` there; returns where.
inline std::filesystem::path SaveScreenshot(const engine::Texture& picture, const std::string& name) {
    const std::filesystem::path file = ScreenshotPath(name);
    picture.SavePNG(file.string());
    return file;
}

// The app's frame as the display shows it, saved there; returns the picture.
inline std::unique_ptr<engine::Texture> SaveScreenshot(engine::App& app, const std::string& name) {
    std::unique_ptr<engine::Texture> shot = app.Service<engine::Display>().Capture();
    SaveScreenshot(*shot, name);
    return shot;
}

}  // namespace testsupport
