#pragma once
// Templates: JSON trees of scene objects, loaded by path (Resources::Load<Template>) and copied into
// the scene by Instantiate. The form:
//   {"name": "Tip", "active": true,
//    "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//             "pos": [0, 0], "size": [600, 120], "scale": [1, 1, 1], "rotation": 0},
//    "components": [{"type": "Image", "sprite": "Vestro/UI/tip_bg"},
//                   {"type": "SomeGameComponent", "target": {"ref": "Text"},
//                    "cellTemplate": {"template": "Vestro/Prefabs/Cells/Cell"}}],
//    "children": [{"name": "Text"}, {"template": "Vestro/Prefabs/Other", "name": "Other"}]}
// A child given as {"template": path} is a copy of that template; its other members ("name",
// "active", "rect") override the template's root.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Template {
public:
    // Parses and checks a template; throws ResourceError naming what is wrong.
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& path);
    static std::shared_ptr<Template> FromJson(nlohmann::json json, const std::string& path);

    const std::string& name() const { return name_; }     // the root object's name
    const std::string& path() const { return path_; }     // the resource path it came from
    const nlohmann::json& data() const { return *doc_; }  // the whole tree
    std::shared_ptr<const nlohmann::json> document() const { return doc_; }

private:
    std::string name_, path_;
    std::shared_ptr<const nlohmann::json> doc_;
};

// Handed to Component::ReadTemplate while a copy is built.
class TemplateReader {
public:
    const std::string& templatePath() const { return path_; }

    static bool IsRef(const nlohmann::json& value);       // {"ref": "a/b"}
    static bool IsTemplate(const nlohmann::json& value);  // {"template": "path"}
    // A point written [x, y] or [x, y, z] (z 0 when left out); anything else reads as zero.
    static Vec3 ReadVec3(const nlohmann::json& value);

    // Calls `bind` with the object that {"ref": path} names in this copy (path from the copy's root;
    // "" names the root) once the whole copy is built, before any OnCreate. A missing object gives
    // null and a warning.
    void BindRef(const nlohmann::json& value, std::function<void(SceneObject*)> bind);
    // Binds `slot` to that object (T = SceneObject) or to its component of type T.
    template <typename T>
    void BindRef(const nlohmann::json& value, Ref<T>& slot) {
        BindRef(value, [&slot](SceneObject* o) {
            if constexpr (std::is_same_v<T, SceneObject>)
                slot = Ref<T>(o);
            else
                slot = Ref<T>(o ? o->GetComponent<T>() : nullptr);
        });
    }
    // The template that {"template": path} names, or null (logged).
    const Template* LoadTemplate(const nlohmann::json& value);

private:
    friend struct TemplateBuilder;
    struct Binding {
        std::string path;
        std::function<void(SceneObject*)> bind;
    };
    std::string path_;
    std::vector<Binding> bindings_;
};

// A copy of `tmpl` under `parent` (null: top level), its root named "<name>(Clone)", every
// component created and read, references bound, then OnCreate and OnEnable run, all before this
// returns. Returns null (logged) when the template cannot be built.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
// A copy of a scene object made from a template: rebuilt from the template part it came from, with
// the original's name (plus "(Clone)"), active flag and rect. A code-made object is copied as
// names, rects and active flags only, without its components (logged).
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine
