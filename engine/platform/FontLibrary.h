#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Opens the game's font at the sizes the texts ask for. The font is a path from the
// settings or, by default, what fontconfig offers for Chinese (Latin and Chinese glyphs).
class FontLibrary {
public:
    explicit FontLibrary(std::string path = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Asks fontconfig for the best file matching a pattern such as ":lang=zh-cn".
    static std::string FindFont(const std::string& pattern);

    const std::string& Path() const { return path_; }
    // Pixel size and outline width in pixels; throws when the font cannot be opened.
    TTF_Font* Get(int pixelSize, int outline = 0);
    bool HasGlyph(char32_t codepoint);
    // Closes the fonts not asked for since the last call; they open again when next asked for.
    // Nobody keeps a font across frames, so none in use can go.
    void CloseUnused();
    std::size_t openCount() const { return fonts_.size(); }
    // Sizes of texts already measured in this font (TextRenderer::Measure's keys): the layout asks
    // for the same strings again and again.
    std::unordered_map<std::string, std::pair<int, int>>& measured() { return measured_; }

private:
    std::string path_;
    std::unordered_map<std::string, std::pair<int, int>> measured_;
    struct Open {
        TTF_Font* font;
        bool used;
    };
    std::map<std::pair<int, int>, Open> fonts_;
};

}  // namespace engine
