#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Settings.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/platform/AppBackends.h"
#include "engine/render/Display.h"
#include "engine/core/Log.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiComponents.h"
#include "framework/GameLanuch.h"
#include "framework/TableText.h"
#include "framework/WidgetComponents.h"
#include "game/GameTypes.h"

#ifndef VESTRO_RESOURCES_DIR
#define VESTRO_RESOURCES_DIR "resources"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "vestro: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
    return 2;
  }
  const app::Options& opt = parsed.options;
  if (opt.help) {
    std::printf("%s%s", app::Usage().c_str(), engine::ScriptRunner::Help());
    return 0;
  }

  engine::AppConfig config;
  config.resourcesRoot = opt.resourcesDir.empty() ? VESTRO_RESOURCES_DIR : opt.resourcesDir;
  if (opt.width) config.width = *opt.width;
  if (opt.height) config.height = *opt.height;
  if (opt.dpi) config.dpi = *opt.dpi;
  if (opt.seed) config.seed = *opt.seed;

  engine::RegisterUiComponents();
  Zel::RegisterWidgetComponents();
  RegisterGameTypes();
  engine::App app(config);
  Zel::SetTableRoot(config.resourcesRoot);
  app::StartServices(app, opt);
  app.RegisterScene("Start", app::BuildStartScene);
  app.LoadSceneNow("Start");
  app::ConnectLauncher(app);

  if (opt.headless) {
    app.SetBackend(std::make_unique<engine::HeadlessBackend>());
  } else {
    try {
      app.SetBackend(std::make_unique<engine::WindowBackend>(app));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "vestro: %s (try --headless)\n", e.what());
      return 1;
    }
  }

  int code = 0;
  if (!opt.script.empty()) {
    engine::ScriptRunner::Result result = engine::ScriptRunner(app).RunFile(opt.script);
    if (!result.ok) {
      std::fprintf(stderr, "vestro: %s line %d: %s\n", opt.script.c_str(), result.line, result.message.c_str());
      code = 1;
    }
    if (opt.frames > 0 && code == 0) app.Run(opt.frames);
  } else {
    code = opt.frames >= 0 ? app.Run(opt.frames) : app.RunRealTime();
  }
  if (!opt.screenshot.empty()) {
    try {
      app.Service<engine::Display>().Capture()->SavePNG(opt.screenshot);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "vestro: %s\n", e.what());
      code = code ? code : 1;
    }
  }
  if (!app.quitRequested()) app.Quit(code);
  return code;
}
