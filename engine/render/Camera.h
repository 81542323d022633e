#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class App;
class Texture;

// The scene's one camera. World coordinates are screen pixels with y up, so points pass
// through unchanged (depth aside); a render goes through the display into a picture.
struct Camera {
    static Vec3 ScreenToWorld(Vec2 screen) { return {screen.x, screen.y, 0}; }
    static Vec2 WorldToScreen(Vec3 world) { return {world.x, world.y}; }
    // Renders the scene into an off-screen target of this size and reads it back.
    static std::unique_ptr<Texture> Render(App& app, int width, int height);
};

}  // namespace engine
