#include "engine/platform/ScriptRunner.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/DrawChecks.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Vec2 Centre(const SceneObject& o) {
    auto c = o.rect().worldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Whether a component on the covering object passes taps through to `target`.
bool Forwards(const SceneObject& cover, const SceneObject& target) {
    for (auto& c : cover.components())
        if (auto* f = dynamic_cast<const ClickForwarder*>(c.get());
            f && c->isActiveAndEnabled() && f->ForwardsClickTo(target))
            return true;
    return false;
}

bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
// Why a path names no object: the names that do exist where the path stopped, so a script's
// author can find the real path without reading the code.
std::string NoObject(const Scene& scene, const std::string& path) {
    std::vector<SceneObject*> level = scene.roots();
    std::string reached;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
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

const char* ScriptRunner::Help() {
    return "script steps (--script FILE, one per line; PATH is a slash path of object names from the scene root,\n"
           "  for example CanvasRoot/Canvas/HomePanel(Clone), the home screen once loading is done;\n"
           "  a segment #N is the N-th child counted from 0, as in\n"
           "  CanvasRoot/Canvas/DressPanel(Clone)/UI/BottomParent/BottomContent/#0/Viewport/Content/#1;\n"
           "  a step naming no object lists the names where its path stopped; lines starting with # are skipped):\n"
           "  tap PATH                     press and release on the object's centre\n"
           "  drag PATH DX DY SECONDS      press on the centre, move by DX, DY screen pixels (y up), release;\n"
           "                               more DX DY SECONDS legs go on from where the last ended\n"
           "  wait SECONDS                 run frames of 1/60 s\n"
           "  screenshot FILE              save the screen as PNG (with --check-drawing, fail on a\n"
           "                               missing picture or a cut text drawn on it)\n"
           "  expect PATH active|inactive  fail unless the object is (or is not) active\n"
           "  expect-text PATH TEXT        fail unless the object's text reads TEXT\n"
           "  kill                         end the process at once with SIGKILL, as a phone ends a game\n"
           "a failing step ends the run with exit code 1, naming the script line.\n"
           "headless screens are 1080x1920 at 440 dpi unless --size and --dpi say otherwise;\n"
           "the desktop window opens at 540x960 and can be resized.\n";
}

ScriptRunner::ScriptRunner(App& app, float frameSeconds) : app_(app), dt_(frameSeconds) {}
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::CheckScreenshots(std::unique_ptr<DrawChecks> checks) { checks_ = std::move(checks); }

std::string ScriptRunner::Screenshot(const std::string& file) {
    Display& display = app_.Service<Display>();
    if (checks_) checks_->Clear();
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

void ScriptRunner::Frames(int n) {
    for (int i = 0; i < n && !app_.quitRequested(); ++i) app_.Step(dt_);
}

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
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string error;
        try {
            error = Step(line.substr(first));
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!error.empty()) return {false, number, error};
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
    auto needActive = [&](const std::string& path, SceneObject*& out) -> std::string {
        out = find(path);
        if (!out) return NoObject(app_.scene(), path);
        if (!out->activeInHierarchy()) return path + " is not active";
        return {};
    };

    if (cmd == "tap" || cmd == "drag") {
        std::string path;
        words >> path;
        SceneObject* o = nullptr;
        if (auto err = needActive(path, o); !err.empty()) return err;
        // A drag is one or more legs, each DX DY SECONDS from where the last one ended.
        struct Leg {
            float dx = 0, dy = 0, seconds = 0;
        };
        std::vector<Leg> legs;
        if (cmd == "drag") {
            std::string a, b, c;
            while (words >> a) {
                Leg leg;
                words >> b >> c;
                if (!ParseFloat(a, leg.dx) || !ParseFloat(b, leg.dy) || !ParseFloat(c, leg.seconds) || leg.seconds < 0)
                    return "drag needs PATH DX DY SECONDS [DX DY SECONDS ...]";
                legs.push_back(leg);
                a.clear(), b.clear(), c.clear();
            }
            if (legs.empty()) return "drag needs PATH DX DY SECONDS [DX DY SECONDS ...]";
        }
        // Laid out as the event system lays out before it handles a touch, so a list filled
        // since the last frame is aimed at where it will be.
        UiLayout::Run(app_.scene());
        const Vec2 p = Centre(*o);
        SceneObject* hit = events.Raycast(p);
        if (!hit) return "nothing to touch at the centre of " + path;
        if (!hit->IsChildOf(*o) && !Forwards(*hit, *o)) return path + " is covered by " + hit->path();
        events.PointerDown(p);
        Frames(1);
        Vec2 at = p;
        for (const Leg& leg : legs) {
            const int steps = std::max(1, static_cast<int>(std::ceil(leg.seconds / dt_)));
            for (int i = 1; i <= steps; ++i) {
                events.PointerMove(at + Vec2{leg.dx, leg.dy} * (static_cast<float>(i) / steps));
                Frames(1);
            }
            at = at + Vec2{leg.dx, leg.dy};
        }
        events.PointerUp(at);
        Frames(1);
        return {};
    }
    if (cmd == "wait") {
        std::string a;
        words >> a;
        float seconds = 0;
        if (!ParseFloat(a, seconds) || seconds < 0) return "wait needs SECONDS";
        Frames(static_cast<int>(std::ceil(seconds / dt_ - 1e-4f)));
        return {};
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
        std::getline(words, want);
        if (auto s = want.find_first_not_of(' '); s != std::string::npos)
            want = want.substr(s);
        else
            want.clear();
        SceneObject* o = find(path);
        if (!o) return NoObject(app_.scene(), path);
        Text* t = o->GetComponent<Text>();
        if (!t) t = o->GetComponentInChildren<Text>(true);
        if (!t) return path + " has no text";
        if (t->text != want) return path + " reads \"" + t->text + "\", expected \"" + want + "\"";
        return {};
    }
    if (cmd == "kill") {
        // Nothing is flushed or closed: what survives is what the game had already written.
        std::fflush(nullptr);
        ::raise(SIGKILL);
    }
    return "unknown step \"" + cmd + "\"";
}

}  // namespace engine
