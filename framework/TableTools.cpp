#include "framework/TableTools.h"

#include <iostream>

namespace Zel {

void LogTableError(std::string_view text) { std::cerr << text << '\n'; }

}  // namespace Zel
