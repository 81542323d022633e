/*
 * Finds one font file, opens it once for each pair of pixel size and outline width asked for, and
 * closes those that fall out of use. The constructor settles the path, Get fills the map from it
 * and marks each font it hands out, and CloseUnused clears those marks or closes what has none.
 * The map owns the fonts, so a caller must not close one.
 */
#include "engine/platform/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <utility>

namespace engine {

FontLibrary::FontLibrary(std::string path) : path_(std::move(path)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start text drawing: ") + TTF_GetError());
    if (path_.empty()) path_ = FindFont(":lang=zh-cn");
    if (path_.empty()) throw std::runtime_error("no font found for \":lang=zh-cn\"; install fonts-wqy-microhei");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
    TTF_Quit();
}

std::string FontLibrary::FindFont(const std::string& pattern) {
    std::string result;
    if (!FcInit()) return result;
    // Only this lookup uses fontconfig, so it is shut down again at once: its caches are not
    // held for the whole run, and nothing of it is left at exit.
    struct Finish {
        ~Finish() { FcFini(); }
    } finish;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return result;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into the result before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return result;
}

TTF_Font* FontLibrary::Get(int pixelSize, int outline) {
    // Clamped before the key is made, so sizes 0 and -3 share the entry of size 1.
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.used = true;
        return it->second.font;
    }
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font) throw std::runtime_error("cannot open font " + path_ + ": " + TTF_GetError());
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = {font, true};
    return font;
}

void FontLibrary::CloseUnused() {
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A font got once survives the next call, which only clears its mark, and is closed by the
        // one after unless Get has marked it again.
        if (std::exchange(it->second.used, false)) {
            ++it;
            continue;
        }
        TTF_CloseFont(it->second.font);
        it = fonts_.erase(it);
    }
}

bool FontLibrary::HasGlyph(char32_t codepoint) { return TTF_GlyphIsProvided32(Get(16), codepoint) != 0; }

}  // namespace engine
