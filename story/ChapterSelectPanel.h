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

struct ChapterSelectPanelComponent {
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::SceneObject> LevelItemParent;
    engine::Ref<engine::SceneObject> GridviewTr;
};

// The chapters of the chosen story: an open chapter plays, a locked one may be bought.
class ChapterSelectPanel : public Zel::PanelBase {
public:
    ChapterSelectPanelComponent _Component;
    engine::Ref<Zel::BaseGridView> gridView;

    void OnInit() override;
    void Inited() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitGrid();
    void OnChapterClick(int rowId);
    void OnBack();
    void InitText() {}
};
