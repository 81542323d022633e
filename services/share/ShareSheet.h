#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services/JsonLines.h"

namespace engine {
class App;
}

namespace services::share {

// One request to the share sheet: a picture file with a text, as the platform's sheet takes it.
struct ShareRequest {
    std::string file;
    std::string text;
    std::string title;  // the sheet's title
    std::string subject;
    std::string link;
    std::string mimeType = "image/png";
    bool chooser = false;  // let the player pick the app
    std::string chooserTitle;
};

// The share sheet on the desktop: there is no sheet to open, so every share is written to the
// log and, as one JSON line with the time, to its file in the data folder:
//
//   {"time":"...Z","kind":"share","file":"/.../20261230101502.jpg","text":"share","title":"share",...}
class ShareSheet {
public:
    static constexpr const char* kFileName = "shares.jsonl";

    ShareSheet() = default;
    explicit ShareSheet(engine::App&) {}
    explicit ShareSheet(std::filesystem::path file) : lines_(std::move(file)) {}

    void SetFile(std::filesystem::path file) { lines_.SetFile(std::move(file)); }
    // The record file itself: its size limit, its retries and who hears how its writes went.
    JsonLines& Records() { return lines_; }

    void Share(const ShareRequest& request);
    // The app's tool class form: a saved picture with a title and a text.
    void ShareImage(const std::string& path, const std::string& title, const std::string& text);

    std::vector<nlohmann::ordered_json> Lines() const { return lines_.Recent(); }

private:
    JsonLines lines_;
};

}  // namespace services::share
