#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brenwick::UI {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

// One vertex of a UI mesh, in the channel order the outline shader reads.
struct UIVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
    Vec4 tangent;
    engine::Color32 color{255, 255, 255, 255};
    engine::Vec2 uv0, uv1, uv2, uv3;
};

// The mesh of a graphic as a triangle stream (three vertices per triangle).
class VertexHelper {
public:
    void GetUIVertexStream(std::vector<UIVertex>& out) const { out = stream_; }
    void Clear() { stream_.clear(); }
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
        stream_.insert(stream_.end(), vertices.begin(), vertices.end());
    }
    const std::vector<UIVertex>& Stream() const { return stream_; }

private:
    std::vector<UIVertex> stream_;
};

// An outline of a chosen colour and width around the glyphs of a text. Each glyph quad grows by
// the width with its texture coordinates shifted so the glyph stays in place, and carries its
// texture rectangle and the outline's colour and width for the outline shader. On our renderer
// the text's own outline draws it in that colour and width.
class OutlineEx : public engine::Component {
public:
    static constexpr const char* kShader = "BWK Shaders/UI/OutlineEx";

    engine::Color OutlineColor = engine::kWhite;
    int OutlineWidth = 0;
    static inline std::vector<UIVertex> vertexBuffer;

    void Refresh();
    void ModifyMesh(VertexHelper& vh);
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
