#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ScrollCell.h"
#include "framework/ButtonBase.h"

namespace engine {
class Template;
}

namespace Zel {

// One grid item: the id of a screen's own record.
class BaseItemData {
public:
    explicit BaseItemData(int id) : id_(id) {}
    int ID() const { return id_; }

private:
    int id_;
};

// What a grid shares with its cells.
struct BaseContext : engine::ScrollContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

// A grid cell whose button reports clicks by item id.
class BaseItem : public engine::ScrollCell<BaseItemData, BaseContext> {
public:
    engine::Ref<ButtonBase> button;  // may be absent
    std::optional<BaseItemData> _itemData;

    void Initialize() override;
    void UpdateContent(const BaseItemData& item) override;
    void UpdatePosition(float position) override;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnButtonClicked();

private:
    engine::Connection click_;
};

enum class CellAlignment { Upper = 0, Middle = 1, Lower = 2 };

// The game's scrolling grid of cards over the snapping scroll view.
//
// Cells are made under the view's content ("Viewport/Content" below this object when there is
// one, else this object), grouped by rows: child 0 of the content is the hidden row-group
// template "CellGroup", and children 1, 2, ... are the row groups "CellGroup(Clone)", each
// holding the cells made for one row, named after the cell template with "(Clone)" and their
// number of making from 001. So the first cell of a grid is
// "Content/<child 1>/<Template>(Clone)001".
class BaseGridView : public engine::GridView<BaseItemData, BaseContext, BaseItem> {
public:
    using Base = engine::GridView<BaseItemData, BaseContext, BaseItem>;
    using Base::JumpTo;
    using Base::ScrollTo;

    // The view's row group; nothing of its own.
    struct CellGroup {
        static constexpr const char* kName = "CellGroup";
    };

    const engine::Template* cellPrefab = nullptr;

    float PaddingTop() const { return paddingTop; }
    void PaddingTop(float v) {
        paddingTop = v;
        Relayout();
    }
    float PaddingBottom() const { return paddingBottom; }
    void PaddingBottom(float v) {
        paddingBottom = v;
        Relayout();
    }
    float SpacingY() const { return spacingY; }
    void SpacingY(float v) {
        spacingY = v;
        Relayout();
    }
    float SpacingX() const { return spacingX; }
    void SpacingX(float v) {
        spacingX = v;
        Relayout();
    }

    void SetupCellTemplate();
    void UpdateSelection(int index);
    void OnCellClicked(std::function<void(int)> callback);
    void ScrollTo(int index, float duration, engine::Ease ease, CellAlignment alignment);
    void JumpTo(int index, CellAlignment alignment);

    static float AlignmentValue(CellAlignment alignment);

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;

private:
    engine::SceneObject& MakeCell(engine::SceneObject& content);
    engine::SceneObject& GroupFor(engine::SceneObject& content, int cellIndex);

    int made_ = 0;
};

}  // namespace Zel
