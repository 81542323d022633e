#pragma once
#include <cstdint>
#include <optional>

union SDL_Event;

namespace engine {

// What the app takes from SDL: the one pointer (first touch or left mouse button) and
// the window's life.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Quit, FocusLost, FocusGained, Resized };
    Type type = Type::PointerMove;
    float x = 0, y = 0;         // pointer position in output pixels
    int width = 0, height = 0;  // new output size, for Resized
};

// Translates SDL events; keeps which finger is the pointer, so later touches are ignored
// (multi-touch off) and a touch's synthesized mouse events do not double it.
class SdlInput {
public:
    // outputWidth/Height: drawable pixels; windowWidth/Height: SDL window coordinates.
    std::optional<InputEvent> Translate(const SDL_Event& e, int outputWidth, int outputHeight, int windowWidth,
                                        int windowHeight);
    bool PointerHeld() const { return mouseHeld_ || finger_.has_value(); }

private:
    bool mouseHeld_ = false;
    std::optional<std::int64_t> finger_;
};

}  // namespace engine
