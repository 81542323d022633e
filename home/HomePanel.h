#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ButtonBase.h"
#include "framework/PanelBase.h"
#include "home/HomeComponent.h"

// The home screen, the hub every mode starts from and returns to: profile picture, start
// button, the four side buttons with their badges, the three tabs, settings, and the trophy
// road. Each opening gates the ranking button and the studio tab by trophies, judges the road
// and, half a second later, starts the reward notices.
class HomePanel : public Zel::PanelBase {
public:
    engine::Ref<HomeComponent> _Component;
    engine::Ref<Zel::ButtonBase> SetButton;
    engine::Ref<Zel::ButtonBase> StartButton;
    engine::Ref<Zel::ButtonBase> HeadButton;
    engine::Ref<engine::Text> StartButtonTxt;
    engine::Ref<engine::Image> HeadItemImg;
    bool event_unlock = false;
    bool studio_unlock = false;
    engine::Ref<engine::SceneObject> rankingRed;
    engine::Ref<engine::SceneObject> phoneRed;
    engine::Ref<engine::SceneObject> storeRed;
    engine::Ref<engine::SceneObject> practiseRed;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OnShowed() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitText();
    void RefreshHeadIcon();
    void OnRate();

    // Opens a screen by its registered class name; a screen not built yet only logs that it is missing.
    static void OpenScreen(const std::string& name);

private:
    void InitComponent();
    void InitButtonOnClick();
    void InitRedPoints();
    void ClearRedPointCallbacks();
    void RefreshUnlocks();

    void OnSetClick();
    void OnStartClick();
    void OnHeadClick();
    void OnRankingClick();
    void OnPhoneClick();
    void OnStoreClick();
    void OnPractiseClick();
    void OnStudioClick();
    void OnStoryClick();

    engine::Button& SideButton(const char* path);
};
