#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ButtonBase.h"
#include "framework/PanelBase.h"

class ScrollView;

// The first screen of a main-line contest: picks the country by trophies and a theme of it that
// has not come up lately, finds an opponent by a short picture roulette, spins the wheel of the
// country's themes onto the chosen one, then offers the start button to the versus screen.
class MatchPanel : public Zel::PanelBase {
public:
    // One head card ("PlayerHead" or "OtherHead" under "HeadContent").
    class HeadAni : public engine::Object {
    public:
        engine::Ref<engine::SceneObject> transform;
        engine::Ref<engine::Image> HeadImg;
        engine::Ref<engine::Text> name;
        std::function<void()> onRouletteEnd;

        explicit HeadAni(engine::SceneObject& card);
        // The player's own card: picture and name at once.
        void ShowPlayer();
        // The opponent's card: the roulette, then the drawn name and picture into the game state.
        void StartRoulette();

        const std::vector<int>& Pictures() const { return pictures_; }
        int ShownIndex() const { return index_; }

    private:
        void Tick();
        void End();

        std::vector<int> pictures_;
        int index_ = 0;
    };

    engine::Ref<Zel::ButtonBase> StartButton;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> StartButtonText;
    engine::Ref<engine::SceneObject> BGRect;
    engine::Ref<engine::SceneObject> HeadContent;
    float SpawnPosY = 0;
    float TargetPosY = -304;
    static inline float timerHeadFind = 1.2f;
    engine::Ref<engine::SceneObject> CityContent;
    engine::Ref<engine::CanvasGroup> CityContent_CG;
    engine::Ref<ScrollView> _scrollView;
    int refCount = 0;
    float spinStepWait = 0.2f;
    int currentThemeIDIndex = -1;
    int CurrentCountryThemeCount = 0;
    int scrollCount = 0;
    int CycleAniCount = 4;
    std::unique_ptr<HeadAni> playerHead;
    std::unique_ptr<HeadAni> otherHead;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OpenAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitText();
    void PickCountryAndTheme();
    static void PickUnseenTheme(const std::vector<int>& themeIds);
    void OnStartClick();
    // True once the wheel has stopped and the start button shows.
    bool WheelStopped() const { return wheelStopped_; }

private:
    void InitComponent();
    void InitButtonOnClick();
    void SlideHeads();
    engine::Routine SpinWheel();
    void ShowStartButton();

    bool wheelStopped_ = false;
};
