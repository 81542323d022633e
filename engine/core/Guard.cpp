#include "engine/core/Guard.h"

namespace engine {

void LogCallbackException(std::string_view where, std::string_view message) {
    std::string line(where);
    line += ": ";
    line += message;
    Log::Error(line);
}

}  // namespace engine
