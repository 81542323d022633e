#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioSystem;

// A sound loaded from a file (.ogg or .wav), with its length in seconds.
class AudioClip {
public:
    AudioClip(std::string name, Mix_Chunk* chunk, float length)
        : name_(std::move(name)), chunk_(chunk), length_(length) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Throws std::runtime_error when the file cannot be read; on a silent device the clip
    // has no samples but keeps its length where the file tells it.
    static std::shared_ptr<AudioClip> Load(AudioSystem& audio, const std::string& path);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    float length_;
};

// The mixer. Opens the sound card, or SDL's dummy device when headless or when no card
// answers; with neither it stays silent. Never a failure.
class AudioSystem {
public:
    explicit AudioSystem(bool headless);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool IsOpen() const { return open_; }
    const std::string& DriverName() const { return driver_; }

    // Starts the clip on a free channel; -1 when silent or no channel is free.
    int Play(const AudioClip& clip, bool loop, float volume);
    // Whether the channel still plays this clip (it may have been handed to another).
    bool Owns(int channel, const AudioClip& clip) const;
    void SetVolume(int channel, float volume);
    void Stop(int channel);
    void Pause(int channel);
    void Resume(int channel);

private:
    bool open_ = false;
    bool initedSubsystem_ = false;
    std::string driver_;
};

}  // namespace engine
