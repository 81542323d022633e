#pragma once
#include <string>
#include <vector>

#include "engine/render/PixelRect.h"

namespace engine {

class SceneObject;

// Checks of what one drawn frame shows, for tests: every missing-picture placeholder drawn, and
// every text whose letters reach out of its own rectangle or out of the screen where no
// clipping rectangle (a mask, a scroll viewport) hides that part. Each finding names the path of
// the object that drew it. An allow-list keeps the findings that a screen's design makes
// unavoidable out of the report.
class DrawChecks {
public:
    enum class Kind { Placeholder, Text };
    struct Finding {
        Kind kind = Kind::Placeholder;
        std::string path;    // of the drawing object
        std::string detail;  // the picture asked for, or where the text runs out
    };

    // Findings of this kind whose path matches `pattern` ("*" stands for any run of characters)
    // are allowed.
    void Allow(Kind kind, std::string pattern);
    // Reads an allow-list: one "placeholder PATTERN" or "text PATTERN" a line; "#" starts a
    // comment. Throws on a line of another form, naming it.
    void ReadAllowList(const std::string& text);

    // Called while a frame is drawn: the screen's size, the clipping rectangles in force, and
    // what was drawn (screen pixels, y down).
    void BeginFrame(int width, int height);
    void PushClip(PixelRect clip);
    void PopClip();
    void TextDrawn(const SceneObject& text, PixelRect letters, PixelRect own);
    void PlaceholderDrawn(const std::string& picture, const std::string& path);

    // What the frames drawn so far found and the allow-list does not allow.
    const std::vector<Finding>& Findings() const { return findings_; }
    // The findings one a line, or empty.
    std::string Report() const;
    void Clear() { findings_.clear(); }

private:
    bool Allowed(Kind kind, const std::string& path) const;
    void Add(Kind kind, std::string path, std::string detail);

    struct Entry {
        Kind kind;
        std::string pattern;
    };
    std::vector<Entry> allowed_;
    std::vector<Finding> findings_;
    std::vector<PixelRect> clips_;
    PixelRect screen_;
};

}  // namespace engine
