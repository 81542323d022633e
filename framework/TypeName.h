#pragma once
#include <string>
#include <typeinfo>

namespace Zel {

std::string DemangledName(const std::type_info& info);

// A readable name of a listener argument type, for the bus's messages.
template <class T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return DemangledName(typeid(T));
}

}  // namespace Zel
