// Writes the field declarations and fetch lines of a screen template's buttons and texts:
//   uicomponentgen [--resources DIR] Vestro/Prefabs/Home/HomePanel
#include <cstdio>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UiComponents.h"
#include "framework/UIComponentBase.h"
#include "framework/WidgetComponents.h"

// Loads one screen template, makes a live copy of it and prints the code text that a
// UIComponentBase added to the copy's root holds after its init call. The result goes to stdout
// and errors go to stderr, so the output can be redirected to a file. Bad arguments return 2, and
// a template that can't be loaded or instantiated returns 1.
int main(int argc, char** argv) {
    std::string resources = "resources";
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // As the last argument, "--resources" has no value to take and ends in the usage message.
        if (arg == "--resources" && i + 1 < argc)
            resources = argv[++i];
        else if (path.empty() && !arg.empty() && arg[0] != '-')
            path = arg;
        else {
            // Dropping a path already accepted makes the check below print the usage, also for a
            // second path or an unknown option.
            path.clear();
            break;
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: uicomponentgen [--resources DIR] TEMPLATE_PATH\n");
        return 2;
    }
    engine::RegisterUiComponents();
    Zel::RegisterWidgetComponents();
    engine::AppConfig config;
    config.resourcesRoot = resources;
    engine::App app(config);
    const engine::Template* tmpl = engine::Resources::Load<engine::Template>(path);
    engine::SceneObject* root = tmpl ? engine::Instantiate(*tmpl) : nullptr;
    if (!root) {
        std::fprintf(stderr, "uicomponentgen: no template %s under %s\n", path.c_str(), resources.c_str());
        return 1;
    }
    root->SetName(tmpl->name());  // the names the screen's code sees, without the copy's suffix
    auto& gen = root->AddComponent<Zel::UIComponentBase>();
    // Must run before the printing below, which reads both strings from this component.
    gen.Editor_InitComponent();
    std::printf("// Fields of %s\n%s\n// Fetched under its root\n%s", path.c_str(), gen.scriptContent.c_str(),
                gen.loadScriptContent.c_str());
    return 0;
}
