#pragma once
// The start scene: the launcher object "GameLanuch" with its child "Canvas", and "CanvasRoot" with
// the four layers in draw order.
namespace engine {
class App;
}

namespace app {

// Builds the start scene into the app's scene. The launcher component is added by type name
// ("GameLanuch") when the game has registered it.
void BuildStartScene(engine::App& app);

}  // namespace app
