/*
 * Fills a graphic's rectangle with a tint while leaving a round or rectangular hole set by the
 * material. Draw brings the hole into the graphic's own space, fills the bands around it and, for
 * a round hole, lays a circle picture over the square that remains.
 */
#include "engine/ui/HoleMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

struct Box {
    float x0, y0, x1, y1;
    // Boxes that do not overlap come out of Intersect with their edges crossed, which counts as
    // empty too.
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

Texture& HoleMask::Circle(int size) {
    // One picture is kept, so asking for another size replaces it and ends the life of the texture
    // returned before.
    if (circle_ && circle_->Width() == size) return *circle_;
    circle_ = std::make_unique<Texture>(size, size, "GuideMask(hole)");
    const float r = size * 0.5f, edge = std::max(1.5f, size / 96.0f);
    Color32* px = circle_->Data();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // Alpha is 0 inside the circle, rises across the edge band and is 1 from the radius
            // outwards, so drawing the picture covers the corners and leaves the hole clear.
            const float a = std::clamp((d - (r - edge)) / edge, 0.0f, 1.0f);
            px[y * size + x] = {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))};
        }
    circle_->MarkChanged(circle_->Bounds());
    return *circle_;
}

void HoleMask::Draw(const Graphic& graphic, const Material& m, UiDrawContext& ctx, Color tint) {
    const LayoutRect& own = graphic.rect();
    const Rect local = own.rect();
    const Box whole{local.x, local.y, local.x + local.width, local.y + local.height};
    const Affine2D toWorld = own.localToWorld();
    auto fill = [&](const Box& b) {
        if (b.Empty()) return;
        ScreenPoint q[4];
        const Vec2 corners[4] = {{b.x0, b.y1}, {b.x1, b.y1}, {b.x1, b.y0}, {b.x0, b.y0}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 w = toWorld.Apply(corners[i]);
            q[i] = {w.x, ctx.screenHeight - w.y};
        }
        ctx.renderer.FillQuad(q, tint);
    };

    const int type = static_cast<int>(std::lround(m.GetFloat("_MaskType")));
    // Without a known shape or a centre there is no hole to cut, so the whole rectangle is filled.
    if ((type != 0 && type != 1) || !m.HasVector("_Center")) return fill(whole);

    // The hole is given in the canvas's units; bring it into the image's own.
    const Canvas* canvas = graphic.object().GetComponentInParent<Canvas>();
    const LayoutRect& frame = canvas ? canvas->rect() : own;
    const MaterialVector c = m.GetVector("_Center");
    const Vec2 centre = own.worldToLocal().Apply(frame.localToWorld().Apply({c.x, c.y}));
    const float ownScale = own.lossyScale().x;
    // Turns canvas lengths into the graphic's own: at canvas scale 1 and own scale 2, k is 0.5 and
    // a radius of 100 becomes 50.
    const float k = ownScale != 0 ? frame.lossyScale().x / ownScale : 1;
    const float hx = k * (type == 0 ? m.GetFloat("_Radius") + m.GetFloat("_Silder") : m.GetFloat("_SliderX"));
    const float hy = type == 0 ? hx : k * m.GetFloat("_SliderY");
    if (hx <= 0 || hy <= 0) return fill(whole);

    const Box hole{centre.x - hx, centre.y - hy, centre.x + hx, centre.y + hy};
    const Box inside = Intersect(hole, whole);
    if (inside.Empty()) return fill(whole);
    // The bands below, above, left and right of the hole do not overlap, so a see-through tint is
    // not laid on twice. Where the hole reaches the rectangle's edge, that band is empty and fill
    // skips it.
    fill({whole.x0, whole.y0, whole.x1, inside.y0});
    fill({whole.x0, inside.y1, whole.x1, whole.y1});
    fill({whole.x0, inside.y0, inside.x0, inside.y1});
    fill({inside.x1, inside.y0, whole.x1, inside.y1});
    if (type != 0) return;

    // The round hole's corners: one picture over the square, cut to the part on the image.
    const float screenSide = 2 * hx * ownScale;
    // The picture follows the hole's scaled size within 16 to 512 pixels and is stretched beyond
    // that.
    Texture& pic = Circle(std::clamp(static_cast<int>(std::lround(screenSide)), 16, 512));
    const float n = static_cast<float>(pic.Width());
    // Picture rows are counted down from the hole's top. If a hole from -50 to 50 is cut by an
    // image starting at -25, a 100-pixel picture is read from column 25 with width 75. Rounding
    // outwards keeps pixels that are only partly covered.
    PixelRect src{static_cast<int>(std::floor((inside.x0 - hole.x0) / (2 * hx) * n)),
                  static_cast<int>(std::floor((hole.y1 - inside.y1) / (2 * hy) * n)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::ceil((inside.x1 - hole.x0) / (2 * hx) * n)) - src.x);
    src.h = std::max(1, static_cast<int>(std::ceil((hole.y1 - inside.y0) / (2 * hy) * n)) - src.y);
    ScreenPoint q[4];
    const Vec2 corners[4] = {
        {inside.x0, inside.y1}, {inside.x1, inside.y1}, {inside.x1, inside.y0}, {inside.x0, inside.y0}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 w = toWorld.Apply(corners[i]);
        q[i] = {w.x, ctx.screenHeight - w.y};
    }
    ctx.renderer.DrawTexture(pic, src, q, tint);
}

}  // namespace engine
