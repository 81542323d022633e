/*
 * Renders the scene by passing the requested size to the display's off-screen capture.
 */
#include "engine/render/Camera.h"

#include "engine/core/App.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace engine {

std::unique_ptr<Texture> Camera::Render(App& app, int width, int height) {
    return app.Service<Display>().CaptureInto(width, height);
}

}  // namespace engine
