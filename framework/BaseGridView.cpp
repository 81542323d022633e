/*
 * Builds the cells of a scrolling grid, sorts them into row groups and turns clicks on them into
 * item ids. OnCreate settles the content object and registers a factory; when the base view asks
 * for a cell, MakeCell picks the row through GroupFor and instantiates the prefab there. Cells and
 * view share a BaseContext, through which a click reaches the screen's callback and the selected
 * index is kept.
 */
#include "framework/BaseGridView.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UiJson.h"

namespace Zel {

void BaseItem::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("button"); it != s.end()) reader.BindRef(*it, button);
}

void BaseItem::Initialize() {
    ButtonBase* b = button.get();
    if (!b) return;
    // Clearing first keeps a second Initialize from reporting a click twice, but it also drops
    // listeners others have added, so those must be added afterwards.
    b->onClick.RemoveAll();
    engine::Ref<BaseItem> self(this);
    click_ = b->onClick.Add([self] {
        if (BaseItem* cell = self.get()) cell->OnButtonClicked();
    });
}

void BaseItem::OnButtonClicked() {
    // A click is dropped while the cell has no context, no callback is set or no item has arrived.
    // The callback gets the item's id, not its index in the grid.
    if (!HasContext() || !Context().OnCellClicked || !_itemData) return;
    Context().OnCellClicked(_itemData->ID());
}

void BaseItem::UpdateContent(const BaseItemData& item) { _itemData = item; }

void BaseItem::UpdatePosition(float) {}

float BaseGridView::AlignmentValue(CellAlignment alignment) {
    switch (alignment) {
        case CellAlignment::Upper: return 0;
        case CellAlignment::Middle: return 0.5f;
        case CellAlignment::Lower: return 1;
    }
    // Reached only by a value cast from outside the enumerators; it counts as Upper.
    return 0;
}

void BaseGridView::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("cellPrefab"); it != s.end()) cellPrefab = reader.LoadTemplate(*it);
    if (auto it = s.find("viewport"); it != s.end()) reader.BindRef(*it, viewport);
    if (auto it = s.find("cellSize"); it != s.end()) cellSize = engine::ReadVec2(*it);
    // A missing key keeps the present value. The fields are written directly, without the Relayout
    // that the public setters run.
    columns = s.value("columns", columns);
    paddingTop = s.value("paddingTop", paddingTop);
    paddingBottom = s.value("paddingBottom", paddingBottom);
    spacingX = s.value("spacingX", spacingX);
    spacingY = s.value("spacingY", spacingY);
}

void BaseGridView::OnCreate() {
    // A viewport bound by the template wins; the child lookup is just the fallback.
    if (!viewport.get())
        if (engine::SceneObject* content = object().Find("Viewport/Content")) viewport = content;
    SetupCellTemplate();
}

void BaseGridView::SetupCellTemplate() {
    engine::Ref<BaseGridView> self(this);
    SetCellTemplate(
        [self](engine::SceneObject& content) -> engine::SceneObject& { return self.get()->MakeCell(content); });
}

engine::SceneObject& BaseGridView::GroupFor(engine::SceneObject& content, int cellIndex) {
    engine::SceneObject* groupTemplate = content.child(0);
    if (!groupTemplate || groupTemplate->name() != CellGroup::kName) {
        groupTemplate = &content.scene().Create(CellGroup::kName, &content);
        // Index 0 is reserved for the template, because the row lookup below counts from child 1.
        groupTemplate->SetSiblingIndex(0);
        groupTemplate->rect().Stretch();
        groupTemplate->SetActive(false);
    }
    // With 3 columns, cell 7 falls in row 7 / 3 = 2 and so in child 3. The max keeps a column
    // count of 0 from dividing by zero.
    const std::size_t row = static_cast<std::size_t>(cellIndex / std::max(1, columns));
    // Groups follow the template in the order they were made.
    if (engine::SceneObject* group = content.child(row + 1);
        group && group->name() == std::string(CellGroup::kName) + "(Clone)")
        return *group;
    engine::SceneObject& group = content.scene().Create(std::string(CellGroup::kName) + "(Clone)", &content);
    group.rect().Stretch();
    return group;
}

engine::SceneObject& BaseGridView::MakeCell(engine::SceneObject& content) {
    // made_ is still the zero-based index here; it is raised below, so the cell at index 0 is
    // numbered 001.
    engine::SceneObject& group = GroupFor(content, made_);
    engine::SceneObject* cell = cellPrefab ? engine::Instantiate(*cellPrefab, &group) : nullptr;
    if (!cell) {
        engine::Log::Error("BaseGridView on " + object().path() + " has no cell template");
        cell = &content.scene().Create("Cell(Clone)", &group);
    }
    // A cell the view can hand items to, even from a template that forgot its cell component.
    if (!cell->GetComponent<BaseItem>()) cell->AddComponent<BaseItem>();
    char number[16];
    // Three digits is a minimum: 7 gives "007" and 1000 gives "1000". The buffer has room for any
    // 32-bit int.
    std::snprintf(number, sizeof number, "%03d", ++made_);
    cell->SetName(cell->name() + number);
    return *cell;
}

void BaseGridView::UpdateSelection(int index) {
    // Choosing the selected index again skips the Refresh.
    if (Context().SelectedIndex == index) return;
    Context().SelectedIndex = index;
    Refresh();
}

void BaseGridView::OnCellClicked(std::function<void(int)> callback) { Context().OnCellClicked = std::move(callback); }

void BaseGridView::ScrollTo(int index, float duration, engine::Ease ease, CellAlignment alignment) {
    // The selection changes at once, before the scroll has run its duration.
    UpdateSelection(index);
    Base::ScrollTo(index, duration, ease, AlignmentValue(alignment));
}

void BaseGridView::JumpTo(int index, CellAlignment alignment) {
    UpdateSelection(index);
    Base::JumpTo(index, AlignmentValue(alignment));
}

}  // namespace Zel
