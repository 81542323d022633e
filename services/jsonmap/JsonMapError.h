#pragma once
#include <stdexcept>

namespace jsonmap {

// Anything that stops a JSON text from becoming a record: bad JSON, a member of the wrong
// type (the message names the field), a duplicate dictionary key (the message names the key).
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace jsonmap
