/*
 * Draws a text from a cached picture. Draw has the string rendered at its on-screen pixel size,
 * keeps the picture until a value in the key changes, and places it in the rectangle by the
 * alignment. With no active mesh modifier on the object the picture goes out as one quad.
 * Otherwise DrawMesh gives two triangles to the modifiers and draws what they leave, from a
 * second, outlined picture if the vertices ask for an outline. Both ways report the inked area
 * through Check when the frame has checks. The preferred sizes are measured separately, in canvas
 * units, and leave the cached picture alone.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>
#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FontLibrary.h"
#include "engine/render/DrawChecks.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiServices.h"

namespace engine {

FontLibrary& Text::Fonts() { return App::Current().Service<UiServices>().fonts(); }

// Covers the fields the two preferred sizes are measured from. Colours and alignment are left out
// because they don't enter the measurement; a new field that does has to be added here as well.
std::uint64_t Text::LayoutFingerprint() const {
    return LayoutHash{}.AddBytes(text.data(), text.size()).Add(fontSize).Add(wrap).Add(lineSpacing).Add(outlineWidth).h;
}

float Text::PreferredWidth() {
    TextStyle style;
    style.pixelSize = fontSize;
    style.lineSpacing = lineSpacing;
    style.outline = outlineWidth;
    return static_cast<float>(TextRenderer::Measure(Fonts(), text, style, 0).width);
}

float Text::PreferredHeight() {
    TextStyle style;
    style.pixelSize = fontSize;
    style.lineSpacing = lineSpacing;
    style.outline = outlineWidth;
    // A width of 0 means no wrapping. The rectangle's width is cut to whole units, so 200.7 is
    // measured as 200.
    const int width = wrap ? static_cast<int>(rect().size().x) : 0;
    return static_cast<float>(TextRenderer::Measure(Fonts(), text, style, width).height);
}

void Text::Draw(UiDrawContext& ctx) {
    if (text.empty()) return;
    const Color tint = Tinted(ctx);
    if (tint.a <= 0) return;
    // A mirrored object has a negative scale, hence the magnitude. A scale of zero becomes 1,
    // since sizes are divided by it further down.
    const float scale = std::fabs(rect().lossyScale().x) > 0 ? std::fabs(rect().lossyScale().x) : 1;
    const Rect local = rect().rect();
    // Sizes are in screen pixels: font size 32 at scale 1.5 renders at 48, and a width of 200
    // wraps at 300. The wrap width stays at 1 or more because 0 would turn wrapping off. The alpha
    // is fixed at 1, so a fading text keeps its picture and the fade is applied when drawing.
    Key key{text,
            std::max(1, static_cast<int>(std::lround(fontSize * scale))),
            wrap ? std::max(1, static_cast<int>(std::lround(local.width * scale))) : 0,
            static_cast<int>(std::lround(outlineWidth * scale)),
            {color.r, color.g, color.b, 1},
            outlineColor,
            alignment,
            lineSpacing};
    // A failed render leaves picture_ null, so the next Draw tries again even with an equal key.
    if (!picture_ || !(key == key_)) {
        TextStyle style;
        style.pixelSize = key.pixelSize;
        style.color = key.color;
        style.align = alignment;
        style.lineSpacing = lineSpacing;
        style.outline = key.outline;
        style.outlineColor = outlineColor;
        picture_ = TextRenderer::Render(ctx.fonts, text, style, key.wrapWidth);
        key_ = key;
        // letters_ was measured on the previous picture; the next check has to measure again.
        lettersFound_ = false;
    }
    if (!picture_) return;
    // The block in own units, placed in the rectangle by the alignment.
    const float bw = picture_->Width() / scale, bh = picture_->Height() / scale;
    const int h = HorizontalPart(alignment), v = VerticalPart(alignment);
    // Own units have y up, so an upper block starts at the rectangle's top minus the block's
    // height. For a centred block 80 wide in a rectangle 200 wide, x moves in by 60; one 260 wide
    // starts 30 before the left edge and overhangs both sides equally.
    Rect block{local.x, local.y, bw, bh};
    block.x = h == 0 ? local.x : h == 1 ? local.x + (local.width - bw) / 2 : local.x + local.width - bw;
    block.y = v == 0 ? local.y + local.height - bh : v == 1 ? local.y + (local.height - bh) / 2 : local.y;
    // Collected in component order, which is also the order DrawMesh applies them in.
    std::vector<MeshModifier*> modifiers;
    for (auto& c : object().components())
        if (auto* m = dynamic_cast<MeshModifier*>(c.get()); m && c->isActiveAndEnabled()) modifiers.push_back(m);
    if (modifiers.empty()) {
        if (ctx.checks) Check(ctx, block, scale, 0);
        ScreenPoint q[4];
        ScreenQuadOf(block, ctx.screenHeight, q);
        // The text colour is already in the picture, so the tint is white and carries just the
        // alpha.
        ctx.renderer.DrawTexture(*picture_, picture_->Bounds(), q, {1, 1, 1, tint.a});
        return;
    }
    DrawMesh(ctx, block, scale, tint.a, modifiers);
}

namespace {

// The bounds of a picture's pixels that show more than faintly.
PixelRect Inked(const Texture& picture) {
    const int w = picture.Width(), h = picture.Height();
    const Color32* px = picture.Data();
    // The bounds start inside out, so the first inked pixel sets all four. If none is found x1
    // stays -1 and the result is empty. Inked columns 3 to 7 give x 3 and width 5.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[static_cast<std::size_t>(y) * w + x].a > 48)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    return x1 < 0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

PixelRect Bounding(const ScreenPoint q[4]) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (int i = 1; i < 4; ++i)
        x0 = std::min(x0, q[i].x), x1 = std::max(x1, q[i].x), y0 = std::min(y0, q[i].y), y1 = std::max(y1, q[i].y);
    // Rounded outwards so that partly covered pixels count: 10.2 to 19.5 becomes left 10, width
    // 10.
    const int l = static_cast<int>(std::floor(x0)), t = static_cast<int>(std::floor(y0));
    return {l, t, static_cast<int>(std::ceil(x1)) - l, static_cast<int>(std::ceil(y1)) - t};
}

// The glyph block on a clear margin of `pad` pixels, with every pixel within `pad` of a glyph
// painted in `colour` beneath it (a square reach, taken one axis at a time).
std::shared_ptr<Texture> Outlined(const Texture& glyphs, int pad, Color colour) {
    const int w = glyphs.Width(), h = glyphs.Height();
    // The margin is added on both sides: a 100 by 40 block with a pad of 3 becomes 106 by 46.
    const int W = w + 2 * pad, H = h + 2 * pad;
    const std::vector<Color32> src = glyphs.GetPixels(glyphs.Bounds());
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(W) * H, 0), across(alpha.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>(y + pad) * W + x + pad] = src[static_cast<std::size_t>(y) * w + x].a;
    // First pass: the strongest alpha within reach along the row. Two passes look at 2 * (2 * pad
    // + 1) values per pixel instead of the whole square, 14 instead of 49 for a pad of 3. This
    // pass must be complete before the next one, which reads rows above and below its own.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::uint8_t m = 0;
            for (int d = std::max(0, x - pad); d <= std::min(W - 1, x + pad); ++d)
                m = std::max(m, alpha[static_cast<std::size_t>(y) * W + d]);
            across[static_cast<std::size_t>(y) * W + x] = m;
        }
    std::vector<Color32> out(alpha.size());
    const Color32 c = Color32::From(colour);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::uint8_t m = 0;
            for (int d = std::max(0, y - pad); d <= std::min(H - 1, y + pad); ++d)
                m = std::max(m, across[static_cast<std::size_t>(d) * W + x]);
            // The outline follows the glyph's soft edges and its own alpha: a reach of 200 with an
            // outline alpha of 128 gives 100.
            Color32 under{c.r, c.g, c.b, static_cast<std::uint8_t>(m * c.a / 255)};
            const int gx = x - pad, gy = y - pad;
            if (gx >= 0 && gy >= 0 && gx < w && gy < h) {
                // The glyph over the outline, source over.
                const Color32 g = src[static_cast<std::size_t>(gy) * w + gx];
                const float ga = g.a / 255.0f, ua = under.a / 255.0f;
                const float oa = ga + ua * (1 - ga);
                // Colours are stored without their alpha multiplied in, so the weighted sum is
                // divided by the resulting alpha. Where both layers are clear that alpha is 0, and
                // the test avoids the division.
                auto mix = [&](std::uint8_t gc, std::uint8_t uc) {
                    return static_cast<std::uint8_t>(oa > 0 ? std::lround((gc * ga + uc * ua * (1 - ga)) / oa) : 0);
                };
                under = {mix(g.r, under.r), mix(g.g, under.g), mix(g.b, under.b),
                         static_cast<std::uint8_t>(std::lround(oa * 255))};
            }
            out[static_cast<std::size_t>(y) * W + x] = under;
        }
    auto picture = std::make_shared<Texture>(W, H, "outlined text");
    picture->SetPixels(picture->Bounds(), out);
    return picture;
}

}  // namespace

// The picture's rows count downwards while own units go up, so the lower edge of the ink comes
// from letters_.y + letters_.h, taken off the block's top. The pad is in own units, unlike the
// pixel pad Outlined takes.
void Text::Check(UiDrawContext& ctx, const Rect& block, float scale, float pad) {
    // The flag is separate from letters_ being empty, so a picture with no ink is not scanned
    // again at each check.
    if (!lettersFound_) {
        letters_ = Inked(*picture_);
        lettersFound_ = true;
    }
    if (letters_.Empty()) return;
    // The inked part of the block in own units (y up), with the outline a mesh effect adds.
    const Rect inked{block.x + letters_.x / scale - pad,
                     block.y + block.height - (letters_.y + letters_.h) / scale - pad, letters_.w / scale + 2 * pad,
                     letters_.h / scale + 2 * pad};
    ScreenPoint q[4], own[4];
    ScreenQuadOf(inked, ctx.screenHeight, q);
    ScreenQuadOf(rect().rect(), ctx.screenHeight, own);
    ctx.checks->TextDrawn(object(), Bounding(q), Bounding(own));
}

void Text::DrawMesh(UiDrawContext& ctx, const Rect& block, float scale, float alpha,
                    const std::vector<MeshModifier*>& modifiers) {
    // The block as two triangles in own units, y up; uv0 has v down, as the texture.
    UIVertex tl, tr, br, bl;
    tl.position = {block.x, block.y + block.height, 0};
    tl.uv0 = {0, 0};
    tr.position = {block.x + block.width, block.y + block.height, 0};
    tr.uv0 = {1, 0};
    br.position = {block.x + block.width, block.y, 0};
    br.uv0 = {1, 1};
    bl.position = {block.x, block.y, 0};
    bl.uv0 = {0, 1};
    VertexHelper vh;
    // Six vertices per quad, in the order the quad path at the end of this method picks its
    // corners from.
    vh.AddUIVertexTriangleStream({tl, tr, br, br, bl, tl});
    // Each modifier works on the stream the one before it left.
    for (MeshModifier* m : modifiers) Guard("mesh effect on " + object().path(), [&] { m->ModifyMesh(vh); });

    const std::vector<UIVertex>& mesh = vh.Stream();
    if (mesh.empty()) return;
    // The outline the mesh carries (one for the whole text: its first vertex's).
    const UIVertex& first = mesh.front();
    // The vertex carries the outline width in normal.z, in canvas units, and its colour in uv3.xy
    // (red, green) and tangent.zw (blue, alpha). A positive width gives at least one pixel: 0.2 at
    // scale 1 would round to 0 and becomes 1.
    const int pad = first.normal.z > 0 ? std::max(1, static_cast<int>(std::lround(first.normal.z * scale))) : 0;
    const Color outline{first.uv3.x, first.uv3.y, first.tangent.z, first.tangent.w};
    if (ctx.checks) Check(ctx, block, scale, std::max(0.0f, first.normal.z));
    Texture* drawn = picture_.get();
    if (pad > 0) {
        // outlinedFrom_ shares ownership of the picture it was made from, so a new picture can't
        // turn up at the same address and pass for the old one.
        if (!outlined_ || outlinedFrom_ != picture_ || outlinedPad_ != pad || !(outlinedColor_ == outline)) {
            outlined_ = Outlined(*picture_, pad, outline);
            outlinedFrom_ = picture_;
            outlinedPad_ = pad;
            outlinedColor_ = outline;
        }
        drawn = outlined_.get();
    }
    // The size without the margin, because uv0 runs from 0 to 1 over the bare glyph block. With a
    // width of 100 and a pad of 3, u = 0 maps to 3/106 and u = -0.03 to 0, so an effect reaches
    // the margin with values outside 0 to 1.
    const float w = static_cast<float>(picture_->Width()), h = static_cast<float>(picture_->Height());
    const Affine2D m = rect().localToWorld();
    std::vector<ScreenPoint> pos, uv;
    pos.reserve(mesh.size());
    uv.reserve(mesh.size());
    for (const UIVertex& v : mesh) {
        const Vec2 world = m.Apply(v.position.xy());
        // World y goes up, screen y goes down.
        pos.push_back({world.x, ctx.screenHeight - world.y});
        // Texture coordinates of the glyph block, moved onto the block with its margin.
        uv.push_back({(v.uv0.x * w + pad) / (w + 2 * pad), (v.uv0.y * h + pad) / (h + 2 * pad)});
    }
    const Color tint{1, 1, 1, alpha};
    // Quads as the text builds them (top-left, top-right, bottom-right twice, bottom-left,
    // top-left) go through the texture blit with their corners; any other stream as triangles.
    if (mesh.size() % 6 == 0) {
        for (std::size_t q = 0; q < mesh.size(); q += 6) {
            // Entries 3 and 5 repeat corners 2 and 0 and are skipped.
            const ScreenPoint corners[4] = {pos[q], pos[q + 1], pos[q + 2], pos[q + 4]};
            const auto px = [&](float u, int size) { return static_cast<int>(std::lround(u * size)); };
            // The source rectangle is spanned by the texture coordinates of two opposite corners,
            // rounded to whole pixels. The minimum and the absolute difference keep its size from
            // going negative whichever corner has the larger coordinate.
            const int x0 = px(uv[q].x, drawn->Width()), y0 = px(uv[q].y, drawn->Height());
            const int x1 = px(uv[q + 2].x, drawn->Width()), y1 = px(uv[q + 2].y, drawn->Height());
            ctx.renderer.DrawTexture(
                *drawn, PixelRect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)}, corners,
                tint);
        }
        return;
    }
    ctx.renderer.DrawTriangles(drawn, pos, uv, tint);
}

// Keys missing from the template leave the fields as they are. The cached picture needs no reset
// here, as Draw compares the key. An unknown alignment name throws.
void Text::ReadTemplate(const nlohmann::json& s, TemplateReader& reader) {
    Graphic::ReadTemplate(s, reader);
    text = s.value("text", text);
    fontSize = s.value("size", fontSize);
    if (s.contains("alignment")) alignment = ReadTextAlign(s["alignment"].get<std::string>());
    wrap = s.value("wrap", wrap);
    lineSpacing = s.value("lineSpacing", lineSpacing);
    outlineWidth = s.value("outlineWidth", outlineWidth);
    if (s.contains("outlineColor")) outlineColor = ReadColor(s["outlineColor"]);
}

}  // namespace engine
