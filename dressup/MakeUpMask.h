#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AlphaMask.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

// The paintable mask beside a painted make-up picture on the doll. The picture shows only where
// its mask is opaque; while a drag of its category's tool runs (the image is then a raycast
// target), the mask follows the tool's tip each frame and writes discs along the way: the newest
// item's mask reveals, the older ones erase. Painted pixels are published once a frame.
class MakeUpMask : public engine::Component {
public:
    engine::Ref<engine::SceneObject> toolRect;
    engine::Vec3 offsetPos;
    float oriaphValue = 0;
    float aphValue = 1;
    bool Is0To1 = true;
    std::shared_ptr<engine::Texture> maskSource;
    std::shared_ptr<engine::AlphaMask> maskTexture;
    int maskWidth = 0, maskHeight = 0;
    int brushRadius = 15;
    std::shared_ptr<engine::Material> maskMaterial;
    bool hasLastPoint = false;
    engine::Vec2 lastPoint;
    engine::Vec2 controlPoint;
    float radius = 5;
    float minMove = 1;
    bool touchStarted = false;

    engine::Image* M_Img();

    // Prepares the mask: wholly transparent (true: painting reveals) or wholly opaque (false).
    void OnStart(bool is0To1);
    // Arms the mask for a drag of `tool`; what was painted stays, only the brush value changes.
    void Set0To1(bool is0To1, engine::SceneObject* tool, engine::Vec3 offset);
    // One brush position in screen pixels.
    void OnDrag(engine::Vec3 screenPoint);
    // Start, n - 1 interior points of the quadratic curve, end.
    static std::vector<engine::Vec2> Beizier(engine::Vec2 control, engine::Vec2 start, engine::Vec2 end, int steps);
    // Watches the primary pointer and paints while armed; runs every frame.
    void Maskspa();
    // One disc at a screen point; nothing outside the picture's rectangle.
    void PaintDisc(engine::Vec2 screenPoint);

    // Discs painted since the mask was made; the brush tests read it.
    std::uint64_t DiscsPainted() const { return discs_; }

protected:
    using engine::Component::OnStart;
    void OnUpdate() override;

private:
    engine::Ref<engine::Image> img_;
    std::uint64_t discs_ = 0;
};
