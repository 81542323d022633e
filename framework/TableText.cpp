/*
 * Picks where table text comes from at each read: a set source first, then the running app's
 * resources unless a root was set, then a Resources object of its own on the root.
 */
#include "framework/TableText.h"

#include <memory>

#include "engine/core/App.h"
#include "engine/core/Resources.h"

namespace Zel {

namespace {
struct TextPlace {
    std::string root = "resources";
    bool rootSet = false;
    std::unique_ptr<engine::Resources> own;  // for a set root, and for tools that run no app
    TableTextSource source;
};
TextPlace& Place() {
    static TextPlace place;
    return place;
}
}  // namespace

void SetTableRoot(std::string root) {
    TextPlace& place = Place();
    place.root = std::move(root);
    place.rootSet = true;
    // Built for the former root; the next read that needs one makes it anew.
    place.own.reset();
}
const std::string& TableRoot() { return Place().root; }
void SetTableTextSource(TableTextSource source) { Place().source = std::move(source); }

std::optional<std::string> ReadTableText(std::string_view path) {
    TextPlace& place = Place();
    if (place.source) return place.source(path);
    engine::Resources* resources = nullptr;
    // Once a root has been set, the app's resources are passed over even while an app runs.
    if (!place.rootSet)
        if (engine::App* app = engine::App::TryCurrent()) resources = &app->resources();
    if (!resources) {
        if (!place.own) place.own = std::make_unique<engine::Resources>(place.root);
        resources = place.own.get();
    }
    const engine::TextAsset* asset = resources->Get<engine::TextAsset>(std::string(path));
    if (!asset) return std::nullopt;
    return asset->text;
}

}  // namespace Zel
