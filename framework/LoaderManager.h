#pragma once
#include <memory>

#include "framework/ILoader.h"
#include "framework/SingleTon.h"

namespace Zel {

// Holds the loader in use; the game's start sequence installs it before the first screen opens.
class LoaderManager : public SingleTon<LoaderManager> {
public:
    std::unique_ptr<ILoader> loader;

    // Keeps the loader and starts its Init routine on the launcher.
    void Init(std::unique_ptr<ILoader> newLoader);
};

}  // namespace Zel
