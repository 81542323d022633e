/*
 * Replaces the owned loader; its Init routine starts only when both it and a launcher exist.
 */
#include "framework/LoaderManager.h"

#include "framework/GameLanuch.h"

namespace Zel {

void LoaderManager::Init(std::unique_ptr<ILoader> newLoader) {
    loader = std::move(newLoader);
    if (!loader) return;
    if (GameLanuch* launcher = GameLanuch::_instance.get()) launcher->StartRoutine(loader->Init());
}

}  // namespace Zel
