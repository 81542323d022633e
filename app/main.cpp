#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/StartScene.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "framework/GameLanuch.h"
#include "framework/TableText.h"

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
    std::printf("%s", app::Usage().c_str());
    return 0;
  }

  engine::AppConfig config;
  config.resourcesRoot = opt.resourcesDir.empty() ? VESTRO_RESOURCES_DIR : opt.resourcesDir;
  if (opt.width) config.width = *opt.width;
  if (opt.height) config.height = *opt.height;
  if (opt.dpi) config.dpi = *opt.dpi;
  if (opt.seed) config.seed = *opt.seed;

  engine::App app(config);
  Zel::SetTableRoot(config.resourcesRoot);
  Zel::GameLanuch::Register({});
  app.RegisterScene("Start", app::BuildStartScene);
  app.LoadSceneNow("Start");

  if (!opt.headless) {
    // The desktop window arrives with the drawing layer; until then the game runs headless.
    engine::Log::Warning("no window backend yet; running headless");
  }
  int code = opt.frames >= 0 ? app.Run(opt.frames) : app.RunRealTime();
  return code;
}
