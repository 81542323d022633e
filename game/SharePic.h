#pragma once
#include <string>

#include "engine/anim/Routine.h"
#include "framework/SingleTon.h"

namespace Zel {

// Captures the screen and opens the share sheet with it; nothing in the game calls it.
class SharePic : public SingleTon<SharePic> {
public:
    std::string ScreenshotName = "screenshot.png";
    float width() const;
    float height() const;

    void Screenshot();
    void ShareScreenshotWithText(const std::string& text, const std::string& path);
    // Deletes the PNG files directly in the data folder.
    void Clear_SavedScreenShots();

private:
    static engine::Routine TakeAndShare(std::string name);
    static engine::Routine WaitAndShare(std::string text, std::string path, std::string subject, std::string title);
};

}  // namespace Zel
