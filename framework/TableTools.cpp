/*
 * Sends table lookup errors to the log at error level.
 */
#include "framework/TableTools.h"

#include "engine/core/Log.h"

namespace Zel {

void LogTableError(std::string_view text) { engine::Log::Error(text); }

}  // namespace Zel
