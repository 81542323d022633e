#pragma once

// Drops every process-long manager of the game, so the next app in the same process starts as a
// new install's first run would. Tests and benchmarks that build one app after another call it.
void ForgetGameManagers();
