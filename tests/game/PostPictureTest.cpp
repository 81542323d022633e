// The decoder of saved post pictures: saved bytes are outside input, so anything that is not a
// JPEG of a sane size is refused before the JPEG reader sees it, and what it does read never
// takes the process down.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "home/PostPicture.h"

namespace {

// Red follows x and green follows y, each wrapping after 255, so column 256 has the red of column
// 0.
std::vector<std::uint8_t> Jpeg(int w, int h) {
    engine::Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y, engine::Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255});
    return t.EncodeJPG(80);
}

// A JPEG start with one frame header naming w x h, and nothing after it.
std::vector<std::uint8_t> FrameOnly(int w, int h) {
    // Height comes before width, each with its high byte first: 974 is written as 0x03, 0xCE.
    return {0xFF,
            0xD8,
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,
            static_cast<std::uint8_t>(h >> 8),
            static_cast<std::uint8_t>(h),
            static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(w),
            0x03,
            1,
            0x22,
            0,
            2,
            0x11,
            1,
            3,
            0x11,
            1};
}

TEST(PostPicture, RefusesWhatIsNotAJpegOfASaneSize) {
    const std::vector<std::uint8_t> good = Jpeg(64, 48);
    // Starts with a whole valid picture, so its length, one byte over the limit, is what gets it
    // refused.
    std::vector<std::uint8_t> huge = good;
    huge.resize(postpicture::kMaxBytes + 1, 0);
    std::vector<std::uint8_t> noFrame{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 2, 3, 4, 5, 6};
    std::vector<std::uint8_t> badLength{0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF, 0, 0};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Each case must be refused with a reason in `why`, and MakeSprite must still hand back a
    // sprite, marked as missing, because the result is dereferenced without a null check.
    for (const Case& c : {Case{"nothing", {}}, Case{"a bare start", {0xFF, 0xD8}},
                          Case{"a PNG", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13}},
                          Case{"a scan before any frame", noFrame}, Case{"a segment longer than the bytes", badLength},
                          Case{"a zero size", FrameOnly(0, 100)}, Case{"a size too large", FrameOnly(5000, 5000)},
                          Case{"a frame header and no picture", FrameOnly(692, 974)}, Case{"too many bytes", huge}}) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(postpicture::DecodeJpeg(c.bytes, &why), nullptr);
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(postpicture::MakeSprite(c.bytes, "post")->IsMissing());
    }
}

TEST(PostPicture, DamagedJpegBytesNeverCrashAndGiveAPictureOfTheHeaderSizeOrNone) {
    const std::vector<std::uint8_t> good = Jpeg(120, 90);
    // Cuts at a third, at half and two bytes before the end. A null result is accepted; a picture
    // that does come back must have the width from the header.
    for (std::size_t cut : {good.size() / 3, good.size() / 2, good.size() - 2}) {
        std::vector<std::uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        auto texture = postpicture::DecodeJpeg(bytes);
        if (texture) {
            EXPECT_EQ(texture->Width(), 120);
        }
    }
    // Starts past the two-byte start marker and damages every seventh byte, one per copy; XOR with
    // a nonzero value is sure to change it. The hit may fall on the size fields, so only the upper
    // limits are checked, not 120 x 90.
    for (std::size_t at = 2; at < good.size(); at += 7) {
        std::vector<std::uint8_t> bytes = good;
        bytes[at] ^= 0x5A;
        auto texture = postpicture::DecodeJpeg(bytes);
        if (texture) {
            EXPECT_LE(texture->Width(), postpicture::kMaxSide);
            EXPECT_LE(texture->Height(), postpicture::kMaxSide);
        }
    }
}

TEST(PostPicture, ThePostPictureIsCutFromTheLowerLeftCorner) {
    struct Case {
        int w, h, spriteW, spriteH;
    };
    // A picture larger than 692 x 974 is cropped, a smaller one kept whole. Rect y counts from the
    // top, so the lower left part of 800 x 1000 starts at 1000 - 974 = 26, and 100 x 60 starts at
    // 0.
    for (const Case c : {Case{692, 974, 692, 974}, Case{800, 1000, 692, 974}, Case{100, 60, 100, 60}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto sprite = postpicture::MakeSprite(Jpeg(c.w, c.h), "post");
        ASSERT_FALSE(sprite->IsMissing());
        EXPECT_EQ(sprite->Width(), c.spriteW);
        EXPECT_EQ(sprite->Height(), c.spriteH);
        EXPECT_EQ(sprite->Rect().x, 0);
        EXPECT_EQ(sprite->Rect().y, c.h - c.spriteH);
    }
}

}  // namespace
