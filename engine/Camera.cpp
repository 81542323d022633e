#include "engine/Camera.h"

#include "engine/App.h"
#include "engine/Display.h"
#include "engine/Texture.h"

namespace engine {

// Hands the request to the app's Display service; the caller owns the returned texture.
std::unique_ptr<Texture> Camera::Render(App& app, int width, int height) { return app.Service<Display>().CaptureInto(width, height); }

}  // namespace engine
