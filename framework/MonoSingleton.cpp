/*
 * Turns a demangled C++ type name into dotted form: "Zel::SoundManager" becomes
 * "Zel.SoundManager".
 */
#include "framework/MonoSingleton.h"

std::string MonoSingletonFullName(const std::type_info& type) {
    const std::string name = Zel::DemangledName(type);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            // Steps over the pair's second colon.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}
