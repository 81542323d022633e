#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Routine.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"
#include "framework/MonoSingleton.h"

// Saves a picture of the screen to the gallery folder, has the media scanner index it and
// confirms with a toast.
class ScreenShootUti : public MonoSingleton<ScreenShootUti> {
public:
    std::string lastPicturePath;
    std::function<void()> onBeforeCapture;
    std::function<void()> onAfterSave;

    void ScreenShoot(std::function<void()> before, std::function<void()> after);
    void ShareScreenShoot(std::function<void()> before, std::function<void()> after);

    // The gallery folder: the settings' pictures folder, else "Pictures/screenshot/" under the home folder.
    static std::filesystem::path PicturesFolder();
    // "yyyyMMddHHmmss.png" on the 24-hour clock, with "_1", "_2", ... before the extension
    // when a picture of that name is already in the folder.
    static std::filesystem::path FreeName(const std::filesystem::path& folder,
                                          std::chrono::system_clock::time_point when);

    // The posted look is a kPostWidth x kPostHeight block of the canvas around the doll.
    static constexpr int kPostWidth = 692, kPostHeight = 974;
    // That block on a w x h canvas: lower-left corner and size, rows counted from the bottom,
    // kept inside the canvas.
    static engine::PixelRect PostBlock(int w, int h);
    // The post picture cut from a capture of the whole screen: the screen draws in its own pixels
    // and the block is cut in canvas units, so the capture is read through the canvas' scale;
    // what lies outside the canvas stays black.
    static std::unique_ptr<engine::Texture> CropPostPicture(const engine::Texture& shot, int w, int h);

    engine::Routine Capture();
    engine::Routine Share();
    // The same capture with the toasts left on screen and no after action; nothing starts it.
    engine::Routine CaptureKeepingToasts();

private:
    engine::Routine Capture(bool hideToasts, bool runAfter);
    // Writes the screen as PNG into the gallery; the path, or empty when the write failed.
    std::string Save();
};
