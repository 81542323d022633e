#include "framework/MonoSingleton.h"

std::string MonoSingletonFullName(const std::type_info& type) {
    std::string name = Zel::DemangledName(type);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}
