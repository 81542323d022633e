/*
 * Plays one main clip and overlapping one-shots on the shared mixer, while counting their playing
 * time itself in OnUpdate. The mixer reuses channels, so a stored channel number is acted on only
 * after Owns confirms it still plays the expected clip. A change to the public volume field
 * reaches the mixer at the next update.
 */
#include "engine/platform/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/platform/AudioSystem.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiServices.h"

namespace engine {

namespace {
AudioSystem& Mixer() { return App::Current().Service<UiServices>().audio(); }
}  // namespace

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    channel_ = Mixer().Play(*clip, loop, volume);
    appliedVolume_ = volume;
    // Set even when the mixer gave -1, so a source that makes no sound still counts its time and
    // ends as usual.
    playing_ = true;
    paused_ = false;
    played_ = 0;
}

void AudioSource::Stop() {
    if (clip && Mixer().Owns(channel_, *clip)) Mixer().Stop(channel_);
    channel_ = -1;
    playing_ = paused_ = false;
    played_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (clip && Mixer().Owns(channel_, *clip)) Mixer().Pause(channel_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (clip && Mixer().Owns(channel_, *clip)) Mixer().Resume(channel_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot) return;
    int ch = Mixer().Play(*shot, false, volume * volumeScale);
    shots_.push_back({shot, ch, volumeScale, shot->Length()});
}

bool AudioSource::isPlaying() const { return playing_ && !paused_ && clip && (loop || played_ < clip->Length()); }

void AudioSource::ApplyVolume() {
    if (volume == appliedVolume_) return;
    appliedVolume_ = volume;
    if (clip && Mixer().Owns(channel_, *clip)) Mixer().SetVolume(channel_, volume);
    // Each one-shot keeps its own scale: volume 0.5 with scale 0.5 plays at 0.25.
    for (auto& s : shots_)
        if (Mixer().Owns(s.channel, *s.clip)) Mixer().SetVolume(s.channel, volume * s.scale);
}

void AudioSource::OnEnable() {
    // Runs at every enabling, not just the first, so switching the source off and on starts the
    // clip from the beginning.
    if (playOnAwake) Play();
}

void AudioSource::OnUpdate() {
    const float dt = App::Current().time().unscaledDeltaTime();
    if (playing_ && !paused_ && clip) {
        played_ += dt;
        // The length test keeps an empty clip out of the loop below, which would never end on a
        // length of 0. For a 2 second clip, 2.2 wraps to 0.2, so time() stays within the clip.
        if (loop && clip->Length() > 0)
            while (played_ >= clip->Length()) played_ -= clip->Length();
        else if (!loop && played_ >= clip->Length())
            playing_ = false;
    }
    for (auto it = shots_.begin(); it != shots_.end();) {
        it->left -= dt;
        // erase returns the entry after the removed one, so stepping further there would skip a
        // shot.
        it = it->left <= 0 ? shots_.erase(it) : it + 1;
    }
    ApplyVolume();
}

void AudioSource::OnDisable() {
    Stop();
    for (auto& s : shots_)
        if (Mixer().Owns(s.channel, *s.clip)) Mixer().Stop(s.channel);
    shots_.clear();
}

void AudioSource::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    // Settings that are left out keep the values the fields already have; a clip that is not a
    // string is ignored.
    if (s.contains("clip") && s["clip"].is_string()) clip = UiAssets::LoadClip(s["clip"].get<std::string>());
    loop = s.value("loop", loop);
    volume = s.value("volume", volume);
    playOnAwake = s.value("playOnAwake", playOnAwake);
}

}  // namespace engine
