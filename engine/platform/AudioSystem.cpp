/*
 * Opens an audio device through SDL_mixer, loads clips and plays them on the mixer's channels.
 * With no device open, Play gives -1, Owns gives false and the channel calls do nothing, so
 * callers need no case of their own. Loading a clip also depends on the device, because samples
 * are decoded only when one is open.
 */
#include "engine/platform/AudioSystem.h"

#include "engine/core/SystemLibrarySetUp.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {
// The most clips that can sound at once; with all channels busy, Play returns -1.
constexpr int kChannels = 32;

// Adding 0.5 rounds to the nearest of the mixer's steps (0 to 128): 0.7 gives 89.6, then 90.1,
// then 90, where cutting off alone would give 89.
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

bool OpenWith(const char* driver) {
    // SDL's audio start connects its D-Bus client (through the X display, when there is one),
    // which keeps allocations of its own for the life of the process.
    SystemLibrarySetUp drivers;
    // Override priority lets this choice win over one set in the environment; a null driver leaves
    // the choice to SDL.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the start above, so a failed try leaves nothing counted and the next driver
        // begins afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

AudioSystem::AudioSystem(bool headless) {
    Mix_Init(MIX_INIT_OGG);
    if (!headless) open_ = OpenWith(nullptr);
    if (!open_) open_ = OpenWith("dummy");
    initedSubsystem_ = open_;
    if (open_) {
        Mix_AllocateChannels(kChannels);
        const char* name = SDL_GetCurrentAudioDriver();
        driver_ = name ? name : "";
    }
}

AudioSystem::~AudioSystem() {
    // Takes things down in reverse: channels stop, the device closes, the decoders go, and the
    // audio subsystem ends last.
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioSystem::Play(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || !clip.Chunk()) return -1;
    // The first -1 asks for any free channel. As a loop count, -1 repeats without end and 0 plays
    // once.
    int ch = Mix_PlayChannel(-1, clip.Chunk(), loop ? -1 : 0);
    // A channel keeps the volume of its previous clip, so it is set at each start.
    if (ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
    return ch;
}

bool AudioSystem::Owns(int channel, const AudioClip& clip) const {
    // A finished channel can still report its last chunk, hence the Mix_Playing test. A paused
    // channel counts as playing, so Resume can still reach it.
    return open_ && channel >= 0 && clip.Chunk() && Mix_GetChunk(channel) == clip.Chunk() && Mix_Playing(channel);
}

void AudioSystem::SetVolume(int channel, float volume) {
    if (open_ && channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}
void AudioSystem::Stop(int channel) {
    if (open_ && channel >= 0) Mix_HaltChannel(channel);
}
void AudioSystem::Pause(int channel) {
    if (open_ && channel >= 0) Mix_Pause(channel);
}
void AudioSystem::Resume(int channel) {
    if (open_ && channel >= 0) Mix_Resume(channel);
}

AudioClip::~AudioClip() {
    // Mix_FreeChunk also halts a channel that is still playing these samples.
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(AudioSystem& audio, const std::string& path) {
    if (!std::filesystem::exists(path)) throw std::runtime_error("no sound file " + path);
    std::string name = std::filesystem::path(path).stem().string();
    if (audio.IsOpen()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) throw std::runtime_error("cannot read sound " + path + ": " + Mix_GetError());
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // Mix_LoadWAV converts to the device's format, so the device's rate applies, not the
        // file's: 44100 Hz, 2 channels and 2 bytes make 176400 bytes a second, and 352800 bytes
        // last 2 seconds.
        const float bytesPerSecond = static_cast<float>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        return std::make_shared<AudioClip>(name, chunk, bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0f);
    }
    // No device to decode for: a WAV still tells its length; other formats count as empty.
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    float length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
        // SDL_LoadWAV does not convert, so here the length follows from the file's own format.
        const float bps = static_cast<float>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
        length = bps > 0 ? len / bps : 0.0f;
        SDL_FreeWAV(buf);
    }
    return std::make_shared<AudioClip>(name, nullptr, length);
}

}  // namespace engine
