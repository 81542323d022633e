/*
 * Plays an app with random taps and drags and watches for faults. Each round of Run picks a move,
 * describes it to onMove, feeds it to the event system while stepping frames, and then looks at
 * the count of caught exceptions and at a hash of the screen. Time is counted in frames stepped,
 * not by the clock, so the limits given to Run are seconds of play. Run keeps its state in locals
 * and starts again from the seed on each call.
 */
#include "engine/platform/Monkey.h"

#include <cmath>
#include <exception>
#include <random>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/CaughtExceptions.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FingerReach.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

namespace {

// Folds every byte of the captured picture into one number, so two moments can be compared without
// keeping a picture. A single changed byte counts as a change.
std::uint64_t ScreenHash(App& app) {
    auto picture = app.Service<Display>().Capture();
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(picture->Data());
    const std::size_t size = static_cast<std::size_t>(picture->Width()) * picture->Height() * sizeof(Color32);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Buttons a finger reaches: active, interactable, and not covered by anything above them but an
// overlay that hands the tap on to them.
std::vector<SceneObject*> ReachableButtons(App& app) {
    std::vector<SceneObject*> out;
    auto& events = app.Service<EventSystem>();
    for (Button* b : app.scene().FindComponents<Button>()) {
        if (!b->IsInteractable()) continue;
        SceneObject& o = b->object();
        SceneObject* hit = events.Raycast(Centre(o));
        if (!hit) continue;
        // A hit inside the button, such as on its label, is enough. Otherwise the object hit and
        // then each of its parents is asked in turn, because the component that hands taps on may
        // sit above the part that was hit.
        bool reached = hit->IsChildOf(o);
        for (SceneObject* cover = hit; !reached && cover; cover = cover->parent()) reached = Forwards(*cover, o);
        if (reached) out.push_back(&o);
    }
    return out;
}

}  // namespace

Monkey::Result Monkey::Run(double seconds, double lockSeconds) {
    Result result;
    std::mt19937 random(seed_);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto& events = app_.Service<EventSystem>();
    const float width = static_cast<float>(app_.screenWidth()), height = static_cast<float>(app_.screenHeight());

    double played = 0, lastChange = 0;
    auto frames = [&](int n) {
        for (int i = 0; i < n && !app_.quitRequested(); ++i) {
            app_.Step(dt_);
            played += dt_;
        }
    };
    // Callback exceptions are counted from here, so those caught before the run are not held
    // against it.
    const std::size_t caughtBefore = CaughtCallbackExceptions().count;
    try {
        std::uint64_t screen = ScreenHash(app_);
        while (played < seconds) {
            if (app_.quitRequested()) {
                result.message = "the game quit";
                break;
            }
            // Drawn for each move, even when a button's centre then replaces it.
            Vec2 from{uniform(0, width), uniform(0, height)};
            Vec2 by{0, 0};
            std::string move;
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            if (kind < 5) {
                // Most moves are on buttons: a random point rarely hits one on a sparse screen.
                auto buttons = ReachableButtons(app_);
                if (!buttons.empty()) {
                    SceneObject* b = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)];
                    from = Centre(*b);
                    move = "tap " + b->path();
                }
            }
            // Of the ten kinds, 0 to 4 tap a button, 5 to 7 tap the random point and 8 and 9 drag
            // from it. When no button can be reached, 0 to 4 become taps at the random point too.
            if (move.empty() && kind >= 8) {
                by = {uniform(-width / 2, width / 2), uniform(-height / 2, height / 2)};
                move = "drag";
            }
            if (move.empty()) move = "tap";
            move += " at " + std::to_string(static_cast<int>(from.x)) + "," + std::to_string(static_cast<int>(from.y));
            if (onMove) onMove(move);

            events.PointerDown(from);
            frames(1);
            if (by.x != 0 || by.y != 0) {
                const int steps = std::uniform_int_distribution<int>(2, 20)(random);
                for (int i = 1; i <= steps; ++i) {
                    events.PointerMove(from + by * (static_cast<float>(i) / steps));
                    frames(1);
                }
            }
            events.PointerUp(from + by);
            frames(std::uniform_int_distribution<int>(6, 60)(random));
            ++result.moves;

            // The engine logs a listener's or component's exception and plays on; for the monkey
            // it is a fault all the same.
            if (const CallbackExceptions caught = CaughtCallbackExceptions(); caught.count != caughtBefore) {
                result.ok = false;
                result.message = "an exception in a callback after " + move + ": " + caught.last;
                break;
            }
            const std::uint64_t now = ScreenHash(app_);
            // The time is that of the end of the move, since the screen is compared once per move.
            // With a limit of 60 s and the last change seen at 12 s, the run fails after the first
            // move that ends at 72 s or later.
            if (now != screen) lastChange = played;
            screen = now;
            if (played - lastChange >= lockSeconds) {
                result.ok = false;
                result.message = "soft lock: nothing on screen changed for " +
                                 std::to_string(static_cast<int>(lockSeconds)) + " s of play, last move " + move;
                break;
            }
        }
    } catch (const std::exception& e) {
        result.ok = false;
        result.message = std::string("an exception reached the frame loop: ") + e.what();
    }
    result.playedSeconds = played;
    return result;
}

}  // namespace engine
