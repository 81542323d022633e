/*
 * Turns a sprite, a material and the fill settings into quads or triangles for the renderer. Draw
 * works out the tint first, hands hole masks and missing sprites to their own paths, then asks
 * PictureToDraw for the texture that the material calls for. A linear fill cuts the rectangle and
 * the source pixels together, while a radial one builds a fan of triangles. RawImage goes without
 * materials and fills and draws a part of its texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/platform/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiJson.h"

namespace engine {

void Image::SetNativeSize() {
    if (sprite_) rect().SetSize({static_cast<float>(sprite_->Width()), static_cast<float>(sprite_->Height())});
}

// Needs sprite_ to be set, which Draw checks before calling. The order of the tests is the
// precedence: an alpha mask wins over a mask texture, and either one wins over the grey shader.
Texture* Image::PictureToDraw(Color& tint) {
    const auto& tex = sprite_->GetTexture();
    if (material()) {
        if (auto mask = material()->GetAlphaMask(Material::kMask)) return &alphaMasked_.Compose(tex, mask);
    }
    if (material() && material()->HasTexture(Material::kMask)) {
        if (auto mask = material()->GetTexture(Material::kMask)) return &masked_.Compose(tex, mask);
    }
    if (material() && material()->Shader() == GreyPicture::kShader) {
        Texture& grey = grey_.Compose(tex, tint);
        // The colour is already in the composed picture, so passing it on to the renderer as well
        // would apply it twice.
        tint = {1, 1, 1, tint.a};
        return &grey;
    }
    return tex.get();
}

void Image::Draw(UiDrawContext& ctx) {
    Color tint = Tinted(ctx);
    if (tint.a <= 0) return;
    // Comes before the sprite is looked at, so a hole mask ignores both the sprite and the fill
    // settings.
    if (material() && material()->Shader() == HoleMask::kShader) return hole_.Draw(*this, *material(), ctx, tint);
    if (sprite_ && sprite_->IsMissing()) return DrawMissing(ctx);
    const Rect local = rect().rect();
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    // A full amount counts as not filled, so even a radial image at 1 is drawn as one plain quad.
    const bool filled = type == ImageType::Filled && amount < 1.0f;
    if (filled && amount <= 0.0f) return;

    Texture* tex = sprite_ ? PictureToDraw(tint) : nullptr;
    // With no picture to turn grey, the flat colour itself is turned grey.
    if (!tex && material() && material()->Shader() == GreyPicture::kShader) tint = GreyPicture::Grey(tint);
    PixelRect src = sprite_ ? sprite_->Rect() : PixelRect{};
    ScreenPoint q[4];
    if (!filled || fillMethod != FillMethod::Radial360) {
        Rect part = local;
        // Rectangle and source shrink by the same share, so the picture is uncovered rather than
        // squeezed. At 0.25, a width of 200 over 64 source pixels becomes 50 over 16; from the
        // right, the quad moves by 150 and the source by 48.
        if (filled && fillMethod == FillMethod::Horizontal) {
            part.width = local.width * amount;
            int w = static_cast<int>(std::lround(src.w * amount));
            if (fillOrigin == 1) {
                part.x = local.x + local.width - part.width;
                src.x += src.w - w;
            }
            src.w = w;
        } else if (filled && fillMethod == FillMethod::Vertical) {
            part.height = local.height * amount;
            int h = static_cast<int>(std::lround(src.h * amount));
            // The rectangle's y points up, so filling from the bottom leaves part.y alone and
            // takes the last rows instead: with 40 rows at 0.25, h is 10 and src.y moves down by
            // 30.
            if (fillOrigin == 1)
                part.y = local.y + local.height - part.height;
            else
                src.y += src.h - h;  // texture rows run top to bottom
            src.h = h;
        }
        ScreenQuadOf(part, ctx.screenHeight, q);
        // A thin fill can round to no source pixels (64 * 0.005 gives 0). Nothing is drawn then;
        // the flat quad is only for images without a texture.
        if (tex && src.w > 0 && src.h > 0)
            ctx.renderer.DrawTexture(*tex, src, q, tint);
        else if (!tex)
            ctx.renderer.FillQuad(q, tint);
        return;
    }
    // Radial: a fan from the centre, clockwise from the top, over `amount` of the circle.
    const int segments = std::max(1, static_cast<int>(std::ceil(amount * 32)));
    const Affine2D m = rect().localToWorld();
    // Here v runs down from the top as texture rows do, so it is flipped once for the rectangle
    // and the result once more for the screen.
    auto toScreen = [&](float u, float v) {
        Vec2 w = m.Apply({local.x + u * local.width, local.y + (1 - v) * local.height});
        return ScreenPoint{w.x, ctx.screenHeight - w.y};
    };
    auto onEdge = [](float angle) {
        // Point on the unit square's edge in the direction of `angle` (0 = up, clockwise).
        float dx = std::sin(angle), dy = -std::cos(angle);
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // square's edge. At 45 degrees both are about 0.707, k is 0.707 and the point is the
        // top-right corner (1, 0).
        float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return std::pair<float, float>{0.5f + dx * k, 0.5f + dy * k};
    };
    std::vector<ScreenPoint> pos, uv;
    // Texture coordinates are fractions of the whole texture, not of the sprite. For src.x 64 and
    // src.w 32 in a texture 256 wide, ou is 0.25, su is 0.125 and the fan's centre samples at
    // 0.3125.
    const float su = tex ? static_cast<float>(src.w) / tex->Width() : 1,
                sv = tex ? static_cast<float>(src.h) / tex->Height() : 1;
    const float ou = tex ? static_cast<float>(src.x) / tex->Width() : 0,
                ov = tex ? static_cast<float>(src.y) / tex->Height() : 0;
    for (int i = 0; i < segments; ++i) {
        float a0 = amount * 6.2831853f * i / segments, a1 = amount * 6.2831853f * (i + 1) / segments;
        auto [u0, v0] = onEdge(a0);
        auto [u1, v1] = onEdge(a1);
        // Each segment adds a whole triangle of its own, so pos and uv grow in step by three: an
        // amount of 0.25 gives 8 segments and 24 points.
        for (auto [u, v] : {std::pair<float, float>{0.5f, 0.5f}, {u0, v0}, {u1, v1}}) {
            pos.push_back(toScreen(u, v));
            uv.push_back({ou + u * su, ov + v * sv});
        }
    }
    ctx.renderer.DrawTriangles(tex, pos, uv, tint);
}

void Image::DrawMissing(UiDrawContext& ctx) {
    ScreenPoint q[4];
    ScreenQuad(ctx.screenHeight, q);
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const ScreenPoint& p : q)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // Counts the placeholder only if its bounding box has an area and touches the screen.
    if (x1 > 0 && y1 > 0 && x0 < ctx.renderer.Width() && y0 < ctx.renderer.Height() && x1 > x0 && y1 > y0)
        ctx.renderer.CountPlaceholder(sprite_->Name(), object().path());
    Color box = MissingSpriteColor(sprite_->Name());
    box.a *= color.a * ctx.alpha;
    ctx.renderer.FillQuad(q, box);
    ctx.renderer.OutlineQuad(q, {0, 0, 0, box.a}, 2);
    const float width = std::fabs(q[1].x - q[0].x), height = std::fabs(q[3].y - q[0].y);
    const int size = std::clamp(static_cast<int>(height / 4), 8, 28);
    // The box is already drawn by now; only the label is left out. This also keeps the text width
    // passed below at 12 or more.
    if (width < 16 || height < 12) return;
    // Text is rendered again only when the size step changes, not on each draw. A height of 60
    // gives size 15.
    if (!label_ || labelSize_ != size) {
        std::string name = sprite_->Name();
        auto slash = name.rfind('/');
        if (slash != std::string::npos) name = name.substr(slash + 1);
        TextStyle style;
        style.pixelSize = size;
        style.color = kBlack;
        style.align = TextAlign::UpperCenter;
        label_ = TextRenderer::Render(ctx.fonts, name, style, static_cast<int>(width) - 4);
        labelSize_ = size;
    }
    if (!label_) return;
    const float cx = (q[0].x + q[2].x) / 2, cy = (q[0].y + q[2].y) / 2;
    // A label larger than the box is cut to its top-left part at its own scale, not shrunk.
    const float lw = std::min<float>(label_->Width(), width), lh = std::min<float>(label_->Height(), height);
    ScreenPoint lq[4] = {
        {cx - lw / 2, cy - lh / 2}, {cx + lw / 2, cy - lh / 2}, {cx + lw / 2, cy + lh / 2}, {cx - lw / 2, cy + lh / 2}};
    ctx.renderer.DrawTexture(*label_, {0, 0, static_cast<int>(lw), static_cast<int>(lh)}, lq, {1, 1, 1, box.a});
}

void Image::ForEachPicture(const std::function<void(const Texture&)>& visit) const {
    Graphic::ForEachPicture(visit);
    if (sprite_ && sprite_->GetTexture()) visit(*sprite_->GetTexture());
}

void Image::ReleaseMadePictures() {
    masked_.Release();
    alphaMasked_.Release();
    grey_.Release();
}

void Image::ReadTemplate(const nlohmann::json& s, TemplateReader& reader) {
    Graphic::ReadTemplate(s, reader);
    if (s.contains("sprite") && s["sprite"].is_string()) sprite_ = UiAssets::LoadSprite(s["sprite"].get<std::string>());
    if (s.contains("material") && s["material"].is_string())
        SetMaterial(UiAssets::LoadMaterial(s["material"].get<std::string>()));
    const std::string t = s.value("imageType", std::string("Simple"));
    type = t == "Filled" ? ImageType::Filled : ImageType::Simple;
    const std::string f = s.value("fillMethod", std::string("Horizontal"));
    fillMethod = f == "Vertical"    ? FillMethod::Vertical
                 : f == "Radial360" ? FillMethod::Radial360
                                    : FillMethod::Horizontal;
    fillOrigin = s.value("fillOrigin", fillOrigin);
    fillAmount = s.value("fillAmount", fillAmount);
    // Has to follow the loading of the sprite, whose pixel size it reads; without a sprite it
    // changes nothing.
    if (s.value("nativeSize", false)) SetNativeSize();
}

void RawImage::ForEachPicture(const std::function<void(const Texture&)>& visit) const {
    Graphic::ForEachPicture(visit);
    if (texture) visit(*texture);
}

void RawImage::Draw(UiDrawContext& ctx) {
    const Color tint = Tinted(ctx);
    if (tint.a <= 0) return;
    ScreenPoint q[4];
    ScreenQuad(ctx.screenHeight, q);
    if (!texture) return ctx.renderer.FillQuad(q, tint);
    // Fractions become whole pixels, cut towards zero: {0.5, 0, 0.5, 1} of a 256 by 128 texture is
    // {128, 0, 128, 128}. A part that ends up empty is not drawn.
    PixelRect src{static_cast<int>(uvRect.x * texture->Width()), static_cast<int>(uvRect.y * texture->Height()),
                  static_cast<int>(uvRect.width * texture->Width()),
                  static_cast<int>(uvRect.height * texture->Height())};
    if (src.w > 0 && src.h > 0) ctx.renderer.DrawTexture(*texture, src, q, tint);
}

}  // namespace engine
