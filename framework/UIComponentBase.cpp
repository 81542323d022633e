/*
 * Walks the active part of an object's subtree and builds two pieces of C++ source: member
 * declarations in scriptContent and the matching fetch statements in loadScriptContent.
 * Editor_InitComponent collects the objects first, then has AppendField produce both lines for
 * each button or text found, with PathFromRoot supplying the lookup path. rootName has to be set
 * before those steps, because prefixes and paths are both cut off at it.
 */
#include "framework/UIComponentBase.h"

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Zel {

const char* UIComponentBase::KindName(ComponentKind kind) {
    switch (kind) {
        case ComponentKind::Button: return "engine::Button";
        case ComponentKind::Text: return "engine::Text";
        case ComponentKind::Image: return "engine::Image";
        case ComponentKind::Rect: return "engine::LayoutRect";
    }
    return "";
}

void UIComponentBase::Editor_InitComponent() {
    std::vector<engine::SceneObject*> elements;
    std::function<void(engine::SceneObject&)> collect = [&](engine::SceneObject& o) {
        // Returning here leaves out the whole subtree of an inactive object, its active children
        // included.
        if (!o.activeSelf()) return;
        elements.push_back(&o);
        for (engine::SceneObject* c : o.children()) collect(*c);
    };
    collect(object());
    scriptContent.clear();
    loadScriptContent.clear();
    rootName = object().name();
    for (engine::SceneObject* element : elements) {
        if (element->name() == rootName) continue;
        if (element->GetComponent<engine::Button>())
            scriptContent += AppendField(ComponentKind::Button, element->name(), *element, "Btn");
        if (element->GetComponent<engine::Text>() && element->parent()) {
            const std::string parentName = element->parent()->name();
            // A text Label inside Panel becomes Txt_Panel_Label, while one directly under the root
            // becomes Txt_Label.
            const std::string prefix = parentName == rootName ? "Txt" : "Txt_" + parentName;
            scriptContent += AppendField(ComponentKind::Text, element->name(), *element, prefix);
        }
    }
}

void UIComponentBase::Editor_LoadComponentData() { engine::Log::Info("load  data...."); }

std::string UIComponentBase::AppendField(ComponentKind kind, const std::string& name, engine::SceneObject& element,
                                         const std::string& prefix) {
    const std::string field = prefix.empty() ? name : prefix + "_" + name;
    // The fetch line is appended here as a side effect; the declaration goes back to the caller to
    // append.
    loadScriptContent += field + " = Editor_GetComponent<" + KindName(kind) + ">(object().Find(\"" +
                         PathFromRoot(element, name) + "\"));\n";
    return std::string("engine::Ref<") + KindName(kind) + "> " + field + ";\n";
}

std::string UIComponentBase::PathFromRoot(engine::SceneObject& element, std::string name) const {
    for (engine::SceneObject* o = &element; o->parent() && o->parent()->name() != rootName; o = o->parent())
        name = o->parent()->name() + "/" + name;
    return name;
}

}  // namespace Zel
