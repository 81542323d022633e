#include <gtest/gtest.h>

#include "engine/core/App.h"

using namespace engine;

namespace {
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}
}  // namespace

TEST(LayoutRect, AnchorsPivotAndSizeGiveTheWorldRect) {
    AppConfig cfg;
    cfg.width = 1000;
    cfg.height = 2000;
    App app(cfg);
    auto& full = app.scene().Create("Full");
    full.rect().Stretch();
    ExpectRect(full.rect().worldRect(), 0, 0, 1000, 2000);

    struct Case {
        Vec2 amin, amax, pivot, pos, sizeDelta;
        Rect expected;
    };
    const Case cases[] = {
        // centred box
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 950, 200, 100}},
        // bottom-left anchor, pivot at its own corner, offset
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
        // top strip stretched across, 100 high, hanging from the top
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 1900, 1000, 100}},
        // stretched with a 10 px margin all round
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 980, 1980}},
        // item strip hidden below its anchor: anchored y -210
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, -210}, {100, 100}, {450, -260, 100, 100}},
    };
    for (const auto& c : cases) {
        auto& o = app.scene().Create("Case", &full);
        o.rect().SetAnchors(c.amin, c.amax);
        o.rect().SetPivot(c.pivot);
        o.rect().SetAnchoredPosition(c.pos);
        o.rect().SetSizeDelta(c.sizeDelta);
        ExpectRect(o.rect().worldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST(LayoutRect, ScaleRotationAndLocalPositionCompose) {
    App app;  // 1080 x 1920
    auto& parent = app.scene().Create("P");
    parent.rect().SetSizeDelta({400, 400});
    parent.rect().SetLocalScale(2.0f);
    auto& child = app.scene().Create("C", &parent);
    child.rect().SetSizeDelta({10, 10});
    child.rect().SetLocalPosition({50, 0, 0});
    // The parent sits at the screen centre; its scale doubles the child's offset and size.
    Rect r = child.rect().worldRect();
    EXPECT_NEAR(r.center().x, 540 + 100, 1e-3);
    EXPECT_NEAR(r.center().y, 960, 1e-3);
    EXPECT_NEAR(r.width, 20, 1e-3);

    parent.rect().SetRotation(90);
    Vec3 p = child.rect().position();
    EXPECT_NEAR(p.x, 540, 1e-3);
    EXPECT_NEAR(p.y, 960 + 100, 1e-3);
    auto corners = child.rect().worldCorners();
    EXPECT_NEAR(corners[0].x, 550, 1e-3);  // bottom-left turned a quarter to the right side
    EXPECT_NEAR(corners[0].y, 1050, 1e-3);

    child.rect().SetPosition({0, 0, 0});
    Vec3 back = child.rect().position();
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    // Local position and anchored position describe the same point.
    child.rect().SetAnchoredPosition({5, 6});
    EXPECT_NEAR(child.rect().localPosition().x, 5, 1e-4);
    EXPECT_NEAR(child.rect().localPosition().y, 6, 1e-4);
}
