#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Graphic;
class Material;
struct UiDrawContext;

// A darkened screen with a hole: the image's colour over its whole rectangle except around a
// point. Its material's values, in the units of the canvas the image sits in:
//   "_MaskType"  0 a round hole, 1 a rectangular one, anything else no hole
//   "_Center"    the hole's centre from the canvas's pivot (x, y); no hole until it is set
//   "_Radius"    the round hole's radius, widened by "_Silder"
//   "_SliderX", "_SliderY"  half the width and half the height of the rectangular hole
// The round hole's soft edge is one small picture; the rest is plain filled quads.
class HoleMask {
public:
    static constexpr const char* kShader = "GuideMask";

    void Draw(const Graphic& graphic, const Material& material, UiDrawContext& ctx, Color tint);

private:
    Texture& Circle(int size);

    std::unique_ptr<Texture> circle_;
};

}  // namespace engine
