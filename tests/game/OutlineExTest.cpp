/*
 * Checks the outline component at two levels. The mesh tests send hand-made triangles through
 * ModifyMesh and compare the result: each quad grows by the outline width, its uv grows in
 * proportion, and the colour, the width and the original uv bounds travel in spare vertex
 * channels. The text tests attach the component to real labels, look at which material they end up
 * with, and count red pixels in a drawn frame. A changed width, colour or enabled state is
 * followed by a step before the frame is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "WidgetTestSupport.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "framework/OutlineEx.h"

using Brenwick::UI::OutlineEx;
using Brenwick::UI::UIVertex;
using Brenwick::UI::VertexHelper;

namespace {

// The z of 0.5 and the four different colour bytes are there to be recognised afterwards: growing
// the quad must leave both untouched.
UIVertex V(float x, float y, float u, float v) {
    UIVertex out;
    out.position = {x, y, 0.5f};
    out.uv0 = {u, v};
    out.color = {10, 20, 30, 40};
    return out;
}

// A glyph quad from (x0, y0) to (x1, y1) with uv corners (u0, v0) and (u1, v1), as two triangles.
std::vector<UIVertex> Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // Index 0 is the corner (x0, y0), 1 is (x1, y0) and 2 is (x1, y1). The tests rely on this
    // order when they pick single vertices.
    return {V(x0, y0, u0, v0), V(x1, y0, u1, v0), V(x1, y1, u1, v1),
            V(x1, y1, u1, v1), V(x0, y1, u0, v1), V(x0, y0, u0, v0)};
}

struct OutlineFixture : ::testing::Test {
    widgettest::WidgetApp w;
    // The initializer uses w, so w has to be declared first.
    OutlineEx& outline = w.Box("Label", {0, 0}, {200, 50}).AddComponent<OutlineEx>();

    std::vector<UIVertex> Run(std::vector<UIVertex> stream) {
        VertexHelper vh;
        vh.AddUIVertexTriangleStream(stream);
        outline.ModifyMesh(vh);
        return vh.Stream();
    }
};

TEST_F(OutlineFixture, GrowsAQuadByTheWidthAndKeepsTheGlyphInPlace) {
    outline.OutlineWidth = 2;
    outline.OutlineColor = {0.1f, 0.2f, 0.3f, 0.4f};
    const auto out = Run(Quad(0, 0, 10, 20, 0, 0, 1, 1));
    ASSERT_EQ(out.size(), 6u);  // no vertex added
    EXPECT_EQ(out[0].position, (engine::Vec3{-2, -2, 0.5f}));
    EXPECT_EQ(out[2].position, (engine::Vec3{12, 22, 0.5f}));
    EXPECT_NEAR(out[0].uv0.x, -0.2f, 1e-6);  // 2 of 10 units
    EXPECT_NEAR(out[0].uv0.y, -0.1f, 1e-6);  // 2 of 20 units
    EXPECT_NEAR(out[2].uv0.x, 1.2f, 1e-6);
    EXPECT_NEAR(out[2].uv0.y, 1.1f, 1e-6);
    for (const UIVertex& v : out) {
        // uv1 and uv2 carry the smallest and largest uv of the glyph before it grew, the same on
        // all six vertices.
        EXPECT_EQ(v.uv1, (engine::Vec2{0, 0}));
        EXPECT_EQ(v.uv2, (engine::Vec2{1, 1}));
        // The colour is split over two channels: red and green in uv3, blue and alpha in the last
        // two parts of the tangent. The width goes into the z of the normal.
        EXPECT_EQ(v.uv3, (engine::Vec2{0.1f, 0.2f}));
        EXPECT_EQ(v.tangent, (Brenwick::UI::Vec4{0, 0, 0.3f, 0.4f}));
        EXPECT_EQ(v.normal, (engine::Vec3{0, 0, 2}));
        EXPECT_EQ(v.color, (engine::Color32{10, 20, 30, 40}));
    }
}

TEST_F(OutlineFixture, WidthZeroOnlyFillsTheShaderChannels) {
    const auto in = Quad(0, 0, 10, 20, 0.25f, 0.5f, 0.75f, 1);
    const auto out = Run(in);
    for (std::size_t i = 0; i < in.size(); ++i) {
        EXPECT_EQ(out[i].position, in[i].position);
        EXPECT_EQ(out[i].uv0, in[i].uv0);
        EXPECT_EQ(out[i].uv1, (engine::Vec2{0.25f, 0.5f}));
        EXPECT_EQ(out[i].uv3, (engine::Vec2{1, 1}));  // opaque white by default
    }
}

TEST_F(OutlineFixture, MirroredQuadsAndOddVerticesStayFinite) {
    outline.OutlineWidth = 2;
    // uv running against x: the glyph still keeps its texels in place.
    auto out = Run(Quad(0, 0, 10, 20, 1, 0, 0, 1));
    // Here u falls by 0.1 per unit of x. Moving the left edge out by 2 raises u from 1 to 1.2, and
    // moving the right edge out lowers it from 0 to -0.2.
    EXPECT_NEAR(out[0].uv0.x, 1.2f, 1e-6);
    EXPECT_NEAR(out[1].uv0.x, -0.2f, 1e-6);
    // A degenerate triangle: every vertex on the centre line moves to the negative side, with no
    // division by its zero-length edge; an incomplete last triangle is left alone.
    std::vector<UIVertex> odd = {V(5, 5, 0, 0), V(5, 5, 0, 0), V(5, 5, 0, 0), V(1, 1, 0.5f, 0.5f)};
    out = Run(odd);
    // 5 - 2 = 3 on both axes, while uv stays at 0 because there is no edge to measure it along.
    EXPECT_EQ(out[0].position, (engine::Vec3{3, 3, 0.5f}));
    EXPECT_EQ(out[0].uv0, (engine::Vec2{0, 0}));
    EXPECT_EQ(out[3].position, odd[3].position);
    // The leftover vertex had uv0 at 0.5, so a uv1 still at zero shows that its channels were not
    // filled.
    EXPECT_EQ(out[3].uv1, (engine::Vec2{0, 0}));
}

TEST(OutlineExOnAText, KeepsASharedOutlineMaterialAndLeavesTheTextsOwnOutlineAlone) {
    widgettest::WidgetApp w;
    engine::SceneObject& a = w.Box("A", {0, 0}, {200, 50});
    engine::Text& textA = a.AddComponent<engine::Text>();
    auto shared = std::make_shared<engine::Material>(OutlineEx::kShader);
    textA.SetMaterial(shared);
    auto& outlineA = a.AddComponent<OutlineEx>();
    // A text that already uses the outline shader keeps its material, so labels can share one.
    // Text B below starts without such a material and is given one that is not this shared object.
    EXPECT_EQ(textA.material(), shared);

    engine::SceneObject& b = w.Box("B", {0, 100}, {200, 50});
    engine::Text& textB = b.AddComponent<engine::Text>();
    b.AddComponent<OutlineEx>();
    ASSERT_TRUE(textB.material());
    EXPECT_EQ(textB.material()->Shader(), OutlineEx::kShader);
    EXPECT_NE(textB.material(), shared);

    outlineA.OutlineWidth = 4;
    outlineA.OutlineColor = {1, 0, 0, 1};
    w.Step();
    EXPECT_EQ(textA.outlineWidth, 0);  // the text's own outline is not what shows
}

// Red pixels in the object's screen rectangle of the last drawn frame.
int RedPixels(widgettest::WidgetApp& w, engine::SceneObject& o) {
    engine::Display& display = w.app->Service<engine::Display>();
    display.DrawFrame();
    const auto shot = display.Capture();
    const engine::PixelRect r = display.ScreenRectOf(o);
    int n = 0;
    for (int y = std::max(0, r.y); y < std::min(shot->Height(), r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(shot->Width(), r.x + r.w); ++x) {
            const engine::Color32 p = shot->GetPixel(x, y);
            // The limits on green and blue keep white glyph pixels from counting as red, and
            // strongly blended edge pixels drop out too.
            n += p.r > 200 && p.g < 60 && p.b < 60;
        }
    return n;
}

TEST(OutlineExOnAText, TheOutlineOnScreenIsTheOneItsMeshCarries) {
    widgettest::WidgetApp w;
    w.app->SetBackend(std::make_unique<engine::HeadlessBackend>());
    engine::SceneObject& o = w.Box("Title", {0, 0}, {800, 200});
    engine::Text& text = o.AddComponent<engine::Text>();
    text.text = "Vestro";
    text.fontSize = 120;
    text.alignment = engine::TextAlign::MiddleCenter;
    text.color = engine::kWhite;
    auto& outline = o.AddComponent<OutlineEx>();
    outline.OutlineColor = {1, 0, 0, 1};

    struct Case {
        int width;
        bool enabled;
        bool red;
    };
    // The cases run on one object, so each also tests a change from the one before: the outline
    // appears at width 6, goes when disabled at the same width, and returns at width 3.
    for (const Case& c : {Case{0, true, false}, Case{6, true, true}, Case{6, false, false}, Case{3, true, true}}) {
        outline.OutlineWidth = c.width;
        outline.SetEnabled(c.enabled);
        w.Step();
        const int red = RedPixels(w, o);
        if (c.red)
            EXPECT_GT(red, 200) << "width " << c.width;
        else
            EXPECT_EQ(red, 0) << "width " << c.width << (c.enabled ? "" : ", disabled");
    }
    // A wider outline covers more of the screen.
    outline.OutlineWidth = 3;
    w.Step();
    const int thin = RedPixels(w, o);
    outline.OutlineWidth = 8;
    w.Step();
    // Both counts come from the same text and rectangle, so only the width, 3 against 8, can make
    // the difference.
    EXPECT_GT(RedPixels(w, o), thin);
}

}  // namespace
