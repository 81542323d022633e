/*
 * Shows one saved audio setting as a sliding knob with a label, and flips that setting on a tap.
 * OnClick only writes the setting; the knob, label and music follow in ApplySwitch, which listens
 * for the setting's event. The first state is applied before isOpened is set, so opening the
 * window neither slides the knob nor touches the music. A language change redraws the label from
 * the last text id.
 */
#include "home/Switch.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "framework/AudioSetting.h"
#include "framework/EventCenter.h"
#include "framework/FrameworkEvents.h"
#include "framework/SoundManager.h"
#include "framework/WindowParts.h"
#include "game/GameManager.h"
#include "game/PlayerPrefsData.h"

namespace {
constexpr int kOnText = 10042;
constexpr int kOffText = 10043;
}  // namespace

void Switch::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    // A field absent from the template leaves its member as it was, so a missing _SoundType means
    // MUSIC.
    if (auto it = s.find("stwitchButton"); it != s.end()) reader.BindRef(*it, stwitchButton);
    if (auto it = s.find("stateTxt"); it != s.end()) reader.BindRef(*it, stateTxt);
    _SoundType = static_cast<SoundType>(s.value("_SoundType", static_cast<int>(_SoundType)));
}

void Switch::OnCreate() {
    // Has to run while isOpened is still false; otherwise the knob would slide in and the music
    // switch would start or stop music on creation.
    SetSwitch();
    const Zel::AudioSetting key =
        _SoundType == SoundType::MUSIC ? Zel::AudioSetting::MusicSetting : Zel::AudioSetting::SoundSetting;
    Zel::EventCenter::AddListener(key, this, &Switch::ApplySwitch).Release();
    isOpened = true;
    Zel::EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &Switch::RefreshStateText).Release();
    if (engine::Button* button = object().GetComponent<engine::Button>()) {
        // The click handler goes through a reference, so a tap after the switch is gone does
        // nothing.
        engine::Ref<Switch> self(this);
        button->onClick
            .Add([self] {
                if (Switch* s = self.get()) s->OnClick();
            })
            .Release();
    }
}

void Switch::OnDestroy() {
    // Only the setting it listens to: removing the other one would log a failed removal.
    const Zel::AudioSetting key =
        _SoundType == SoundType::MUSIC ? Zel::AudioSetting::MusicSetting : Zel::AudioSetting::SoundSetting;
    // The key must be chosen as in OnCreate, or the listener added there stays registered.
    Zel::EventCenter::RemoveListener(key, this, &Switch::ApplySwitch);
    Zel::EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &Switch::RefreshStateText);
}

void Switch::SetSwitch() {
    if (engine::SceneObject* knob = stwitchButton.get()) engine::KillTweens(*knob);
    ApplySwitch(_SoundType == SoundType::MUSIC ? PlayerPrefsData::Music() : PlayerPrefsData::Sound());
}

void Switch::OnClick() {
    if (_SoundType == SoundType::SOUND)
        PlayerPrefsData::Sound(!PlayerPrefsData::Sound());
    else
        PlayerPrefsData::Music(!PlayerPrefsData::Music());
}

void Switch::ApplySwitch(bool on) {
    engine::SceneObject* knob = stwitchButton.get();
    // Ends a slide still under way, so that after quick taps two tweens do not pull the knob to
    // opposite ends.
    if (knob) engine::KillTweens(*knob);
    const int textId = on ? kOnText : kOffText;
    // The ends lie evenly about zero: 68.5 for on, -68.5 for off.
    const float x = on ? kKnobX : -kKnobX;
    if (knob && isOpened) {
        engine::Ref<Switch> self(this);
        // The label changes only when the slide completes; until then stateTextId still names the
        // old state.
        engine::TweenLocalX(*knob, x, kSlide).Unscaled().OnComplete([self, textId] {
            if (Switch* s = self.get()) s->SetStateText(textId);
        });
    } else {
        // The first state shows at once.
        if (knob) knob->rect().SetLocalX(x);
        SetStateText(textId);
    }
    // The sound switch ends here, and so does the first call made from OnCreate.
    if (_SoundType != SoundType::MUSIC || !isOpened) return;
    if (on)
        StartSceneMusic();
    else
        StopAllMusic();
}

void Switch::StartSceneMusic() {
    Zel::SoundManager* sound = Zel::SoundManager::Instance();
    GameManager* gm = GameManager::Instance();
    if (!sound || !gm) return;
    switch (gm->gameScene) {
        case GameScene::HomePanel: sound->PlayBGM("MenuBGM", true); break;
        case GameScene::Dresspanel: sound->PlayDressBGM("DressBGM"); break;
        // The face spa's music has its own source; the dress-up source would leave it silent
        // and the next switch-off would stop the wrong one.
        case GameScene::FaceSpaPanel: sound->PlayFaceSpaBGM("studio_BGM"); break;
    }
}

void Switch::StopAllMusic() {
    Zel::SoundManager* sound = Zel::SoundManager::Instance();
    if (!sound) return;
    // All three sources are silenced whatever the current screen, so none started on another
    // screen plays on. The menu music is paused, the other two are stopped.
    sound->PauseBGM();
    sound->StopDressBGM();
    sound->StopFaceSpaBGM();
}

void Switch::SetStateText(int id) {
    // Kept even when there is no label, as RefreshStateText looks the text up again by this id.
    stateTextId = id;
    if (engine::Text* t = stateTxt.get()) t->SetText(homeparts::LanguageText(id));
}

void Switch::RefreshStateText() {
    if (engine::Text* t = stateTxt.get()) t->SetText(homeparts::LanguageText(stateTextId));
}
