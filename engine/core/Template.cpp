#include "engine/core/Template.h"

#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/ComponentLife.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 64;  // nesting of children and templates; deeper is taken for a loop

void Fail(const std::string& where, const std::string& why) { throw ResourceError(where + ": " + why); }

void CheckNumbers(const json& v, std::size_t minCount, std::size_t maxCount, const std::string& where) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
        Fail(where, "expected " + std::to_string(minCount) +
                        (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    for (auto& n : v)
        if (!n.is_number()) Fail(where, "expected numbers");
}

void CheckRect(const json& r, const std::string& where) {
    if (!r.is_object()) Fail(where, "rect must be an object");
    for (auto& [key, v] : r.items()) {
        std::string at = where + ".rect." + key;
        if (key == "anchorMin" || key == "anchorMax" || key == "pivot" || key == "pos" || key == "size")
            CheckNumbers(v, 2, 2, at);
        else if (key == "scale")
            CheckNumbers(v, 2, 3, at);
        else if (key == "rotation" || key == "z") {
            if (!v.is_number()) Fail(at, "expected a number");
        }
    }
}

void CheckNode(const json& node, const std::string& where, int depth, bool root) {
    if (depth > kMaxDepth) Fail(where, "nested too deeply");
    if (!node.is_object()) Fail(where, "expected an object");
    bool nested = node.contains("template");
    if (nested && !node["template"].is_string()) Fail(where, "\"template\" must be a path");
    if (node.contains("name") && !node["name"].is_string()) Fail(where, "\"name\" must be text");
    if (!root && !nested && !node.contains("name")) Fail(where, "a child needs a \"name\"");
    if (node.contains("active") && !node["active"].is_boolean()) Fail(where, "\"active\" must be true or false");
    if (node.contains("rect")) CheckRect(node["rect"], where);
    if (node.contains("components")) {
        const json& comps = node["components"];
        if (!comps.is_array()) Fail(where, "\"components\" must be a list");
        for (std::size_t i = 0; i < comps.size(); ++i) {
            std::string at = where + ".components[" + std::to_string(i) + "]";
            if (!comps[i].is_object()) Fail(at, "expected an object");
            if (!comps[i].contains("type") || !comps[i]["type"].is_string()) Fail(at, "needs a \"type\" name");
        }
    }
    if (node.contains("children")) {
        const json& kids = node["children"];
        if (!kids.is_array()) Fail(where, "\"children\" must be a list");
        for (std::size_t i = 0; i < kids.size(); ++i) {
            std::string childName = kids[i].is_object() && kids[i].contains("name") && kids[i]["name"].is_string()
                                        ? kids[i]["name"].get<std::string>()
                                        : "[" + std::to_string(i) + "]";
            CheckNode(kids[i], where + "/" + childName, depth + 1, false);
        }
    }
}

Vec2 V2(const json& v) { return {v[0].get<float>(), v[1].get<float>()}; }

void ReadRect(const json& r, LayoutRect& rect) {
    if (r.contains("anchorMin")) rect.SetAnchorMin(V2(r["anchorMin"]));
    if (r.contains("anchorMax")) rect.SetAnchorMax(V2(r["anchorMax"]));
    if (r.contains("pivot")) rect.SetPivot(V2(r["pivot"]));
    if (r.contains("pos")) rect.SetAnchoredPosition(V2(r["pos"]));
    if (r.contains("size")) rect.SetSizeDelta(V2(r["size"]));
    if (r.contains("scale")) {
        const json& s = r["scale"];
        rect.SetLocalScale(Vec3{s[0].get<float>(), s[1].get<float>(), s.size() > 2 ? s[2].get<float>() : 1.0f});
    }
    if (r.contains("rotation")) rect.SetRotation(r["rotation"].get<float>());
    if (r.contains("z")) {
        Vec3 p = rect.localPosition();
        p.z = r["z"].get<float>();
        rect.SetLocalPosition(p);
    }
}

std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// ---- Template ----

std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& path) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        // Parse again with exceptions on, only to get the parser's own account of where it failed.
        try {
            nlohmann::json again = nlohmann::json::parse(text);
        } catch (const std::exception& e) {
            throw ResourceError(std::string("not valid JSON: ") + e.what());
        }
        throw ResourceError("not valid JSON");
    }
    return FromJson(std::move(doc), path);
}

std::shared_ptr<Template> Template::FromJson(nlohmann::json doc, const std::string& path) {
    CheckNode(doc, BaseName(path), 0, true);
    auto t = std::make_shared<Template>();
    t->path_ = path;
    t->name_ = doc.contains("name") ? doc["name"].get<std::string>() : BaseName(path);
    t->doc_ = std::make_shared<const nlohmann::json>(std::move(doc));
    return t;
}

// ---- reader ----

Vec3 TemplateReader::ReadVec3(const json& value) {
    Vec3 v;
    if (value.is_array() && value.size() >= 2) {
        v.x = value[0].get<float>();
        v.y = value[1].get<float>();
        if (value.size() >= 3) v.z = value[2].get<float>();
    }
    return v;
}

bool TemplateReader::IsRef(const json& v) { return v.is_object() && v.contains("ref") && v["ref"].is_string(); }

bool TemplateReader::IsTemplate(const json& v) {
    return v.is_object() && v.contains("template") && v["template"].is_string();
}

struct TemplateBuilder {
    Scene& scene;
    TemplateReader reader;
    std::vector<Component*> deferred;
    std::vector<SceneObject*> bases;  // root of the template being built, innermost last
    std::vector<std::pair<SceneObject*, TemplateReader::Binding>> bindings;

    SceneObject* Build(const json& node, const std::shared_ptr<const json>& doc, SceneObject* parent,
                       const std::string& tmplPath, int depth);
    void BuildComponents(const json& node, SceneObject& obj, const std::string& tmplPath);

    static SceneObject* BuildCopy(Scene& scene, const json& node, const std::shared_ptr<const json>& doc,
                                  SceneObject* parent, const std::string& path, const std::string& rootName,
                                  const SceneObject* original);
    static SceneObject* CopyOf(const SceneObject& original, SceneObject* parent);
};

void TemplateReader::BindRef(const json& value, std::function<void(SceneObject*)> bind) {
    if (!IsRef(value)) {
        Log::Warning("template " + path_ + ": expected {\"ref\": path}, got " + value.dump());
        if (bind) bind(nullptr);
        return;
    }
    bindings_.push_back({value["ref"].get<std::string>(), std::move(bind)});
}

const Template* TemplateReader::LoadTemplate(const json& value) {
    if (!IsTemplate(value)) {
        Log::Warning("template " + path_ + ": expected {\"template\": path}, got " + value.dump());
        return nullptr;
    }
    return Resources::Load<Template>(value["template"].get<std::string>());
}

void TemplateBuilder::BuildComponents(const json& node, SceneObject& obj, const std::string& tmplPath) {
    if (!node.contains("components")) return;
    for (const json& settings : node["components"]) {
        std::string type = settings["type"].get<std::string>();
        auto made = ComponentRegistry::Create(type);
        if (!made) {
            Log::Error("template " + tmplPath + ": unknown component type \"" + type + "\" on " + obj.name());
            continue;
        }
        Component& c = obj.AttachComponent(std::move(made));
        // Bindings made while this component reads go to the innermost template's root.
        std::size_t before = reader.bindings_.size();
        reader.path_ = tmplPath;
        Guard("template " + tmplPath + ": " + type + " settings on " + obj.name(),
              [&] { c.ReadTemplate(settings, reader); });
        for (std::size_t i = before; i < reader.bindings_.size(); ++i)
            bindings.push_back({bases.back(), std::move(reader.bindings_[i])});
        reader.bindings_.resize(before);
    }
}

SceneObject* TemplateBuilder::Build(const json& node, const std::shared_ptr<const json>& doc, SceneObject* parent,
                                    const std::string& tmplPath, int depth) {
    if (depth > kMaxDepth) Fail(tmplPath, "templates nested too deeply (a template that contains itself?)");
    if (TemplateReader::IsTemplate(node)) {
        std::string inner = node["template"].get<std::string>();
        const Template* t = Resources::Load<Template>(inner);
        if (!t) Fail(tmplPath, "missing nested template " + inner);
        SceneObject* obj = Build(t->data(), t->document(), parent, t->path(), depth + 1);
        // The entry's own members override the nested template's root.
        if (node.contains("name")) obj->SetName(node["name"].get<std::string>());
        if (node.contains("active")) obj->SetActive(node["active"].get<bool>());
        if (node.contains("rect")) ReadRect(node["rect"], obj->rect());
        return obj;
    }
    std::string name = node.contains("name") ? node["name"].get<std::string>() : BaseName(tmplPath);
    SceneObject& obj = scene.Create(name, parent);
    obj.templateDoc_ = doc;
    obj.templateNode_ = &node;
    if (node.contains("active")) obj.SetActive(node["active"].get<bool>());
    if (node.contains("rect")) ReadRect(node["rect"], obj.rect());
    bool isBase = depth == 0 || bases.empty() || &node == &*doc;
    if (isBase) bases.push_back(&obj);
    BuildComponents(node, obj, tmplPath);
    if (node.contains("children"))
        for (const json& child : node["children"]) Build(child, doc, &obj, tmplPath, depth + 1);
    if (isBase) bases.pop_back();
    return &obj;
}

SceneObject* TemplateBuilder::BuildCopy(Scene& scene, const json& node, const std::shared_ptr<const json>& doc,
                                        SceneObject* parent, const std::string& path, const std::string& rootName,
                                        const SceneObject* original) {
    TemplateBuilder b{scene, {}, {}, {}, {}};
    b.reader.path_ = path;
    auto* previous = scene.deferredLife;
    scene.deferredLife = &b.deferred;
    SceneObject* root = nullptr;
    try {
        root = b.Build(node, doc, parent, path, 0);
    } catch (const std::exception& e) {
        scene.deferredLife = previous;
        Log::Error("Instantiate " + path + ": " + e.what());
        // What was built so far goes with the next sweep; none of its components has begun its life.
        for (SceneObject* o : parent ? parent->children() : scene.roots())
            if (o->templateDoc_ == doc && !o->destroyed() && o->templateNode_ == &node) scene.Destroy(*o);
        return nullptr;
    }
    scene.deferredLife = previous;
    root->SetName(rootName);
    if (original) {
        root->rect().CopyValues(original->rect());
        root->SetActive(original->activeSelf());
    }
    for (auto& entry : b.bindings) {
        SceneObject* base = entry.first;
        auto& binding = entry.second;
        SceneObject* target = binding.path.empty() ? base : base->Find(binding.path);
        if (!target)
            Log::Warning("template " + path + ": {\"ref\": \"" + binding.path + "\"} names no object under " +
                         base->name());
        if (binding.bind) Guard("template " + path + ": binding " + binding.path, [&] { binding.bind(target); });
    }
    std::vector<Ref<Component>> comps(b.deferred.begin(), b.deferred.end());
    for (auto& r : comps)
        if (auto* c = r.get()) ComponentLife::Created(*c);
    return root;
}

namespace {

SceneObject* CopyPlain(Scene& scene, const SceneObject& original, SceneObject* parent, const std::string& name) {
    SceneObject& obj = scene.Create(name, parent);
    obj.rect().CopyValues(original.rect());
    obj.SetActive(original.activeSelf());
    if (!original.components().empty())
        Log::Warning("Instantiate: components of " + original.path() + " are not copied (not made from a template)");
    for (auto* c : original.children()) CopyPlain(scene, *c, &obj, c->name());
    return &obj;
}

}  // namespace

SceneObject* Instantiate(const Template& tmpl, SceneObject* parent) {
    Scene& scene = parent ? parent->scene() : App::Current().scene();
    return TemplateBuilder::BuildCopy(scene, tmpl.data(), tmpl.document(), parent, tmpl.path(), tmpl.name() + "(Clone)",
                                      nullptr);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    return TemplateBuilder::CopyOf(original, parent);
}

SceneObject* TemplateBuilder::CopyOf(const SceneObject& original, SceneObject* parent) {
    Scene& scene = parent ? parent->scene() : original.scene();
    std::string name = original.name() + "(Clone)";
    if (original.templateNode_)
        return BuildCopy(scene, *original.templateNode_, original.templateDoc_, parent, "copy of " + original.path(),
                         name, &original);
    return CopyPlain(scene, original, parent, name);
}

}  // namespace engine
