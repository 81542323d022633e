#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Zel {

// A development aid: writes the declarations of a template's buttons and texts and the lines that
// fetch them by path (C++ for our screens), and offers the fetch those lines call.
class UIComponentBase : public engine::Component {
public:
    enum class ComponentKind { Button = 0, Text = 1, Image = 2, Rect = 3 };

    std::string scriptContent;
    std::string rootName;
    std::string loadScriptContent;

    void Editor_InitComponent();
    void Editor_LoadComponentData();
    template <class T>
    T* Editor_GetComponent(engine::SceneObject* target) {
        T* found = target ? target->GetComponent<T>() : nullptr;
        if (!found) engine::Log::Error((target ? target->name() : std::string()) + "   获取组件错误!");
        return found;
    }

    static const char* KindName(ComponentKind kind);

private:
    std::string AppendField(ComponentKind kind, const std::string& name, engine::SceneObject& element,
                            const std::string& prefix);
    std::string PathFromRoot(engine::SceneObject& element, std::string name) const;
};

}  // namespace Zel
