#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays a clip on the app's mixer: looped or once, at a volume, with pause and stop, and
// one-shots that overlap whatever plays. Playing time is counted on the app's unscaled clock,
// so it is the same with a sound card, the dummy device or none.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    bool isPlaying() const;
    float time() const { return played_; }  // seconds into the clip
    int oneShotsPlaying() const { return static_cast<int>(shots_.size()); }

    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Shot {
        std::shared_ptr<AudioClip> clip;
        int channel;
        float scale, left;
    };
    void ApplyVolume();

    int channel_ = -1;
    bool playing_ = false, paused_ = false;
    float played_ = 0, appliedVolume_ = -1;
    std::vector<Shot> shots_;
};

}  // namespace engine
