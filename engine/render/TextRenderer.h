#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/TextAlign.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary;
class Texture;

struct TextStyle {
    int pixelSize = 32;
    Color color = kWhite;
    TextAlign align = TextAlign::UpperLeft;
    float lineSpacing = 1.0f;
    int outline = 0;  // pixels
    Color outlineColor = kBlack;
};

struct TextBlockSize {
    int width = 0, height = 0;
};

// Lays out and draws UTF-8 text: explicit line breaks, wrapping at spaces or between
// Chinese characters, horizontal alignment inside the block, an optional outline.
class TextRenderer {
public:
    // maxWidth <= 0 means no wrapping.
    static std::vector<std::string> BreakLines(TTF_Font* font, const std::string& text, int maxWidth);
    static TextBlockSize Measure(FontLibrary& fonts, const std::string& text, const TextStyle& style, int maxWidth);
    // The block is maxWidth wide when wrapping, else as wide as its widest line; null for empty text.
    static std::shared_ptr<Texture> Render(FontLibrary& fonts, const std::string& text, const TextStyle& style,
                                           int maxWidth);
};

}  // namespace engine
