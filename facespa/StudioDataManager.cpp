/*
 * Supplies the studio's time and resets the visit; Forget also drops a substituted clock.
 */
#include "facespa/StudioDataManager.h"

std::chrono::system_clock::time_point StudioDataManager::Now() const {
    return clock ? clock() : std::chrono::system_clock::now();
}

void StudioDataManager::Forget() {
    _StudioData = nullptr;
    playerIndex = 1;
    facespaScore = 0;
    clock = nullptr;
}
