#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Vantor::Base::XML {

// Raised by the library's XML reading where the text is malformed; its message names the place.
class XmlParseException : public std::runtime_error {
public:
    XmlParseException(const std::string& message, int32_t line, int32_t column);

    int32_t Line;
    int32_t Column;
};

}  // namespace Vantor::Base::XML
