/*
 * Plays a short generated clip through an AudioSource and checks when it counts as playing. Time
 * is moved on by stepping the App a sixtieth of a second at a time, so the frame counts below are
 * chosen against the clip's half second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/UiTweens.h"
#include "engine/core/App.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/ui/UiServices.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A mono 16-bit WAV of the given length.
fs::path WriteWav(const std::string& name, float seconds) {
    const fs::path path = fs::temp_directory_path() / (name + std::to_string(::getpid()) + ".wav");
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(rate * seconds);
    std::ofstream f(path, std::ios::binary);
    // Writes the bytes in the machine's own order; WAV is little-endian, so this relies on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: half a second is 4000 samples, giving 36 +
    // 8000 = 8036.
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    // Format block: 16 bytes long, PCM, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    f.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(i * 97));
    return path;
}
}  // namespace

TEST(AudioSourceTest, PlaysForTheClipLengthLoopsPausesAndOverlapsOneShots) {
    App app;
    const fs::path wav = WriteWav("vestro_source_", 0.5f);
    auto clip = AudioClip::Load(app.Service<UiServices>().audio(), wav.string());
    SceneObject& o = app.scene().Create("Sound");
    AudioSource& src = o.AddComponent<AudioSource>();
    src.clip = clip;
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    for (int i = 0; i < 20; ++i) app.Step(1 / 60.f);
    EXPECT_TRUE(src.isPlaying());
    src.Pause();
    EXPECT_FALSE(src.isPlaying());
    // A full second, longer than the clip, so paused time that counted would have ended it.
    for (int i = 0; i < 60; ++i) app.Step(1 / 60.f);
    src.UnPause();
    EXPECT_TRUE(src.isPlaying());
    for (int i = 0; i < 20; ++i) app.Step(1 / 60.f);
    EXPECT_FALSE(src.isPlaying());  // 40 playing frames are past half a second

    src.loop = true;
    src.Play();
    // Two seconds, four times the clip's length, so only looping keeps it playing.
    for (int i = 0; i < 120; ++i) app.Step(1 / 60.f);
    EXPECT_TRUE(src.isPlaying());
    src.PlayOneShot(clip);
    src.PlayOneShot(clip);
    EXPECT_EQ(src.oneShotsPlaying(), 2);
    EXPECT_TRUE(src.isPlaying());  // one-shots do not interrupt the loop
    TweenVolume(src, 0.0f, 0.1f);
    // 40 frames are about 0.67 s, enough for both the 0.1 s fade and the half-second one-shots to
    // end.
    for (int i = 0; i < 40; ++i) app.Step(1 / 60.f);
    EXPECT_EQ(src.oneShotsPlaying(), 0);
    EXPECT_FLOAT_EQ(src.volume, 0.0f);
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    fs::remove(wav);
}
