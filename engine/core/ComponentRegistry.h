#pragma once
// Component types by name, so templates can name them ({"type": "Image"}). Each lane registers its
// types once at start-up; registering a name again replaces the factory.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <typename T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::unique_ptr<Component>(new T()); });
    }
    static bool Has(const std::string& typeName);
    static std::unique_ptr<Component> Create(const std::string& typeName);  // null for an unknown name
    static std::vector<std::string> Names();                                // sorted
};

}  // namespace engine
