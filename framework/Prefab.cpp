/*
 * Reads templates from JSON files and builds scene objects from them. LoadPrefabResource parses a
 * file once and keeps the result for the run; InstantiatePrefab creates a root object and lets
 * Build walk the tree recursively, setting layout, children, components and active state. The
 * parsed tree is only read while copying, so one template serves any number of copies.
 */
#include "framework/Prefab.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Zel {

// Until the engine's own template resources are in, templates are read here from the same JSON
// form and copied with the registered component types at their defaults.
class Prefab {
public:
    std::string name;
    nlohmann::json tree;
};

namespace {

// A missing, non-array or too short value gives the fallback, and elements past the second are
// ignored. A string as an element makes get<float> throw.
engine::Vec2 ReadVec2(const nlohmann::json& j, engine::Vec2 fallback) {
    if (!j.is_array() || j.size() < 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

void Build(const nlohmann::json& node, engine::SceneObject& target) {
    engine::LayoutRect& r = target.rect();
    if (auto it = node.find("rect"); it != node.end() && it->is_object()) {
        const auto& rect = *it;
        // An absent key yields a null json, for which ReadVec2 returns the object's current value,
        // so a template need list only what differs from a new object.
        r.SetAnchors(ReadVec2(rect.value("anchorMin", nlohmann::json()), r.anchorMin()),
                     ReadVec2(rect.value("anchorMax", nlohmann::json()), r.anchorMax()));
        r.SetPivot(ReadVec2(rect.value("pivot", nlohmann::json()), r.pivot()));
        r.SetAnchoredPosition(ReadVec2(rect.value("pos", nlohmann::json()), r.anchoredPosition()));
        if (rect.contains("size")) r.SetSize(ReadVec2(rect["size"], r.size()));
        // The third number is optional: [2, 2] gives the scale (2, 2, 1). With fewer than two
        // numbers the scale stays as it was.
        if (auto s = rect.find("scale"); s != rect.end() && s->is_array() && s->size() >= 2)
            r.SetLocalScale(engine::Vec3{(*s)[0].get<float>(), (*s)[1].get<float>(), s->size() > 2 ? (*s)[2].get<float>() : 1.0f});
        // Unlike the fields above, a missing rotation is set to 0 and does not keep the current
        // value.
        r.SetRotation(rect.value("rotation", 0.0f));
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) {
            // Children are built in full before the parent's components are attached, so those
            // components find the subtree in place.
            engine::SceneObject& c = target.scene().Create(child.value("name", std::string("Object")), &target);
            Build(child, c);
        }
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& comp : *it) {
            // Only the type name is read. An unknown type is logged and skipped, and the rest of
            // the template is still built.
            const std::string type = comp.value("type", std::string());
            if (auto made = engine::ComponentRegistry::Create(type))
                target.AttachComponent(std::move(made));
            else
                engine::Log::Warning("template component type unknown: " + type);
        }
    // Comes last, so an inactive object already has its children and components when it is
    // switched off.
    if (!node.value("active", true)) target.SetActive(false);
}

}  // namespace

const Prefab* LoadPrefabResource(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Prefab>> loaded;
    engine::App* app = engine::App::TryCurrent();
    // Works before an app exists by falling back to "resources". The root is part of the cache
    // key, so the same path under another root is a separate entry.
    const std::string file = (app ? app->config().resourcesRoot : std::string("resources")) + "/" + path + ".json";
    auto found = loaded.find(file);
    // The stored pointer may be null: a file that was missing once is not tried again, and its
    // error is logged only the first time.
    if (found != loaded.end()) return found->second.get();
    std::unique_ptr<Prefab> prefab;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("template not found: " + path);
    } else {
        std::stringstream text;
        text << in.rdbuf();
        try {
            auto tree = nlohmann::json::parse(text.str());
            prefab = std::make_unique<Prefab>();
            // Without a "name" the last path segment is used: "ui/tips/Toast" gives "Toast". With
            // no slash, npos + 1 wraps to 0 and the whole path is taken. The name must be read
            // before tree is moved away.
            prefab->name = tree.value("name", path.substr(path.find_last_of('/') + 1));
            prefab->tree = std::move(tree);
        } catch (const std::exception& e) {
            engine::Log::Error("template " + path + " is malformed: " + e.what());
        }
    }
    return loaded.emplace(file, std::move(prefab)).first->second.get();
}

engine::SceneObject& InstantiatePrefab(const Prefab& prefab, engine::SceneObject* parent) {
    // Unlike loading, copying needs a running app, because the objects are created in its current
    // scene.
    engine::SceneObject& root = engine::App::Current().scene().Create(prefab.name + "(Clone)", parent);
    Build(prefab.tree, root);
    return root;
}

const std::string& PrefabName(const Prefab& prefab) { return prefab.name; }

}  // namespace Zel
