#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// The pictures of posted looks: JPEG bytes kept in the save file, made into sprites for the
// feed. Saved bytes are outside input (a damaged or edited save), so they are checked before
// any decoding: JPEG only, a bounded byte count and picture size.
namespace postpicture {

inline constexpr int kWidth = 692;
inline constexpr int kHeight = 974;
inline constexpr std::size_t kMaxBytes = 4u << 20;
inline constexpr int kMaxSide = 2048;

// The JPEG's size from its frame header, or false when the bytes are not a well-formed JPEG
// start, have no frame before the scan, or name a size of 0 or above kMaxSide.
bool ReadJpegSize(std::span<const std::uint8_t> bytes, int& width, int& height);

// The decoded picture, or null (with `why` set) when the bytes are refused or do not decode.
std::shared_ptr<engine::Texture> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string* why = nullptr);

// The post's picture: the 692 x 974 cut from the lower-left corner of the decoded JPEG, or the
// missing-picture look (named `name`) when the bytes are refused.
std::shared_ptr<engine::Sprite> MakeSprite(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace postpicture
