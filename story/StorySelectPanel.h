/*
 * Declares the panel that lists the stories, with Refs to the scene parts that Inited looks up and
 * the handlers work on.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/PanelBase.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace Zel {
class BaseGridView;
}

struct StorySelectPanelComponent {
    engine::Ref<engine::Button> BackHomeButton;
    engine::Ref<engine::SceneObject> LevelItemParent;
    engine::Ref<engine::SceneObject> GridviewTr;
};

// The story books: picking one opens its chapters; the back button returns home.
class StorySelectPanel : public Zel::PanelBase {
public:
    StorySelectPanelComponent _Component;
    // Empty until Inited has run, which throws if the grid is missing; InitGrid relies on that and
    // does not test it.
    engine::Ref<Zel::BaseGridView> gridView;

    void OnInit() override;
    void Inited() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitGrid();
    void OnStoryClick(int storyId);
    void OnBackHome();
    void InitText() {}
};
