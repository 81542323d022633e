/*
 * Keeps one process-wide map from type name to factory, which registration fills and creation by
 * name reads.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {
// Built on first call, so registration can run during static initialisation of another source
// file.
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) != 0; }

// Runs the factory on every call, so each call asks it for a new component.
std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Factories()) out.push_back(name);
    return out;
}

}  // namespace engine
