/*
 * Turns SDL's mouse, touch and window events into the app's own input events, with at most one
 * pointer down at a time. A press claims the pointer for the mouse or for one finger, and until
 * its release presses from the other source are dropped. The two held states carry over between
 * calls, so events must be passed in the order they came. An event the app has no use for gives
 * nullopt.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/ui/ScreenSpace.h"

namespace engine {

// Mouse positions and window sizes arrive in window coordinates and need the scale; finger
// positions arrive as fractions of the window, so 0.5 across an output 1080 wide is x 540.
std::optional<InputEvent> SdlInput::Translate(const SDL_Event& e, int outW, int outH, int winW, int winH) {
    const Vec2 perPoint = ScreenSpace::PixelsPerPoint({static_cast<float>(winW), static_cast<float>(winH)},
                                                      {static_cast<float>(outW), static_cast<float>(outH)});
    const float sx = perPoint.x, sy = perPoint.y;
    auto pointer = [](InputEvent::Type t, float x, float y) { return InputEvent{t, x, y, 0, 0}; };
    switch (e.type) {
        case SDL_QUIT: return InputEvent{InputEvent::Type::Quit};
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{InputEvent::Type::FocusLost};
                case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{InputEvent::Type::FocusGained};
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return InputEvent{InputEvent::Type::Resized, 0, 0, static_cast<int>(e.window.data1 * sx),
                                      static_cast<int>(e.window.data2 * sy)};
                case SDL_WINDOWEVENT_CLOSE: return InputEvent{InputEvent::Type::Quit};
                default: return std::nullopt;
            }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_)
                return std::nullopt;
            mouseHeld_ = true;
            return pointer(InputEvent::Type::PointerDown, e.button.x * sx, e.button.y * sy);
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press was taken, so a click ignored during a touch
            // leaves no stray PointerUp.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
                return std::nullopt;
            mouseHeld_ = false;
            return pointer(InputEvent::Type::PointerUp, e.button.x * sx, e.button.y * sy);
        case SDL_MOUSEMOTION:
            // Moves pass with no button held too, so PointerMove does not imply a press.
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) return std::nullopt;
            return pointer(InputEvent::Type::PointerMove, e.motion.x * sx, e.motion.y * sy);
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ || mouseHeld_) return std::nullopt;
            finger_ = e.tfinger.fingerId;
            return pointer(InputEvent::Type::PointerDown, e.tfinger.x * outW, e.tfinger.y * outH);
        case SDL_FINGERMOTION:
            if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
            return pointer(InputEvent::Type::PointerMove, e.tfinger.x * outW, e.tfinger.y * outH);
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
            // Another finger still resting on the glass does not take over; its moves stay ignored
            // until a new touch begins.
            finger_.reset();
            return pointer(InputEvent::Type::PointerUp, e.tfinger.x * outW, e.tfinger.y * outH);
        default: return std::nullopt;
    }
}

}  // namespace engine
