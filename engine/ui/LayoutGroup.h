#pragma once
#include "engine/core/Component.h"
#include "engine/core/LayoutInput.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAlign.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides the size a layout group or fitter asks of an object.
class LayoutElement : public Component, public LayoutInput {
public:
    float preferredWidth = -1;  // < 0: not set
    float preferredHeight = -1;
    bool ignoreLayout = false;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
    std::uint64_t LayoutFingerprint() const override;
};

// Places the active children of its object in a row, a column or a grid, top-left first.
class LayoutGroup : public Component, public LayoutInput {
public:
    Padding padding;
    float spacing = 0;
    TextAlign childAlignment = TextAlign::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    virtual void ApplyLayout() = 0;
    virtual Vec2 PreferredSize() = 0;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
    std::uint64_t LayoutFingerprint() const override;

    // The size an object asks for in a layout: a layout element's, a group's, a text's, or its own.
    static Vec2 PreferredSizeOf(SceneObject& o);

protected:
    std::vector<SceneObject*> LaidOutChildren() const;
    // Places a child's rectangle with its top-left corner at (x, -y) from the parent's top-left.
    static void Place(SceneObject& child, float x, float y, float w, float h);
    // A row (horizontal) or a column: the same rules with the two axes swapped.
    Vec2 LinePreferredSize(bool horizontal);
    void LayOutLine(bool horizontal);
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    void ApplyLayout() override;
    Vec2 PreferredSize() override;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    void ApplyLayout() override;
    Vec2 PreferredSize() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
    Vec2 PreferredSize() override;
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
    std::uint64_t LayoutFingerprint() const override;

private:
    int Columns(float innerWidth, int count) const;
};

// Sizes its object to what its content asks for, on either axis.
class ContentSizeFitter : public Component, public LayoutInput {
public:
    enum class Fit { Unconstrained, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void ApplyFit();
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
    std::uint64_t LayoutFingerprint() const override;
};

// The layout pass: canvas scalers first, then fitters and groups from the leaves up, only on the
// branches where something the pass reads changed since (SceneObject::MarkLayoutDirty).
struct UiLayout {
    static void Run(Scene& scene);
    // The same over every object, as if everything had changed.
    static void RunAll(Scene& scene);

private:
    static void Visit(SceneObject& o);
};

}  // namespace engine
