/*
 * Reworks a graphic's triangles just before they are drawn, so that a shader can paint an outline
 * around them. OnCreate gives the graphic a material with that shader. ModifyMesh then copies the
 * triangles into a buffer, ApplyOutline grows each one and packs the outline's settings into spare
 * vertex channels, and the result replaces the mesh. Colour and width are read afresh at each
 * ModifyMesh, not from the shown copies.
 */
#include "framework/OutlineEx.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

namespace Brenwick::UI {

namespace {

engine::Vec2 Normalised(engine::Vec2 v) {
    const float l = v.Length();
    return l > 0 ? engine::Vec2{v.x / l, v.y / l} : engine::Vec2{0, 0};
}

// A zero-length edge moves no texels along it.
engine::Vec2 PerUnit(engine::Vec2 uv, engine::Vec2 edge) {
    const float l = edge.Length();
    return l > 0 ? engine::Vec2{uv.x / l, uv.y / l} : engine::Vec2{0, 0};
}

}  // namespace

float OutlineEx::Min3(float a, float b, float c) { return std::min({a, b, c}); }
float OutlineEx::Max3(float a, float b, float c) { return std::max({a, b, c}); }
engine::Vec2 OutlineEx::Min3(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return {Min3(a.x, b.x, c.x), Min3(a.y, b.y, c.y)};
}
engine::Vec2 OutlineEx::Max3(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return {Max3(a.x, b.x, c.x), Max3(a.y, b.y, c.y)};
}

// A setting absent from the template keeps its present value.
void OutlineEx::ReadTemplate(const nlohmann::json& s, engine::TemplateReader&) {
    if (auto it = s.find("OutlineColor"); it != s.end()) OutlineColor = engine::ReadColor(*it);
    OutlineWidth = s.value("OutlineWidth", OutlineWidth);
}

void OutlineEx::OnCreate() {
    engine::Graphic* graphic = GetComponent<engine::Graphic>();
    if (!graphic) return;
    // Texts that share a material with the outline shader keep sharing it.
    if (!graphic->material() || graphic->material()->Shader() != kShader)
        graphic->SetMaterial(std::make_shared<engine::Material>(kShader));
    Refresh();
}

// The text builds its mesh at every draw; this only notes what the mesh will carry.
void OutlineEx::Refresh() {
    shownColor_ = OutlineColor;
    shownWidth_ = OutlineWidth;
}

void OutlineEx::OnUpdate() {
    if (OutlineWidth != shownWidth_ || !(OutlineColor == shownColor_)) Refresh();
}

void OutlineEx::ModifyMesh(VertexHelper& vh) {
    // The buffer is static and shared by every OutlineEx, so another text's vertices are dropped
    // first, and two calls must not overlap.
    vertexBuffer.clear();
    vh.GetUIVertexStream(vertexBuffer);
    ApplyOutline();
    vh.Clear();
    vh.AddUIVertexTriangleStream(vertexBuffer);
}

void OutlineEx::ApplyOutline() {
    const std::size_t count = vertexBuffer.size();
    // The stream holds three vertices per triangle; an incomplete last group is left as it is.
    for (std::size_t i = 0; i + 3 <= count; i += 3) {
        UIVertex& k = vertexBuffer[i];
        UIVertex& l = vertexBuffer[i + 1];
        UIVertex& m = vertexBuffer[i + 2];
        const engine::Vec2 p1 = k.position.xy(), p2 = l.position.xy(), p3 = m.position.xy();
        // The middle of the bounding box, not the average of the corners: for (0,0), (10,0),
        // (10,20) it is (5,10), so each corner lies clearly to one side on both axes.
        const engine::Vec2 center{(Min3(p1.x, p2.x, p3.x) + Max3(p1.x, p2.x, p3.x)) * 0.5f,
                                  (Min3(p1.y, p2.y, p3.y) + Max3(p1.y, p2.y, p3.y)) * 0.5f};
        const engine::Vec2 e1 = p2 - p1, e2 = p3 - p2;
        // The edge closer to horizontal is the triangle's x edge.
        const bool firstIsX = std::fabs(Normalised(e1).x) > std::fabs(Normalised(e2).x);
        const engine::Vec2 triX = firstIsX ? e1 : e2;
        const engine::Vec2 triY = firstIsX ? e2 : e1;
        // Texture steps are taken along the same edges, in the same direction, as triX and triY;
        // otherwise the shift would point the wrong way.
        const engine::Vec2 uvX = firstIsX ? l.uv0 - k.uv0 : m.uv0 - l.uv0;
        const engine::Vec2 uvY = firstIsX ? m.uv0 - l.uv0 : l.uv0 - k.uv0;
        // Taken before the loop, because ExpandVertex changes uv0 and the bounds must be those of
        // the unexpanded triangle.
        const engine::Vec2 uvMin = Min3(k.uv0, l.uv0, m.uv0);
        const engine::Vec2 uvMax = Max3(k.uv0, l.uv0, m.uv0);
        for (UIVertex* v : {&k, &l, &m}) {
            ExpandVertex(*v, static_cast<float>(OutlineWidth), center, triX, triY, uvX, uvY, uvMin, uvMax);
            v->normal = {0, 0, static_cast<float>(OutlineWidth)};
            // The colour is split over two channels: blue and alpha here, red and green in uv3.
            v->tangent = {0, 0, OutlineColor.b, OutlineColor.a};
            v->uv3 = {OutlineColor.r, OutlineColor.g};
        }
    }
}

void OutlineEx::ExpandVertex(UIVertex& v, float width, engine::Vec2 center, engine::Vec2 triX, engine::Vec2 triY,
                             engine::Vec2 uvX, engine::Vec2 uvY, engine::Vec2 uvMin, engine::Vec2 uvMax) {
    const float dx = v.position.x > center.x ? width : -width;
    const float dy = v.position.y > center.y ? width : -width;
    v.position.x += dx;
    v.position.y += dy;
    const float sx = triX.x > 0 ? 1.0f : -1.0f;
    const float sy = triY.y > 0 ? 1.0f : -1.0f;
    // With width 2, an x edge of (20,0) and a texture step of (0.2,0), a corner right of centre
    // moves 2 and its u grows by 0.02. If the edge runs left, step and sign both flip, and u still
    // grows by 0.02.
    v.uv0 = v.uv0 + PerUnit(uvX, triX) * (dx * sx) + PerUnit(uvY, triY) * (dy * sy);
    v.uv1 = uvMin;
    v.uv2 = uvMax;
}

}  // namespace Brenwick::UI
