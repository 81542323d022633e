#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ButtonBase.h"
#include "framework/PanelBase.h"

// The settings window: the music and sound switches (each a Switch in the template) and a close
// button. The window only labels its parts; the switches drive their own knobs and labels.
class SettingPanel : public Zel::PanelBase {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<Zel::ButtonBase> CloseButton;
    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> soundOffTxt;
    engine::Ref<engine::Text> soundOnTxt;
    engine::Ref<engine::Text> soundStateTxt;
    engine::Ref<engine::Text> soundLabelTxt;
    engine::Ref<engine::SceneObject> soundKnob;
    engine::Ref<engine::Text> musicOffTxt;
    engine::Ref<engine::Text> musicOnTxt;
    engine::Ref<engine::Text> musicStateTxt;
    engine::Ref<engine::Text> musicLabelTxt;
    engine::Ref<engine::SceneObject> musicKnob;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OpenAnimation() override;
    void CloseAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitText();
    void OnCloseClick();

private:
    void InitComponent();
    void InitButtonOnClick();
};
