#pragma once

namespace Zel {

// The game's start sequence. The launcher creates the last registered implementation
// (see Tools::RegisterType) and calls InitGame once, on the first frame.
class IGame {
public:
    virtual ~IGame() = default;
    virtual void InitGame() = 0;
};

}  // namespace Zel
