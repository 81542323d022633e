#pragma once

#include "app/GameManagers.h"

namespace testsupport {

// Drops every process-long manager of the game, so the next app starts as a new install's first run.
inline void ForgetGameRun() { ForgetGameManagers(); }

}  // namespace testsupport
