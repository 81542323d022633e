#pragma once
// A player's finger on the headless game at a chosen screen size: it presses where an object
// shows on the screen, and only what a finger could press there (inside the window, on top, or
// handed on by the tutorial's mask). Distances are checked in the design's canvas units.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dressup/LittleItem.h"
#include "dressup/MenuBigEquipItem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/CommonData.h"
#include "game/GameManager.h"
#include "support/StartedGame.h"

namespace fingertest {

using engine::Vec2;

// A screen the game is played on; a second size is where the window is resized to mid-game.
struct Screen {
    const char* name;
    int width, height;
    int resizedWidth = 0, resizedHeight = 0;
};
inline void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

// The desktop window's first size, two phones, a tall phone, and the window made larger
// mid-game; `shorter` adds the window made shorter than the design, which turns to a height match.
inline std::vector<Screen> PlayedScreens(bool shorter = false) {
    std::vector<Screen> screens{
        {"540x960", 540, 960},
        {"720x1280", 720, 1280},
        {"1080x1920", 1080, 1920},
        {"1080x2400", 1080, 2400},
        {"540x960_resized_to_720x1280", 540, 960, 720, 1280},
    };
    if (shorter) screens.push_back({"540x960_resized_to_540x800", 540, 960, 540, 800});
    return screens;
}
inline std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) { return info.param.name; }

// The opaque rows of a picture as drawn: the middle of the highest one (`top`), or the middle
// of the whole opaque area, on screen.
inline Vec2 Drawn(const engine::Image& image, bool top) {
    const auto& sprite = image.sprite();
    if (!sprite || sprite->IsMissing()) return image.rect().position().xy();
    const engine::Texture& t = *sprite->GetTexture();
    const engine::PixelRect r = sprite->Rect();
    int minCol = r.w, maxCol = -1, minRow = r.h, maxRow = -1;
    for (int row = 0; row < r.h && !(top && maxRow >= 0); ++row)
        for (int col = 0; col < r.w; ++col)
            if (t.GetPixel(r.x + col, r.y + row).a > 128) {
                minCol = std::min(minCol, col), maxCol = std::max(maxCol, col);
                minRow = std::min(minRow, row), maxRow = std::max(maxRow, row);
            }
    if (maxRow < 0) return image.rect().position().xy();
    const engine::Rect local = image.rect().rect();
    const Vec2 p{local.x + (minCol + maxCol + 1) * 0.5f / r.w * local.width,
                 local.y + (1 - (minRow + maxRow + 1) * 0.5f / r.h) * local.height};
    return image.rect().localToWorld().Apply(p);
}
inline Vec2 DrawnTop(const engine::Image& image) { return Drawn(image, true); }
inline Vec2 DrawnMiddle(const engine::Image& image) { return Drawn(image, false); }

class FingerGame : public testsupport::StartedGame, public ::testing::WithParamInterface<Screen> {
protected:
    FingerGame() : StartedGame(nullptr, 1.0f / 30, 0.5f) {}

    // The game at its home screen on the case's screen; `prefs` runs on the saves first.
    void Start(const std::function<void()>& prefs) {
        engine::AppConfig config = Config();
        config.width = GetParam().width;
        config.height = GetParam().height;
        config.dpi = 96;  // a desktop window's
        StartInMemory(prefs, config);
        Wait(5);
        ASSERT_TRUE(IsOpen("HomePanel"));
    }
    // The window takes the case's second size, as a player's hand resizes it.
    void Resize() {
        const Screen& s = GetParam();
        if (s.resizedWidth == 0) return;
        app->SetScreen(s.resizedWidth, s.resizedHeight, app->dpi());
        Wait(0.3f);
    }

    // Where a finger presses the object, with the reason when it cannot.
    std::optional<Vec2> PressPoint(engine::SceneObject& o, std::string& why) {
        engine::UiLayout::Run(app->scene());
        const std::optional<Vec2> at = engine::ScreenSpace::VisibleCentre(o);
        if (!o.activeInHierarchy() || !at) {
            why = o.path() + " is outside the window";
            return std::nullopt;
        }
        engine::SceneObject* hit = app->Service<engine::EventSystem>().Raycast(*at);
        if (hit && hit->IsChildOf(o)) return at;
        if (hit)
            for (auto& c : hit->components())
                if (auto* f = dynamic_cast<const engine::ClickForwarder*>(c.get()); f && f->ForwardsClickTo(o))
                    return at;
        why = o.path() + " is covered by " + (hit ? hit->path() : "nothing");
        return std::nullopt;
    }
    // A tap of the finger on the object at `path`, after which the screen settles.
    void Press(const std::string& path, float settleFor = 0.5f) {
        engine::SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        Press(*o, settleFor);
    }
    void Press(engine::SceneObject& o, float settleFor = 0.5f) {
        std::string why;
        const std::optional<Vec2> at = PressPoint(o, why);
        ASSERT_TRUE(at) << why;
        auto& events = app->Service<engine::EventSystem>();
        events.PointerDown(*at);
        Step(1);
        events.PointerUp(*at);
        Wait(settleFor);
    }
    // Presses the object, moves far enough to drag it and holds there; gives the finger.
    Vec2 Grab(engine::SceneObject& o) {
        std::string why;
        const std::optional<Vec2> at = PressPoint(o, why);
        EXPECT_TRUE(at) << why;
        if (!at) return {};
        auto& events = app->Service<engine::EventSystem>();
        events.PointerDown(*at);
        Step(1);
        Vec2 finger = *at;
        for (int i = 0; i < 3; ++i) {
            finger = finger + Vec2{15, 15};
            events.PointerMove(finger);
            Step(1);
        }
        Wait(0.4f);  // a tool has tilted
        return finger;
    }
    // Moves the held finger a few pixels a frame.
    void MoveTo(Vec2& finger, Vec2 to) {
        auto& events = app->Service<engine::EventSystem>();
        const Vec2 d = to - finger;
        const int steps = std::max(1, static_cast<int>(d.Length() / 6));
        for (int i = 1; i <= steps; ++i) {
            events.PointerMove(finger + d * (static_cast<float>(i) / steps));
            Step(1);
        }
        finger = to;
    }
    void Release(Vec2 finger) {
        app->Service<engine::EventSystem>().PointerUp(finger);
        Wait(0.5f);
    }
    // The held tool's tip swept across `middle` and back off, `half` canvas units each way.
    void Sweep(Vec2& finger, Vec2 tip, Vec2 middle, engine::SceneObject& tool, float half) {
        const Vec2 grip = finger - tip;
        const Vec2 across = engine::ScreenSpace::UnitsToPixels(tool, {half, 0});
        MoveTo(finger, middle - across + grip);
        MoveTo(finger, middle + across + grip);
    }

    // The first cell shown on a category's strip that wears something: not the empty item, nor
    // one of the default look's ids (wearing one keeps the Preview button away). `dress`: a
    // category of the dress-up menu.
    engine::SceneObject* FirstWearable(BigEquipType type, bool dress) {
        GameManager& game = *GameManager::Instance();
        auto& hub = Zel::CommonData::Instance();
        const int none = dress ? hub.dic_DressUpEquipTypeData.at(static_cast<int>(type)).DeleteID
                               : hub.dic_MakeUpEquipTypeData.at(static_cast<int>(type)).DeleteID;
        for (engine::SceneObject* c : game.dic_LittleEquipTypeContent.at(type)->content->children()) {
            auto* item = c->GetComponent<LittleItem>();
            if (!c->activeInHierarchy() || !item || !item->gameItemBase) continue;
            const int id = item->gameItemBase->ID;
            const auto& body = game.bodyIDList;
            if (id != none && std::find(body.begin(), body.end(), id) == body.end()) return c;
        }
        return nullptr;
    }

    // A point on screen in the design's units: the root canvas's own coordinates.
    Vec2 InCanvasUnits(Vec2 screen) { return Find("CanvasRoot")->rect().worldToLocal().Apply(screen); }
    float UnitsApart(Vec2 a, Vec2 b) { return (InCanvasUnits(a) - InCanvasUnits(b)).Length(); }
    std::string ShotName(const std::string& what) { return what + "-" + GetParam().name + ".png"; }
};

}  // namespace fingertest
