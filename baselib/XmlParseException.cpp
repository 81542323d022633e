/*
 * Adds the place to the message: "Bad tag" with 3 and 7 becomes "Bad tag. At (3,7)".
 */
#include "baselib/XmlParseException.h"

namespace Vantor::Base::XML {

XmlParseException::XmlParseException(const std::string& message, int32_t line, int32_t column)
    : std::runtime_error(message + ". At (" + std::to_string(line) + "," + std::to_string(column) + ")"),
      Line(line),
      Column(column) {}

}  // namespace Vantor::Base::XML
