/*
 * Breaks text into lines and measures or draws them as one block with SDL_ttf. Measure and Render
 * both go through BreakLines, which splits at newlines and hands non-empty paragraphs to
 * WrapParagraph when there is a width limit, and both add up the height in the same way. Measure
 * remembers its answers in a cache held by the FontLibrary, while Render builds a new texture on
 * each call with text.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/FontLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Byte length of the UTF-8 sequence starting with this byte.
size_t SeqLen(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Masks the length bits off the first byte and appends six bits from each one after it: E4 BD A0
// becomes 4, 13D, then 4F60. A sequence cut off by the end of the string gives its first byte as
// it is.
char32_t Decode(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = SeqLen(c);
    if (n == 1 || i + n > s.size()) return c;
    char32_t cp = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Wide characters, ideographs and emoji among them, allow a line break on either side without a
// space.
bool IsWide(char32_t cp) { return cp >= 0x2E80; }

int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

// Each round takes as many characters as fit, then cuts at the last place a break is allowed. With
// room for 8 characters, "hello world" fits up to "hello wo"; the last break is after the space,
// at byte 6, so "hello" is put out and the next round starts at "world".
void WrapParagraph(TTF_Font* font, const std::string& para, int maxWidth, std::vector<std::string>& out) {
    size_t start = 0;
    while (start < para.size()) {
        int extent = 0, count = 0;
        std::string rest = para.substr(start);
        TTF_MeasureUTF8(font, rest.c_str(), maxWidth, &extent, &count);
        // count is in characters; walk that many to find the byte length that fits.
        size_t fit = 0, lastBreak = 0;
        int chars = 0;
        while (fit < rest.size() && chars < count) {
            char32_t cp = Decode(rest, fit);
            size_t len = SeqLen(static_cast<unsigned char>(rest[fit]));
            if (cp == ' ')
                lastBreak = fit + len;
            else if (IsWide(cp) && fit > 0)
                lastBreak = std::max(lastBreak, fit);
            fit += len;
            ++chars;
            if (fit < rest.size() && IsWide(cp)) lastBreak = fit;
        }
        if (fit >= rest.size()) {
            out.push_back(rest);
            return;
        }
        // A break may also fall right after the part that fits.
        if (rest[fit] == ' ' || IsWide(Decode(rest, fit))) lastBreak = fit;
        // With no break allowed, the word is cut where it stops fitting. If not even one character
        // fits, the first is taken anyway, or the loop would never advance.
        size_t cut = lastBreak > 0 ? lastBreak : std::max<size_t>(fit, SeqLen(static_cast<unsigned char>(rest[0])));
        std::string line = rest.substr(0, cut);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
        start += cut;
        while (start < para.size() && para[start] == ' ') ++start;
    }
}

}  // namespace

// At least one line comes back, even for empty text, and the height sums rely on that. A maxWidth
// of 0 or less turns wrapping off.
std::vector<std::string> TextRenderer::BreakLines(TTF_Font* font, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (maxWidth > 0 && !para.empty())
            WrapParagraph(font, para, maxWidth, lines);
        else
            lines.push_back(para);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

TextBlockSize TextRenderer::Measure(FontLibrary& fonts, const std::string& text, const TextStyle& style, int maxWidth) {
    if (text.empty()) return {};
    // Only what the size depends on: the text, the font's size, the line spacing, outline and wrap.
    std::string key = text;
    // The numbers go in as raw bytes of fixed size, so different requests cannot share a key.
    const auto add = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    key.push_back('\0');
    add(style.pixelSize), add(style.lineSpacing), add(style.outline), add(maxWidth);
    auto& measured = fonts.measured();
    if (auto it = measured.find(key); it != measured.end()) return {it->second.first, it->second.second};
    TTF_Font* font = fonts.Get(style.pixelSize);
    auto lines = BreakLines(font, text, maxWidth);
    int widest = 0;
    for (auto& l : lines) widest = std::max(widest, LineWidth(font, l));
    int skip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    // The last line takes the full font height and those before it one skip each: 3 lines with
    // height 20 and skip 33 make 86.
    int height = TTF_FontHeight(font) + skip * (static_cast<int>(lines.size()) - 1);
    const TextBlockSize size{widest + 2 * style.outline, height + 2 * style.outline};
    // Bounded: texts that count up (scores, timers) would otherwise grow it without end.
    if (measured.size() >= 8192) measured.clear();
    measured.emplace(std::move(key), std::make_pair(size.width, size.height));
    return size;
}

std::shared_ptr<Texture> TextRenderer::Render(FontLibrary& fonts, const std::string& text, const TextStyle& style,
                                              int maxWidth) {
    if (text.empty()) return nullptr;
    TTF_Font* font = fonts.Get(style.pixelSize);
    TTF_Font* outlineFont = style.outline > 0 ? fonts.Get(style.pixelSize, style.outline) : nullptr;
    auto lines = BreakLines(font, text, maxWidth);
    std::vector<int> widths;
    int widest = 0;
    for (auto& l : lines) {
        widths.push_back(LineWidth(font, l));
        widest = std::max(widest, widths.back());
    }
    const int pad = style.outline;
    // A wrapped block is at least maxWidth wide, so lines are aligned within the whole wrap width,
    // while Measure reports just the widest line.
    const int blockW = (maxWidth > 0 ? std::max(maxWidth, widest) : widest) + 2 * pad;
    const int skip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    const int blockH = TTF_FontHeight(font) + skip * (static_cast<int>(lines.size()) - 1) + 2 * pad;
    auto out = std::make_shared<Texture>(std::max(blockW, 1), std::max(blockH, 1), text);
    SDL_Surface* dst = out->Surface();
    // The text colour's own alpha is not drawn in; the outline's is.
    const SDL_Color fg{ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b), 255};
    const SDL_Color oc{ToByte(style.outlineColor.r), ToByte(style.outlineColor.g), ToByte(style.outlineColor.b),
                       ToByte(style.outlineColor.a)};
    const int h = HorizontalPart(style.align);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // An h of 0 is left, 1 is centre, anything else right. In a 204-wide block with pad 2, a
        // 100-wide line starts at 2, 52 or 102.
        const int x = pad + (h == 0 ? 0 : h == 1 ? (blockW - 2 * pad - widths[i]) / 2 : blockW - 2 * pad - widths[i]);
        const int y = pad + static_cast<int>(i) * skip;
        if (outlineFont) {
            SDL_Surface* o = TTF_RenderUTF8_Blended(outlineFont, lines[i].c_str(), oc);
            if (o) {
                SDL_SetSurfaceBlendMode(o, SDL_BLENDMODE_NONE);
                // The outlined glyphs reach pad further on each side, so they start pad up and
                // left for the plain text to sit in their middle.
                SDL_Rect r{x - pad, y - pad, o->w, o->h};
                SDL_BlitSurface(o, nullptr, dst, &r);
                SDL_FreeSurface(o);
            }
        }
        SDL_Surface* g = TTF_RenderUTF8_Blended(font, lines[i].c_str(), fg);
        if (!g) continue;
        // Glyphs go onto a clear block as they are; only over an outline do they blend.
        SDL_SetSurfaceBlendMode(g, outlineFont ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_Rect r{x, y, g->w, g->h};
        SDL_BlitSurface(g, nullptr, dst, &r);
        SDL_FreeSurface(g);
    }
    out->MarkChanged(out->Bounds());
    return out;
}

}  // namespace engine
