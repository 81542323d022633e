/*
 * Plays a text script against the running app, one step per line, and stops at the first step that
 * fails. RunFile reads the file, Run splits and numbers its lines, and Step reads the command word
 * and does the work or passes the rest of the line to a helper. Helpers report by string: empty
 * means the step passed, anything else is the message shown with the line number. Touches are
 * either fed straight to the event system or, with real input, printed for an outside driver and
 * awaited. Script coordinates are canvas units, turned into screen pixels before use.
 */
#include "engine/platform/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppBackends.h"
#include "engine/platform/FingerReach.h"
#include "engine/render/Display.h"
#include "engine/render/DrawChecks.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// A day of play: the longest a wait or a drag leg may take.
constexpr float kDaySeconds = 24 * 60 * 60;
// How long a step driven from outside waits for its input to come through the window.
constexpr double kRealInputSeconds = 30;

// The whole string has to be a number: "12abc" stops short of the end and fails, and so does an
// empty string. from_chars also reads "inf" and "nan", which is why the value is tested again.
// `out` may have been written even when the result is false.
bool ParseFinite(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}
// The upper bound also keeps frame counts well inside an int: a day at 60 frames a second is
// 5,184,000 frames.
bool ParseSeconds(const std::string& s, float& out) { return ParseFinite(s, out) && out >= 0 && out <= kDaySeconds; }
// Both limits are included. A number too large for an int is reported by from_chars as an error,
// so it fails here and does not wrap.
bool ParseInt(const std::string& s, int& out, int min, int max) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc() && ptr == end && out >= min && out <= max;
}

// For spans 0 to 100 and 150 to 200 the left edge becomes 150 and the right one 100, so the width
// is -50, which Meets turns down.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};  // a negative side when they do not meet
}
// Zero counts as meeting, so an object with no width or height, or one that just touches an edge,
// can still be aimed at.
bool Meets(const Rect& r) { return r.width >= 0 && r.height >= 0; }

// A screen point (y up) as the window shows it: whole pixels from the top-left.
std::string At(Vec2 p, int screenHeight) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(screenHeight - p.y)) + ")";
}

// Where a finger presses an object: the centre of the part of it that is drawn, inside every
// mask that clips it and inside the screen. Returns why there is no such part, or empty.
std::string Aim(const SceneObject& o, const std::string& path, Vec2 screen, Vec2& point) {
    // Starts from the object's full rectangle and cuts it by each enabled mask on the object
    // itself and on its parents, then by the screen. An object spanning 1000 to 1400 on a screen
    // 1080 wide has its centre at 1200, out of reach, but its drawn part ends at 1080, so the
    // finger goes to 1040. `point` is set only on success.
    Rect r = o.rect().worldRect();
    // Taken before any cutting, so the messages tell where the object really lies.
    const std::string centre = At(r.center(), static_cast<int>(screen.y));
    for (const SceneObject* a = &o; a; a = a->parent())
        if (auto* m = a->GetComponent<RectMask>(); m && m->enabled())
            if (r = Intersect(r, a->rect().worldRect()); !Meets(r))
                return path + " is clipped away by " + a->path() + " (its centre is at " + centre + ")";
    if (r = Intersect(r, {0, 0, screen.x, screen.y}); !Meets(r))
        return path + " is outside the window: its centre is at " + centre + ", the window is " +
               std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
    point = r.center();
    return {};
}

std::string Hex(Color32 c) {
    // Seven characters and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}
// The largest gap in any one channel, not the sum: (10, 200, 30) against (14, 190, 30) gives 10.
// Alpha is left out.
int Difference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Why a path names no object: the names that do exist where the path stopped, so a script's
// author can find the real path without reading the code.
std::string NoObject(const Scene& scene, const std::string& path) {
    // Walks the path again segment by segment, keeping the objects of the current level at hand,
    // so that the first segment that fails can be answered with the names beside it.
    std::vector<SceneObject*> level = scene.roots();
    std::string reached;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Doubled or leading slashes give empty segments, which are passed over.
        if (part.empty()) continue;
        // One segment at a time, by the same lookup as the path itself (names and "#N").
        SceneObject* next = reached.empty() ? scene.Find(part) : scene.Find(reached + "/" + std::string(part));
        if (!next) {
            std::string names;
            for (auto* c : level)
                if (!c->destroyed()) names += (names.empty() ? "" : ", ") + c->name();
            return "no object " + path + ": " + (reached.empty() ? "the scene root" : reached) + " holds no \"" +
                   std::string(part) + "\"; it holds " + (names.empty() ? "nothing" : names);
        }
        reached += (reached.empty() ? "" : "/") + std::string(part);
        level = next->children();
    }
    return "no object " + path;
}
}  // namespace

// This text is written by hand beside the code in Step, so a changed command, limit or default has
// to be changed here as well.
const char* ScriptRunner::Help() {
    return "script steps (--script FILE, one per line; PATH is a slash path of object names from the scene root,\n"
           "  for example CanvasRoot/Canvas/HomePanel(Clone), the home screen once loading is done;\n"
           "  a segment #N is the N-th child counted from 0, as in\n"
           "  CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#0/Viewport/Content/#1;\n"
           "  a step naming no object lists the names where its path stopped; lines starting with # are skipped):\n"
           "  tap PATH                     press and release where a finger would: the centre of the part of the\n"
           "                               object that is drawn, inside the masks that clip it and the window;\n"
           "                               fails, naming the point, when that is outside the window or covered\n"
           "  drag PATH DX DY SECONDS      press there, move by DX, DY canvas units (y up), release;\n"
           "                               more DX DY SECONDS legs go on from where the last ended;\n"
           "                               fails when the finger would leave the window\n"
           "  wait SECONDS                 run frames of 1/60 s\n"
           "  screenshot FILE              save the screen as PNG (with --check-drawing, fail on a\n"
           "                               missing picture or a cut text drawn on it)\n"
           "  expect PATH active|inactive  fail unless the object is (or is not) active\n"
           "  expect-text PATH TEXT        fail unless the object's text reads TEXT\n"
           "  expect-pixel X Y #RRGGBB TOL fail unless the screen's pixel at X, Y (canvas units from the top-left,\n"
           "                               y down) has that colour, each channel within TOL (0 to 255)\n"
           "  expect-changed FILE X Y W H  fail unless the rectangle X, Y, W, H (canvas units from the top-left)\n"
           "                               of the screen differs from the same one in the screenshot FILE: at least\n"
           "                               a tenth of its pixels changed by more than 32 in a channel\n"
           "  resize WxH                   give the screen (in a window, the window) a new size in pixels\n"
           "  kill                         end the process at once with SIGKILL, as a phone ends a game\n"
           "canvas units are those of the 1080x1920 design: the runner scales them as the screen's canvas is\n"
           "  scaled (by 0.5 at 540x960), so one script plays at every size; seconds are from 0 to 86400.\n"
           "a failing step ends the run with exit code 1, naming the script line.\n"
           "headless screens are 1080x1920 at 440 dpi unless --size and --dpi say otherwise;\n"
           "the desktop window opens at 540x960 and can be resized.\n";
}

ScriptRunner::ScriptRunner(App& app, float frameSeconds) : app_(app), dt_(frameSeconds) {}
ScriptRunner::~ScriptRunner() = default;

// Takes ownership of the checks. While none are set, Screenshot only saves the picture and has
// nothing to report.
void ScriptRunner::CheckScreenshots(std::unique_ptr<DrawChecks> checks) { checks_ = std::move(checks); }

std::string ScriptRunner::Screenshot(const std::string& file) {
    Display& display = app_.Service<Display>();
    // Findings gather in the checks, so those of an earlier screenshot are dropped before this one
    // is drawn.
    if (checks_) checks_->Clear();
    // The display gets a bare pointer for the length of one capture. It is taken back on both ways
    // out, by return and by exception, so frames drawn later are not checked and the display is
    // not left pointing at checks this runner may have replaced.
    display.SetChecks(checks_.get());
    std::unique_ptr<Texture> picture;
    try {
        picture = display.Capture();
    } catch (...) {
        display.SetChecks(nullptr);
        throw;
    }
    display.SetChecks(nullptr);
    // Saved first, so the picture of a failing check can be looked at.
    picture->SavePNG(file);
    if (!checks_ || checks_->Findings().empty()) return {};
    return "screenshot " + file + " shows:\n" + checks_->Report();
}

// Steps as fast as the machine allows, each frame counting as dt_ of play. Once the app wants to
// quit, the remaining frames are dropped.
void ScriptRunner::Frames(int n) {
    for (int i = 0; i < n && !app_.quitRequested(); ++i) app_.Step(dt_);
}

namespace {

// Screen pixels per canvas unit of the screen's canvas: the first one that a scaler fits to it.
float Scale(App& app) {
    // Screens without an enabled scaler count one canvas unit as one pixel.
    for (auto* scaler : app.scene().FindComponents<CanvasScaler>())
        if (scaler->enabled()) return ScreenSpace::PixelsPerUnit(scaler->object());
    return 1;
}

// Runs frames in real time until `done` holds; false after `seconds` without.
bool RealFramesUntil(App& app, float dt, const std::function<bool()>& done, double seconds) {
    using Clock = std::chrono::steady_clock;
    // Keeps pace with the clock, as the input or resize waited for comes from outside the process.
    // `done` is asked only after a frame has been stepped, so a caller whose condition may already
    // hold has to ask first, as Resize does.
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!app.quitRequested() && Clock::now() < end) {
        const auto frameEnd = Clock::now() + std::chrono::duration<double>(dt);
        app.Step(dt);
        if (done()) return true;
        // Only what is left of the frame is waited out; a frame that took longer than dt is
        // followed at once by the next.
        if (const std::chrono::duration<double> left = frameEnd - Clock::now(); left.count() > 0)
            app.backend().Wait(left.count());
    }
    return false;
}

// A finger's way from outside the window: pressed at the first point, moved to each next one a
// frame apart, released at the last (screen pixels, y up), printed for the driver and waited for.
std::string TouchFromOutside(App& app, float dt, const std::string& path, const std::vector<Vec2>& way) {
    // The height is needed to turn y around: inside, y goes up from the bottom, while the driver
    // is told pixels from the top. At height 960 a point at y 900 is printed as 60.
    const int h = app.screenHeight();
    std::string line = way.size() == 1 ? "real-input tap" : "real-input drag";
    for (Vec2 p : way) line += " " + std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(h - p.y));
    std::printf("%s\n", line.c_str());
    // Standard output into a pipe is buffered, so without the flush the driver might not see the
    // line while this side waits for its touch.
    std::fflush(stdout);

    auto& events = app.Service<EventSystem>();
    bool pressed = false, released = false;
    Vec2 pressedAt, releasedAt;
    const bool came = RealFramesUntil(
        app, dt,
        [&] {
            // Press and release are looked at in this order, so a quick tap that does both within
            // one frame is still noticed. A release with no press before it is ignored.
            if (events.PointerWentDownThisFrame()) pressed = true, pressedAt = events.pressPosition();
            if (pressed && events.PointerWentUpThisFrame()) released = true, releasedAt = events.PointerPosition();
            return released;
        },
        kRealInputSeconds);
    // The message names the half that is missing: the end of the way when the press was seen, the
    // start when it was not.
    if (!came)
        return std::string(pressed ? "no real release" : "no real press") + " came through the window for " + path +
               " at " + At(pressed ? way.back() : way.front(), h);
    // Whole pixels on the way out, so a pixel and a half either way is the same point.
    const auto wrong = [&](Vec2 at, Vec2 wanted, const char* what) {
        // The distance is measured across both axes: off by one pixel in each is about 1.41 and
        // passes, off by two in one axis fails.
        return (at - wanted).Length() > 1.5f ? std::string("the real ") + what + " for " + path + " came at " +
                                                   At(at, h) + ", not at " + At(wanted, h)
                                             : std::string();
    };
    if (auto err = wrong(pressedAt, way.front(), "press"); !err.empty()) return err;
    return wrong(releasedAt, way.back(), "release");
}

// Asks for the size (from the driver outside, the window system or at once headless) and waits
// until the screen has it.
std::string Resize(App& app, float dt, bool fromOutside, int width, int height) {
    // With real input the driver does the resizing, even if the app has a window of its own.
    // Otherwise a window backend is asked, and an app without one has its screen size set directly
    // with the dpi kept.
    if (fromOutside) {
        std::printf("real-input resize %d %d\n", width, height);
        std::fflush(stdout);
    } else if (auto* window = dynamic_cast<WindowBackend*>(&app.backend())) {
        window->Resize(width, height);
    } else {
        app.SetScreen(width, height, app.dpi());
    }
    const auto there = [&] { return app.screenWidth() == width && app.screenHeight() == height; };
    // A screen that already has the size returns without a frame being run.
    if (there() || RealFramesUntil(app, dt, there, kRealInputSeconds)) return {};
    return "the window did not become " + std::to_string(width) + "x" + std::to_string(height) + " (it is " +
           std::to_string(app.screenWidth()) + "x" + std::to_string(app.screenHeight()) + ")";
}

std::string ScreenSize(const App& app) {
    return std::to_string(app.screenWidth()) + "x" + std::to_string(app.screenHeight()) + " screen";
}

// A rectangle in canvas units from the top-left as screen pixels (y down), cut to the screen; a
// point covers the pixel it falls in.
PixelRect ScreenPixels(App& app, Rect canvas) {
    // Edges are rounded outwards, so a pixel partly covered is included. At scale 0.5 a span from
    // 3 to 7 units is 1.5 to 3.5 pixels and becomes pixels 1 to 4, three wide. A point at 100
    // gives 50 for both edges, and the minimum of 1 makes it one pixel. The result is empty when
    // nothing of it lies on the screen.
    const float scale = Scale(app);
    const int x0 = static_cast<int>(std::floor(canvas.x * scale)), y0 = static_cast<int>(std::floor(canvas.y * scale));
    const int x1 = static_cast<int>(std::ceil((canvas.x + canvas.width) * scale));
    const int y1 = static_cast<int>(std::ceil((canvas.y + canvas.height) * scale));
    return PixelRect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)}.Intersect(
        {0, 0, app.screenWidth(), app.screenHeight()});
}

std::string ExpectPixel(App& app, std::istream& words) {
    std::string xs, ys, hex, tolerance, extra;
    // Words that are missing stay empty and fail the tests below; one word too many lands in
    // `extra` and fails as well.
    words >> xs >> ys >> hex >> tolerance >> extra;
    float x = 0, y = 0;
    int most = 0;
    const bool colour =
        hex.size() == 7 && hex[0] == '#' && hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ParseFinite(xs, x) || !ParseFinite(ys, y) || !colour || !ParseInt(tolerance, most, 0, 255) || !extra.empty())
        return "expect-pixel needs X Y #RRGGBB TOLERANCE, X and Y finite, the tolerance from 0 to 255";
    const PixelRect pixel = ScreenPixels(app, {x, y, 0, 0});
    if (pixel.Empty()) return "expect-pixel " + xs + " " + ys + ": that point is outside the " + ScreenSize(app);
    const Color32 seen = app.Service<Display>().Capture()->GetPixel(pixel.x, pixel.y);
    // A difference equal to the tolerance still passes, so a tolerance of 0 asks for the exact
    // colour.
    if (Difference(seen, Color32::From(ColorFromHex(hex))) > most)
        return "the screen at " + xs + " " + ys + " (pixel " + std::to_string(pixel.x) + ", " +
               std::to_string(pixel.y) + " of the " + ScreenSize(app) + ") is " + Hex(seen) + ", expected " + hex +
               " within " + tolerance;
    return {};
}

std::string ExpectChanged(App& app, std::istream& words) {
    std::string file, n[4], extra;
    words >> file >> n[0] >> n[1] >> n[2] >> n[3] >> extra;
    float v[4] = {};
    bool numbers = true;
    // Once one number fails, the rest are not parsed and the flag stays false.
    for (int i = 0; i < 4; ++i) numbers = numbers && ParseFinite(n[i], v[i]);
    if (file.empty() || !numbers || v[2] <= 0 || v[3] <= 0 || !extra.empty())
        return "expect-changed needs FILE X Y WIDTH HEIGHT, the width and height above 0";
    std::shared_ptr<Texture> before;
    try {
        before = Texture::LoadFile(file);
    } catch (const std::exception&) {
        return "expect-changed: cannot read the screenshot " + file;
    }
    // Pixels are compared one to one, so a screenshot taken at another screen size cannot be used,
    // even if the script is the same.
    if (before->Width() != app.screenWidth() || before->Height() != app.screenHeight())
        return "expect-changed: " + file + " is " + std::to_string(before->Width()) + "x" +
               std::to_string(before->Height()) + ", not the " + ScreenSize(app);
    const PixelRect region = ScreenPixels(app, {v[0], v[1], v[2], v[3]});
    if (region.Empty()) return "expect-changed: that rectangle is outside the " + ScreenSize(app);
    const auto now = app.Service<Display>().Capture();
    int changed = 0;
    // A channel has to move by 33 or more for its pixel to count, so slight shifts in colour are
    // not taken for a change.
    for (int y = region.y; y < region.y + region.h; ++y)
        for (int x = region.x; x < region.x + region.w; ++x)
            changed += Difference(now->GetPixel(x, y), before->GetPixel(x, y)) > 32;
    const int all = region.w * region.h;
    // A tenth is tested in whole numbers: of 400 pixels 39 fail and 40 pass. For 8192x8192, the
    // largest size the resize step takes, the product is at most 671,088,640 and fits an int.
    if (changed * 10 < all)
        return "the screen has not changed since " + file + " in " + n[0] + " " + n[1] + " " + n[2] + " " + n[3] +
               ": " + std::to_string(changed) + " of its " + std::to_string(all) +
               " pixels differ, at least a tenth must";
    return {};
}

}  // namespace

ScriptRunner::Result ScriptRunner::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {false, 0, "cannot read script " + path};
    std::stringstream ss;
    ss << in.rdbuf();
    return Run(ss.str());
}

ScriptRunner::Result ScriptRunner::Run(const std::string& script) {
    std::istringstream in(script);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank lines and comments are counted too, so the number matches what an editor shows.
        ++number;
        // Scripts saved with Windows line ends keep a carriage return here, which would otherwise
        // become part of the text that expect-text compares.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string error;
        try {
            error = Step(line.substr(first));
        } catch (const std::exception& e) {
            // An exception from a frame, a capture or a file fails the step like any returned
            // message and keeps its line number.
            error = e.what();
        }
        if (!error.empty()) return {false, number, error};
        // When the game quits during a step that passed, the remaining lines are not played and
        // the run ends as if the script had ended there.
        if (app_.quitRequested()) break;
    }
    return {};
}

std::string ScriptRunner::Step(const std::string& line) {
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    auto& events = app_.Service<EventSystem>();
    auto find = [&](const std::string& path) -> SceneObject* { return app_.scene().Find(path); };
    // Tells a path that names nothing from an object that exists but is switched off, itself or
    // through a parent. `out` is set before either test.
    auto needActive = [&](const std::string& path, SceneObject*& out) -> std::string {
        out = find(path);
        if (!out) return NoObject(app_.scene(), path);
        if (!out->activeInHierarchy()) return path + " is not active";
        return {};
    };
    // Read anew for each step, since a resize may have come before.
    const Vec2 screen{static_cast<float>(app_.screenWidth()), static_cast<float>(app_.screenHeight())};

    if (cmd == "tap" || cmd == "drag") {
        std::string path;
        words >> path;
        SceneObject* o = nullptr;
        if (auto err = needActive(path, o); !err.empty()) return err;
        // A drag is one or more legs, each DX DY SECONDS from where the last one ended.
        struct Leg {
            Vec2 by;
            float seconds = 0;
        };
        std::vector<Leg> legs;
        if (cmd == "drag") {
            const std::string usage =
                "drag needs PATH DX DY SECONDS [DX DY SECONDS ...], each DX DY a finite number and each SECONDS "
                "from 0 to 86400";
            std::string a, b, c;
            while (words >> a) {
                Leg leg;
                words >> b >> c;
                if (!ParseFinite(a, leg.by.x) || !ParseFinite(b, leg.by.y) || !ParseSeconds(c, leg.seconds))
                    return usage;
                legs.push_back(leg);
                // Reading at the end of the line leaves a string as it was. In "drag P 1 2 3 4"
                // the second leg would otherwise take the 2 and 3 of the first and pass as
                // complete.
                a.clear(), b.clear(), c.clear();
            }
            if (legs.empty()) return usage;
        }
        // Laid out as the event system lays out before it handles a touch, so a list filled
        // since the last frame is aimed at where it will be.
        UiLayout::Run(app_.scene());
        Vec2 p;
        if (auto err = Aim(*o, path, screen, p); !err.empty()) return err;
        SceneObject* hit = events.Raycast(p);
        if (!hit) return "nothing to touch at " + At(p, app_.screenHeight()) + ", the visible centre of " + path;
        // Touching something inside the object is as good as touching the object, and an overlay
        // that hands taps on to it does not count as cover.
        if (!hit->IsChildOf(*o) && !Forwards(*hit, *o))
            return path + " is covered by " + hit->path() + " at " + At(p, app_.screenHeight());
        // The whole way is worked out and checked before the finger goes down, so a drag that
        // would leave the window fails without having pressed anything.
        std::vector<Vec2> way{p};
        for (const Leg& leg : legs) {
            const Vec2 from = way.back(), by = ScreenSpace::UnitsToPixels(*o, leg.by);
            // One point per frame, and at least one, so a leg of 0 seconds jumps to its end in a
            // single frame. Half a second at 1/60 s gives 30 points.
            const int steps = std::max(1, static_cast<int>(std::ceil(leg.seconds / dt_)));
            for (int i = 1; i <= steps; ++i) {
                // Measured from the start of the leg each time, so rounding does not add up and
                // the last point is exactly the leg's end.
                const Vec2 q = from + by * (static_cast<float>(i) / steps);
                if (!Rect{0, 0, screen.x, screen.y}.Contains(q))
                    return "drag " + path + " leaves the window at " + At(q, app_.screenHeight());
                way.push_back(q);
            }
        }
        if (realInput_) return TouchFromOutside(app_, dt_, path, way);
        events.PointerDown(way.front());
        Frames(1);
        // A tap has only the first point, so it goes straight from press to release, one frame
        // apart.
        for (std::size_t i = 1; i < way.size(); ++i) {
            events.PointerMove(way[i]);
            Frames(1);
        }
        events.PointerUp(way.back());
        Frames(1);
        return {};
    }
    if (cmd == "wait") {
        std::string a;
        words >> a;
        float seconds = 0;
        if (!ParseSeconds(a, seconds)) return "wait needs SECONDS from 0 to 86400";
        // The small amount taken off keeps rounding from adding a frame: a quotient of 6.00001
        // gives 6 frames, not 7. A real fraction still rounds up, so 30.6 gives 31, and a wait of
        // 0 runs none.
        Frames(static_cast<int>(std::ceil(seconds / dt_ - 1e-4f)));
        return {};
    }
    if (cmd == "resize") {
        std::string size;
        words >> size;
        const auto x = size.find('x');
        int width = 0, height = 0;
        // Split at the first x, and each half has to be a number to its end, so "540x960x2" is
        // refused.
        if (x == std::string::npos || !ParseInt(size.substr(0, x), width, 1, 8192) ||
            !ParseInt(size.substr(x + 1), height, 1, 8192))
            return "resize needs WIDTHxHEIGHT, each from 1 to 8192 pixels";
        return Resize(app_, dt_, realInput_, width, height);
    }
    if (cmd == "screenshot") {
        std::string file;
        words >> file;
        if (file.empty()) return "screenshot needs FILE";
        return Screenshot(file);
    }
    if (cmd == "expect") {
        std::string path, state;
        words >> path >> state;
        if (state != "active" && state != "inactive") return "expect needs PATH active|inactive";
        SceneObject* o = find(path);
        // An object that does not exist counts as inactive, so expecting "inactive" also passes
        // for one that was destroyed or never made. Expecting "active" fails with the names that
        // do exist.
        const bool active = o && o->activeInHierarchy();
        if (state == "active" && !o) return NoObject(app_.scene(), path);
        if (active != (state == "active"))
            return path + " is " + (active ? "active" : "inactive") + ", expected " + state;
        return {};
    }
    if (cmd == "expect-text") {
        std::string path;
        words >> path;
        std::string want;
        // The rest of the line is the text, with the spaces inside and after it kept; only those
        // before it go. With nothing there, the step expects an empty text.
        std::getline(words, want);
        if (auto s = want.find_first_not_of(' '); s != std::string::npos)
            want = want.substr(s);
        else
            want.clear();
        SceneObject* o = find(path);
        if (!o) return NoObject(app_.scene(), path);
        Text* t = o->GetComponent<Text>();
        // The object's own text goes first; only without one is a text looked for below it, so a
        // path may name a button and not its label.
        if (!t) t = o->GetComponentInChildren<Text>(true);
        if (!t) return path + " has no text";
        if (t->text != want) return path + " reads \"" + t->text + "\", expected \"" + want + "\"";
        return {};
    }
    // The command word is already read from the stream, so the helper starts at the first
    // argument.
    if (cmd == "expect-pixel") return ExpectPixel(app_, words);
    if (cmd == "expect-changed") return ExpectChanged(app_, words);
    if (cmd == "kill") {
        // Nothing is flushed or closed: what survives is what the game had already written.
        std::fflush(nullptr);
        ::raise(SIGKILL);
    }
    return "unknown step \"" + cmd + "\"";
}

}  // namespace engine
