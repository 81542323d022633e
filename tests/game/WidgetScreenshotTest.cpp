/*
 * Draws a whole screen without a window and checks the picture itself. Two JSON templates are
 * written to a temporary resource folder, an app half the usual size loads them, and a grid is
 * filled with thirty numbered cards. The frame is saved as a PNG, read back, and searched for the
 * templates' colours inside the screen rectangles of the title, buttons and cards. The colours in
 * the templates and in the checks must therefore change together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "WidgetTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "framework/BaseGridView.h"
#include "framework/ButtonBase.h"
#include "framework/OutlineEx.h"
#include "support/Screenshots.h"

namespace fs = std::filesystem;

namespace {

// A screen template with outlined texts, two game buttons and a grid of cards.
constexpr const char* kShowcase =
    R"({"name": "Showcase", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"type": "Image", "color": "#F2E6D9FF"}],
  "children": [
    {"name": "Title", "rect": {"pos": [0, 780], "size": [1000, 200]},
     "components": [{"type": "Text", "text": "换装 Vestro", "size": 130, "color": "#FFFFFFFF", "alignment": "MiddleCenter"},
                    {"type": "OutlineEx", "OutlineColor": "#D0106EFF", "OutlineWidth": 6}]},
    {"name": "StartButton", "rect": {"pos": [-260, 560], "size": [420, 150]},
     "components": [{"type": "Image", "color": "#2E9E4FFF"}, {"type": "ButtonBase"}],
     "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                   "components": [{"type": "Text", "text": "开始", "size": 70, "alignment": "MiddleCenter"},
                                  {"type": "OutlineEx", "OutlineColor": "#103A1CFF", "OutlineWidth": 4}]}]},
    {"name": "CloseButton", "rect": {"pos": [260, 560], "size": [420, 150]},
     "components": [{"type": "Image", "color": "#E0A020FF"}, {"type": "ButtonBase"}],
     "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                   "components": [{"type": "Text", "text": "Close", "size": 70, "alignment": "MiddleCenter"},
                                  {"type": "OutlineEx", "OutlineColor": "#5A3A00FF", "OutlineWidth": 4}]}]},
    {"name": "LevelContent", "rect": {"pos": [0, -250], "size": [940, 1250]},
     "components": [{"type": "Image", "color": "#FFFFFF80"},
                    {"type": "BaseGridView", "cellPrefab": {"template": "Test/Card"}, "cellSize": [280, 280],
                     "columns": 3, "spacingX": 30, "spacingY": 30, "paddingTop": 30, "paddingBottom": 30}],
     "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                   "components": [{"type": "RectMask"}],
                   "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}]}]}]})";

// The label has no text here, because CardItem writes it when the grid hands over an item. The
// child's name must stay "Label", which is how CardItem finds it.
constexpr const char* kCard = R"({"name": "Card", "components": [{"type": "Image", "color": "#3C64C8FF"},
    {"type": "ButtonBase"}, {"type": "CardItem", "button": {"ref": ""}}],
  "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                "components": [{"type": "Text", "size": 60, "alignment": "MiddleCenter"},
                               {"type": "OutlineEx", "OutlineColor": "#000000FF", "OutlineWidth": 3}]}]})";

// A card that shows its item's id.
struct CardItem : Zel::BaseItem {
    // The base class takes the item first, then the label is set from its id. A card without a
    // label is left as it is, but a label must have a Text component.
    void UpdateContent(const Zel::BaseItemData& item) override {
        BaseItem::UpdateContent(item);
        if (auto* label = object().Find("Label"))
            label->GetComponent<engine::Text>()->SetText(std::to_string(item.ID()));
    }
};

// Counts the pixels of r whose red, green and blue each lie within the tolerance of the wanted
// colour; alpha is ignored. For a wanted red of 0x2E (46) and a tolerance of 6, reds from 40 to 52
// pass.
int CountNear(const engine::Texture& shot, engine::PixelRect r, engine::Color32 want, int tolerance) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            // A rectangle may reach past the picture's edge; those pixels are skipped and count as
            // not matching.
            if (x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height()) continue;
            const engine::Color32 p = shot.GetPixel(x, y);
            if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
                std::abs(p.b - want.b) <= tolerance)
                ++n;
        }
    return n;
}

TEST(WidgetScreenshot, ATemplateWithOutlinedTextsButtonsAndAGridDrawsHeadless) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("widgets-shot-" + std::to_string(::getpid()));
    fs::create_directories(root / "Test");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // app reads it.
    std::ofstream(root / "Test" / "Showcase.json") << kShowcase;
    std::ofstream(root / "Test" / "Card.json") << kCard;
    {
        // The app lives in an inner block so that it is gone before its resource folder is
        // removed. At 540 by 960 one canvas unit is half a pixel.
        widgettest::WidgetApp w(root.string(), 540, 960);
        // The card template names this type, so it has to be registered before the grid creates
        // its first card.
        engine::ComponentRegistry::Register<CardItem>("CardItem");
        w.app->SetBackend(std::make_unique<engine::HeadlessBackend>());
        engine::SceneObject* screen =
            engine::Instantiate(*engine::Resources::Load<engine::Template>("Test/Showcase"), w.canvas);
        ASSERT_NE(screen, nullptr);
        auto* grid = screen->Find("LevelContent")->GetComponent<Zel::BaseGridView>();
        std::vector<Zel::BaseItemData> items;
        // Ids start at 1 while cells are counted from 0, so cell 0 shows "1".
        for (int i = 1; i <= 30; ++i) items.emplace_back(i);
        grid->UpdateContents(items);
        w.Step(2);

        const fs::path file = testsupport::ScreenshotPath("widgets-screenshot.png");
        w.app->Service<engine::Display>().Capture()->SavePNG(file.string());
        // The checks read the saved file and not the captured frame, so the PNG writing and
        // loading are tested as well.
        auto shot = engine::Texture::LoadFile(file.string());
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), 540);
        engine::Display& display = w.app->Service<engine::Display>();

        // The title's outline colour rings its white glyphs.
        const engine::PixelRect title = display.ScreenRectOf(*screen->Find("Title"));
        // The outline gets the wider tolerance of 30, since smoothed glyph edges blend it with its
        // neighbours.
        EXPECT_GT(CountNear(*shot, title, {0xD0, 0x10, 0x6E, 255}, 30), 200);
        EXPECT_GT(CountNear(*shot, title, {255, 255, 255, 255}, 10), 200);
        // Both buttons show their colour, with their outlined labels on them.
        for (auto [path, colour, outline] :
             {std::tuple{"StartButton", engine::Color32{0x2E, 0x9E, 0x4F, 255}, engine::Color32{0x10, 0x3A, 0x1C, 255}},
              std::tuple{"CloseButton", engine::Color32{0xE0, 0xA0, 0x20, 255},
                         engine::Color32{0x5A, 0x3A, 0x00, 255}}}) {
            // Names the button in a failure message, as both go through the same checks.
            SCOPED_TRACE(path);
            const engine::PixelRect r = display.ScreenRectOf(*screen->Find(path));
            // More than half the button must keep its own colour, which leaves room for the label.
            // A button of 420 by 150 units covers 210 by 75 pixels, so over 7875 of its 15750
            // pixels have to match.
            EXPECT_GT(CountNear(*shot, r, colour, 6), r.w * r.h / 2);
            EXPECT_GT(CountNear(*shot, r, outline, 30), 50);
        }
        // The grid's first cards show in rows, each with its outlined number.
        ASSERT_NE(grid->CellFor(0), nullptr);
        // With three columns, cells 0 to 2 fill the first row and cell 3 starts the second, so
        // both rows are covered.
        for (int i : {0, 1, 2, 3}) {
            const engine::PixelRect r = display.ScreenRectOf(grid->CellFor(i)->object());
            EXPECT_GT(CountNear(*shot, r, {0x3C, 0x64, 0xC8, 255}, 6), r.w * r.h / 2) << "card " << i;
            EXPECT_GT(CountNear(*shot, r, {0, 0, 0, 255}, 20), 20) << "card " << i;
        }
        const engine::PixelRect first = display.ScreenRectOf(grid->CellFor(0)->object());
        const engine::PixelRect below = display.ScreenRectOf(grid->CellFor(3)->object());
        // A card of 280 units is 140 pixels high, so the second row starts about 155 pixels below
        // the first; one pixel is allowed for rounding.
        EXPECT_NEAR(below.y - first.y, first.h + 15, 1);  // the next row, 30 units (15 px) further down
    }
    fs::remove_all(root);
}

}  // namespace
