/*
 * Loads the shared materials on demand and resets parts of the run's state.
 */
#include "game/GameManager.h"

#include "engine/ui/UiAssets.h"

std::shared_ptr<engine::Material> GameManager::MakeUpMat() {
    // A load that returns null is tried again on the next call.
    if (!makeUpMat) makeUpMat = engine::UiAssets::LoadMaterial("Vestro/Mats/MakeUpMask");
    return makeUpMat;
}

std::shared_ptr<engine::Material> GameManager::UIGrayMat() {
    if (!uiGrayMat) uiGrayMat = engine::UiAssets::LoadMaterial("Vestro/Mats/UIGray");
    return uiGrayMat;
}

void GameManager::StopItemUnlockTimeCoroutine() {
    // Empty handles are skipped, so the list may contain them.
    for (engine::RoutineHandle handle : LittleItem_Coroutine)
        if (handle) StopRoutine(handle);
}

void GameManager::Reset_Bet() {
    bet_CurrentCoin = 1000;
    bet_rate = 0;
    _isBet = false;
}
