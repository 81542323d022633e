#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "framework/PanelBase.h"
#include "framework/SingleTon.h"

namespace engine {
class SceneObject;
}

namespace Zel {

// One entry of the open queue: the panel's full class name and its open arguments.
struct PanelItem {
    std::string panel;
    PanelArgs para;
};

// Owns every open or kept panel, places each on its canvas layer, and opens queued panels one
// after another as each closes.
class PanelController : public SingleTon<PanelController> {
public:
    using Factory = std::function<std::unique_ptr<PanelBase>()>;

    PanelController() = default;

    // Panels are made by class through this registry, keyed by their full class names.
    template <class T>
    static void Register(const std::string& fullName) {
        static_assert(std::is_base_of_v<PanelBase, T>);
        Factories()[fullName] = [] { return std::unique_ptr<PanelBase>(new T()); };
        TypeNames()[std::type_index(typeid(T))] = fullName;
    }
    static bool IsRegistered(const std::string& fullName);
    // The full class name under which T was registered; throws when it was not.
    template <class T>
    static std::string NameOf() {
        auto it = TypeNames().find(std::type_index(typeid(T)));
        if (it == TypeNames().end())
            throw std::invalid_argument(std::string("panel class not registered: ") + typeid(T).name());
        return it->second;
    }

    std::map<std::string, engine::Ref<PanelBase>> panels;
    std::map<PanelOrder, engine::Ref<engine::SceneObject>> panelOrders;
    engine::Ref<engine::SceneObject> root;
    // Shared with the caller of OpenPanels, who may still change it.
    std::shared_ptr<std::vector<PanelItem>> openQueue;
    std::string queuedPanelName;

    // Finds "CanvasRoot" and its four layers, and starts listening for PanelClose.
    void Init();

    template <class T>
    PanelBase& Open(PanelArgs para = {}) {
        return Open(NameOf<T>(), std::move(para));
    }
    template <class T>
    PanelBase& Open1(PanelArgs para = {}) {
        return Open<T>(std::move(para));
    }
    // Reuses the registered panel of that class or makes it; throws when the class is unknown or
    // its template is missing (the new component then stays on the root unregistered).
    PanelBase& Open(const std::string& fullName, PanelArgs para = {});
    void Close(const std::string& name);
    void OpenPanels(std::shared_ptr<std::vector<PanelItem>> list);
    void OpenPanels(std::vector<PanelItem> list) {
        OpenPanels(std::make_shared<std::vector<PanelItem>>(std::move(list)));
    }
    void OnPanelClose(std::string name);
    void OpenQueueItem(const PanelItem& item);

    PanelBase* GetPanel(const std::string& name);        // the registered panel, or null
    engine::SceneObject* Layer(PanelOrder order) const;  // the layer object, or null

private:
    static std::map<std::string, Factory>& Factories();
    static std::map<std::type_index, std::string>& TypeNames();
    void Place(PanelBase& panel);
    engine::Routine LoadPanel(engine::Ref<PanelBase> panel, std::string name, PanelArgs para);

    engine::Connection panelClose_;
};

}  // namespace Zel
