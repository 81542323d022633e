/*
 * Plays music, effects and voices through audio sources that OnCreate adds to one object, with
 * clips loaded by name and kept in dic_Clips. The public play calls read the matching switch
 * before they start anything, while the stop calls ignore it, so a running sound can still be
 * ended after the switch goes off. Menu music changes by fade: the old clip fades out and the
 * completion callback starts the new one. Card and dialog voices share one counter, which caps how
 * many run at once.
 */
#include "framework/SoundManager.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/ui/UiAssets.h"
#include "framework/SoundPath.h"

namespace Zel {

namespace {
constexpr float kFade = 0.1f;

// The menu music's fades ignore the game's time scale.
engine::Tween Fade(engine::AudioSource& source, float to) {
    engine::Tween t = engine::TweenVolume(source, to, kFade);
    t.Ease(engine::Ease::Linear).Unscaled();
    return t;
}
}  // namespace

SoundManager::Switch SoundManager::music_ = nullptr;
SoundManager::Switch SoundManager::sound_ = nullptr;

// Static, so the switches can be handed in before a manager exists.
void SoundManager::SetSwitches(Switch music, Switch sound) {
    music_ = music;
    sound_ = sound;
}

bool SoundManager::MusicOn() { return !music_ || music_(); }
bool SoundManager::SoundOn() { return !sound_ || sound_(); }

void SoundManager::OnCreate() {
    engine::SceneObject& o = object();
    DressBGM = &o.AddComponent<engine::AudioSource>();
    activeEffect = &o.AddComponent<engine::AudioSource>();
    activeBGM = &o.AddComponent<engine::AudioSource>();
    audio = &o.AddComponent<engine::AudioSource>();
    PK = &o.AddComponent<engine::AudioSource>();
    FaceSpaBGM = &o.AddComponent<engine::AudioSource>();
}

void SoundManager::OnStart() {
    SetBgmVolume();
    SetEffectVolume();
}

std::shared_ptr<engine::AudioClip> SoundManager::_Clip() {
    // An empty result is asked for again at the next call, but then answered from dic_Clips.
    if (!cardClip) cardClip = LoadAudioClip(SoundPath::CARD);
    return cardClip;
}

std::shared_ptr<engine::AudioClip> SoundManager::_Clipdialog() {
    if (!dialogClip) dialogClip = LoadAudioClip(SoundPath::DIALOG);
    return dialogClip;
}

std::shared_ptr<engine::AudioClip> SoundManager::LoadAudioClip(const std::string& name) {
    const std::string path = std::string(SoundPath::PATH_SOUND) + name;
    auto it = dic_Clips.find(path);
    if (it == dic_Clips.end()) it = dic_Clips.emplace(path, engine::UiAssets::LoadClip(path)).first;
    return it->second;
}

void SoundManager::PlayBGM(const std::string& name, bool loop) {
    if (!MusicOn()) return;
    engine::AudioSource* source = activeBGM.get();
    if (!source) return;
    // Another clip is in the source: fade it out first and come back here from the callback.
    if (source->clip && source->clip->Name() != name) {
        // The manager may be gone when the fade ends, so the callback holds it weakly.
        engine::Ref<SoundManager> self(this);
        Fade(*source, 0).OnComplete([self, name, loop] {
            SoundManager* manager = self.get();
            engine::AudioSource* s = manager ? manager->activeBGM.get() : nullptr;
            if (!s) return;
            s->Stop();
            // Without the reset the call below would find the old clip again and start another
            // fade instead of loading `name`.
            s->clip.reset();
            manager->PlayBGM(name, loop);
        });
        return;
    }
    // PauseBGM and StopBGM leave the clip set and the volume at 0, so the same music needs its
    // volume put back.
    if (source->clip) {
        source->volume = SoundPath::VolumeMusic;
        source->Play();
        return;
    }
    source->loop = loop;
    source->volume = SoundPath::VolumeMusic;
    source->clip = LoadAudioClip(name);
    source->Play();
}

void SoundManager::PauseBGM() {
    engine::AudioSource* source = activeBGM.get();
    if (!source || !source->clip) return;
    // Only the volume goes down; the clip stays set, as ResumeBGM gives up without one.
    Fade(*source, 0);
}

void SoundManager::ResumeBGM() {
    if (!MusicOn()) return;
    engine::AudioSource* source = activeBGM.get();
    if (!source || !source->clip) return;
    source->Play();
    Fade(*source, 1);
}

void SoundManager::StopBGM() {
    engine::AudioSource* source = activeBGM.get();
    if (!source || !source->clip) return;
    engine::Ref<engine::AudioSource> ref(source);
    Fade(*source, 0).OnComplete([ref] {
        if (engine::AudioSource* s = ref.get()) s->Stop();
    });
}

void SoundManager::SetBgmVolume() {
    if (engine::AudioSource* s = activeBGM.get()) s->volume = SoundPath::VolumeMusic;
}

void SoundManager::SetEffectVolume() {
    if (engine::AudioSource* s = activeEffect.get()) s->volume = SoundPath::VolumeEffect;
}

void SoundManager::PlayEffect(const std::string& name) {
    if (!SoundOn()) return;
    engine::AudioSource* source = activeEffect.get();
    if (!source) return;
    source->loop = false;
    source->playOnAwake = false;
    source->PlayOneShot(LoadAudioClip(name));
}

void SoundManager::PlaySound() {
    // The limit counts card and dialog voices together: with two cards and one dialog running, a
    // fourth request is dropped, not queued.
    if (!SoundOn() || voiceCount >= 3) return;
    PlayVoice(_Clip());
}

void SoundManager::PlayDialogSound() {
    if (!SoundOn() || voiceCount >= 3) return;
    PlayVoice(_Clipdialog());
}

// Takes a slot even without a source or clip; a null clip gives it back after a wait of 0 s.
void SoundManager::PlayVoice(const std::shared_ptr<engine::AudioClip>& clip) {
    ++voiceCount;
    if (engine::AudioSource* source = audio.get()) {
        source->volume = 0.6f;
        source->PlayOneShot(clip);
    }
    StartRoutine(VoiceEnds(clip ? clip->Length() : 0.0f));
}

engine::Routine SoundManager::VoiceEnds(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // voiceCount is public, so the floor at 0 keeps a reset from outside from turning it negative.
    voiceCount = std::max(0, voiceCount - 1);
}

// Each kind of loop has its own source, so a new name replaces only the clip of that kind. The
// callers check the switch.
void SoundManager::PlayLooped(engine::AudioSource* source, const std::string& name) {
    if (!source) return;
    source->loop = true;
    source->clip = LoadAudioClip(name);
    source->Play();
}

void SoundManager::PlayDressBGM(const std::string& name) {
    if (MusicOn()) PlayLooped(DressBGM.get(), name);
}

void SoundManager::StopDressBGM() {
    if (engine::AudioSource* s = DressBGM.get()) s->Stop();
}

void SoundManager::PlayFaceSpaBGM(const std::string& name) {
    if (MusicOn()) PlayLooped(FaceSpaBGM.get(), name);
}

void SoundManager::StopFaceSpaBGM() {
    if (engine::AudioSource* s = FaceSpaBGM.get()) s->Stop();
}

void SoundManager::PlayPK(const std::string& name) {
    if (SoundOn()) PlayLooped(PK.get(), name);
}

void SoundManager::StopPK() {
    if (engine::AudioSource* s = PK.get()) s->Stop();
}

}  // namespace Zel
