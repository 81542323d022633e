/*
 * Checks text drawing, audio clips and input translation directly, without an App. The text tests
 * use whatever font the library finds on the machine, so they compare results with each other or
 * against loose bounds rather than exact pixels. The audio test writes its own WAV, and its
 * channel checks run only if a device opened. The input test feeds hand-made SDL events to one
 * translator in a fixed order, because that object remembers which finger is the pointer.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <algorithm>
#include <SDL_ttf.h>
#include "engine/platform/AudioSystem.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
// Counts pixels more than half opaque, which leaves out the faint edges of smoothed glyphs.
int InkPixels(const Texture& t) {
    int n = 0;
    for (int i = 0; i < t.Width() * t.Height(); ++i) n += t.Data()[i].a > 128;
    return n;
}
}  // namespace

TEST(Text, FontconfigFindsAChineseFontWhoseGlyphsAreReal) {
    FontLibrary fonts;
    EXPECT_FALSE(fonts.Path().empty());
    EXPECT_TRUE(fonts.HasGlyph(U'你'));
    EXPECT_FALSE(fonts.HasGlyph(0xE000));
    TextStyle style;
    style.pixelSize = 40;
    auto zh = TextRenderer::Render(fonts, "你好", style, 0);
    // The bytes are U+E000 in UTF-8, the character the font was just shown to lack. Had the
    // Chinese characters been missing too, both texts would be drawn with the same placeholder and
    // their pixels would be equal.
    auto box = TextRenderer::Render(fonts, "\xEE\x80\x80\xEE\x80\x80", style, 0);  // two private-use characters
    ASSERT_TRUE(zh && box);
    EXPECT_GT(InkPixels(*zh), 50);
    EXPECT_NE(zh->GetPixels(zh->Bounds()), box->GetPixels(box->Bounds()));
}

TEST(Text, WrapsAtSpacesAndBetweenChineseCharacters) {
    FontLibrary fonts;
    TTF_Font* f = fonts.Get(20);
    auto latin = TextRenderer::BreakLines(f, "alpha beta gamma delta", 70);
    ASSERT_GE(latin.size(), 2u);
    // The first and last space being the same, or both absent, means a line holds at most one
    // space.
    for (auto& l : latin) EXPECT_EQ(l.find(' '), l.rfind(' ')) << l;  // words stay whole
    EXPECT_EQ(latin.front().substr(0, 5), "alpha");
    auto zh = TextRenderer::BreakLines(f, "一二三四五六七八九十", 45);
    // Chinese text has no spaces, so breaks must fall between characters. If one is about 20
    // pixels wide, two fit in 45 and the ten characters take five lines; the bound of 4 allows for
    // narrower ones.
    EXPECT_GE(zh.size(), 4u);
    // A newline splits the text even at width 0, where no wrapping is asked for.
    EXPECT_EQ(TextRenderer::BreakLines(f, "a\nb", 0).size(), 2u);
}

TEST(Text, MeasureAlignmentAndOutline) {
    FontLibrary fonts;
    TextStyle style;
    style.pixelSize = 30;
    auto one = TextRenderer::Measure(fonts, "Hello", style, 0);
    auto two = TextRenderer::Measure(fonts, "Hello\nHello", style, 0);
    EXPECT_GT(one.width, 30);
    EXPECT_GT(two.height, one.height);
    // The width is that of the widest line, so repeating a line adds height and nothing else.
    EXPECT_EQ(two.width, one.width);
    style.outline = 3;
    auto outlined = TextRenderer::Measure(fonts, "Hello", style, 0);
    // The outline adds its 3 pixels on the left and on the right.
    EXPECT_EQ(outlined.width, one.width + 6);
    style.outline = 0;
    style.align = TextAlign::UpperRight;
    auto right = TextRenderer::Render(fonts, "i", style, 200);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->Width(), 200);
    // Starts one past the last column, so the first inked pixel found lowers it.
    int firstInk = right->Width();
    for (int y = 0; y < right->Height(); ++y)
        for (int x = 0; x < right->Width(); ++x)
            if (right->GetPixel(x, y).a > 128) firstInk = std::min(firstInk, x);
    EXPECT_GT(firstInk, 150);
}

TEST(Audio, HeadlessDeviceOpensSilentlyAndClipsKnowTheirLength) {
    AudioSystem audio(true);
    // A half-second mono 16-bit WAV.
    auto path = std::filesystem::temp_directory_path() / "vestro_clip_test.wav";
    {
        // Half of 22050 gives 11025 samples of two bytes each. This inner block also closes the
        // file at its end; without that, the data could still be in the stream's buffer when the
        // clip is loaded.
        const int rate = 22050, samples = rate / 2;
        std::ofstream f(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        // The RIFF size leaves out its own 8 bytes: 36 for the rest of the header plus the sample
        // data.
        u32(36 + samples * 2);
        f.write("WAVEfmt ", 8);
        // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes per second,
        // bytes per sample frame and bits per sample. The byte rate and frame size must agree with
        // 16-bit mono, hence the factors of 2.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(samples * 2);
        // A rising ramp that repeats every 50 samples and peaks at 49 * 300 = 14700, inside the
        // signed 16-bit range.
        for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 50) * 300));
    }
    auto clip = AudioClip::Load(audio, path.string());
    EXPECT_NEAR(clip->Length(), 0.5f, 0.02f);
    EXPECT_EQ(clip->Name(), "vestro_clip_test");
    int a = audio.Play(*clip, false, 0.6f);
    int b = audio.Play(*clip, false, 0.6f);
    // On a machine where no device opens there are no channels to compare, but loading and length
    // are still checked.
    if (audio.IsOpen()) {
        EXPECT_GE(a, 0);
        EXPECT_NE(a, b);  // one-shots overlap on their own channels
        EXPECT_TRUE(audio.Owns(a, *clip));
        audio.Stop(a);
        EXPECT_FALSE(audio.Owns(a, *clip));
    }
    EXPECT_THROW(AudioClip::Load(audio, "/nonexistent.ogg"), std::runtime_error);
    std::filesystem::remove(path);
}

TEST(Input, FirstTouchOrLeftMouseIsThePointer) {
    SdlInput in;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(in.Translate(e, 1080, 1920, 540, 960));
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    auto down = in.Translate(e, 1080, 1920, 540, 960);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEvent::Type::PointerDown);
    // The output is twice the window in both directions, so (100, 200) becomes (200, 400).
    EXPECT_FLOAT_EQ(down->x, 200);  // window coordinates scale to output pixels
    EXPECT_FLOAT_EQ(down->y, 400);
    // Letting go of the mouse leaves no pointer held when the finger comes down next.
    e.type = SDL_MOUSEBUTTONUP;
    EXPECT_EQ(in.Translate(e, 1080, 1920, 540, 960)->type, InputEvent::Type::PointerUp);

    SDL_Event t{};
    t.type = SDL_FINGERDOWN;
    t.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, so they scale by the output size
    // alone: 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
    t.tfinger.x = 0.5f;
    t.tfinger.y = 0.25f;
    auto td = in.Translate(t, 1080, 1920, 540, 960);
    ASSERT_TRUE(td);
    EXPECT_FLOAT_EQ(td->x, 540);
    EXPECT_FLOAT_EQ(td->y, 480);
    SDL_Event second = t;
    second.tfinger.fingerId = 8;
    EXPECT_FALSE(in.Translate(second, 1080, 1920, 540, 960));  // multi-touch off
    // The second finger's release must be dropped as well, or it would end the press that finger 7
    // is still holding.
    second.type = SDL_FINGERUP;
    EXPECT_FALSE(in.Translate(second, 1080, 1920, 540, 960));
    SDL_Event synth{};
    synth.type = SDL_MOUSEBUTTONDOWN;
    // SDL can also report a touch as a mouse event marked with this id. Taking it would turn one
    // touch into two presses.
    synth.button.which = SDL_TOUCH_MOUSEID;
    synth.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(in.Translate(synth, 1080, 1920, 540, 960));
    t.type = SDL_FINGERUP;
    EXPECT_EQ(in.Translate(t, 1080, 1920, 540, 960)->type, InputEvent::Type::PointerUp);

    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(in.Translate(w, 1, 1, 1, 1)->type, InputEvent::Type::FocusLost);
}
