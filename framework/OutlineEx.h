#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/VertexHelper.h"

namespace Brenwick::UI {

using engine::UIVertex;
using engine::Vec4;
using engine::VertexHelper;

// An outline of a chosen colour and width around the glyphs of a text. Each glyph quad grows by
// the width with its texture coordinates shifted so the glyph stays in place, and carries its
// texture rectangle and the outline's colour and width for the outline shader. The text draws
// the mesh this leaves, so the outline the player sees is this component's alone.
class OutlineEx : public engine::Component, public engine::MeshModifier {
public:
    static constexpr const char* kShader = "BWK Shaders/UI/OutlineEx";

    engine::Color OutlineColor = engine::kWhite;
    int OutlineWidth = 0;
    static inline std::vector<UIVertex> vertexBuffer;

    void Refresh();
    void ModifyMesh(VertexHelper& vh) override;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

    static float Min3(float a, float b, float c);
    static float Max3(float a, float b, float c);
    static engine::Vec2 Min3(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
    static engine::Vec2 Max3(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ApplyOutline();
    static void ExpandVertex(UIVertex& v, float width, engine::Vec2 center, engine::Vec2 triX, engine::Vec2 triY,
                             engine::Vec2 uvX, engine::Vec2 uvY, engine::Vec2 uvMin, engine::Vec2 uvMax);

    engine::Color shownColor_;
    int shownWidth_ = -1;
};

}  // namespace Brenwick::UI
