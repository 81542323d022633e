#include "game/GameManager.h"

void GameManager::StopItemUnlockTimeCoroutine() {
    for (engine::RoutineHandle handle : LittleItem_Coroutine)
        if (handle) StopRoutine(handle);
}

void GameManager::Reset_Bet() {
    bet_CurrentCoin = 1000;
    bet_rate = 0;
    _isBet = false;
}
