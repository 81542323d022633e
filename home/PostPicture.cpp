#include "home/PostPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace postpicture {

namespace {

// Start-of-frame markers of every JPEG coding (not DHT C4, JPG C8 or DAC CC).
bool IsFrameMarker(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

int Word(std::span<const std::uint8_t> b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }

}  // namespace

bool ReadJpegSize(std::span<const std::uint8_t> b, int& width, int& height) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return false;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return false;  // no frame before the scan
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {            // markers without a length
            at += 2;
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(Word(b, at + 2));
        if (length < 2 || at + 2 + length > b.size()) return false;
        if (IsFrameMarker(marker)) {
            if (length < 7) return false;
            height = Word(b, at + 5);
            width = Word(b, at + 7);
            return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
        }
        at += 2 + length;
    }
    return false;
}

std::shared_ptr<engine::Texture> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string* why) {
    auto refuse = [why](const std::string& reason) -> std::shared_ptr<engine::Texture> {
        if (why) *why = reason;
        return nullptr;
    };
    if (bytes.size() > kMaxBytes) return refuse("more than " + std::to_string(kMaxBytes) + " bytes");
    int width = 0, height = 0;
    if (!ReadJpegSize(bytes, width, height)) return refuse("not a JPEG picture of a size up to 2048 x 2048");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return refuse(SDL_GetError());
    // The JPEG reader alone: the bytes were checked as a JPEG and no other format's reader runs.
    SDL_Surface* surface = IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!surface) return refuse(std::string("undecodable: ") + IMG_GetError());
    std::shared_ptr<engine::Texture> texture;
    if (surface->w == width && surface->h == height) texture = engine::Texture::FromSurface(surface, "post");
    SDL_FreeSurface(surface);
    if (!texture) return refuse("decoded size differs from its header");
    return texture;
}

std::shared_ptr<engine::Sprite> MakeSprite(std::span<const std::uint8_t> bytes, const std::string& name) {
    std::string why;
    std::shared_ptr<engine::Texture> texture = DecodeJpeg(bytes, &why);
    if (!texture) {
        engine::Log::Warning("post picture " + name + " refused: " + why);
        return engine::Sprite::Missing(name);
    }
    // Cut from the lower-left corner, as the picture was taken; a smaller picture gives all it has.
    const int w = std::min(texture->Width(), kWidth);
    const int h = std::min(texture->Height(), kHeight);
    return std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, texture->Height() - h, w, h}, name);
}

}  // namespace postpicture
