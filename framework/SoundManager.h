#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Routine.h"
#include "engine/core/Ref.h"
#include "framework/MonoSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Zel {

// Every music and effect of the game, gated by the player's music and sound switches. One audio
// source per kind of sound, on the manager's own kept object.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    engine::Ref<engine::AudioSource> DressBGM;
    engine::Ref<engine::AudioSource> activeEffect;
    engine::Ref<engine::AudioSource> activeBGM;
    engine::Ref<engine::AudioSource> audio;  // counted voices
    engine::Ref<engine::AudioSource> PK;
    engine::Ref<engine::AudioSource> FaceSpaBGM;
    // By resource path; a path with no clip keeps its empty entry.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> dic_Clips;
    int voiceCount = 0;

    std::shared_ptr<engine::AudioClip> _Clip();
    std::shared_ptr<engine::AudioClip> _Clipdialog();

    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& name);
    void PlayBGM(const std::string& name, bool loop);
    void PauseBGM();
    void ResumeBGM();
    void StopBGM();
    void SetBgmVolume();
    void SetEffectVolume();
    void PlayEffect(const std::string& name);
    void PlaySound();
    void PlayDialogSound();
    void PlayDressBGM(const std::string& name);
    void StopDressBGM();
    void PlayFaceSpaBGM(const std::string& name);
    void StopFaceSpaBGM();
    void PlayPK(const std::string& name);
    void StopPK();

    // The player's music and sound switches, read at each play; the game hands in where they are
    // kept. Until then both are on.
    using Switch = bool (*)();
    static void SetSwitches(Switch music, Switch sound);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static bool MusicOn();
    static bool SoundOn();
    static Switch music_;
    static Switch sound_;
    void PlayVoice(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine VoiceEnds(float seconds);
    void PlayLooped(engine::AudioSource* source, const std::string& name);

    std::shared_ptr<engine::AudioClip> cardClip;
    std::shared_ptr<engine::AudioClip> dialogClip;
};

}  // namespace Zel
