/*
 * Turns screen size and reference resolution into one scale, then sets the canvas's rect so that
 * it covers the screen at that scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/UiJson.h"

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    // Keeps the logarithms finite and the scale above zero, as Apply divides by it.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    // A screen twice the reference width at equal height gives w = 1 and h = 0; match 0.5 yields
    // 2^0.5, about 1.41.
    return std::exp2(w + (h - w) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

void CanvasScaler::Apply() {
    const Vec2 screen = object().scene().screenSize();
    const float scale = ScaleFor(screen);
    LayoutRect& r = rect();
    // Under a parent, undo the parent's own scale so the canvas still covers the screen.
    float parentScale = 1;
    if (auto* p = r.parent()) parentScale = p->lossyScale().x != 0 ? p->lossyScale().x : 1;
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetPivot({0.5f, 0.5f});
    r.SetRotation(0);
    r.SetLocalScale(Vec3{scale / parentScale, scale / parentScale, 1});
    // With both anchors at one point the delta is the whole size.
    r.SetSizeDelta({screen.x / scale, screen.y / scale});
    r.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
}

std::uint64_t CanvasScaler::LayoutFingerprint() const {
    return LayoutHash{}.Add(referenceResolution.x).Add(referenceResolution.y).Add(matchWidthOrHeight).h;
}

void CanvasScaler::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    if (s.contains("referenceResolution")) referenceResolution = ReadVec2(s["referenceResolution"]);
    matchWidthOrHeight = s.value("match", matchWidthOrHeight);
}

}  // namespace engine
