#pragma once
#include "engine/core/Component.h"
#include "engine/core/LayoutInput.h"
#include "engine/core/Math.h"

namespace engine {

// Scales its canvas so that the reference resolution fits the screen: the scale follows the
// screen's width at match 0, its height at match 1, and blends the two (logarithmically) between.
class CanvasScaler : public Component, public LayoutInput {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    // The scale for a screen of this size.
    float ScaleFor(Vec2 screen) const;
    // Lays the canvas over the whole screen at that scale.
    void Apply();

    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;
    std::uint64_t LayoutFingerprint() const override;

protected:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
