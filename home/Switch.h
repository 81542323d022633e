#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

// One on/off switch of the settings window: a tap flips its saved setting, and every switch of
// that setting follows the change with its knob and label; the music switch also starts or
// stops the music of the screen the player is on.
class Switch : public engine::Component {
public:
    enum class SoundType { MUSIC = 0, SOUND = 1 };

    static constexpr float kKnobX = 68.5f;
    static constexpr float kSlide = 0.2f;

    engine::Ref<engine::SceneObject> stwitchButton;
    engine::Ref<engine::Text> stateTxt;
    bool isOpened = false;
    SoundType _SoundType = SoundType::MUSIC;
    int stateTextId = 0;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

    void SetSwitch();
    void ApplySwitch(bool on);
    void SetStateText(int id);
    void RefreshStateText();
    void OnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartSceneMusic();
    static void StopAllMusic();
};
