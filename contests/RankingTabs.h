#pragma once
#include <functional>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {
class Toggle;
}

namespace rankingparts {

// Two tab toggles that act as one group: the one turned on turns the other off (its handler
// hears the off and does nothing), and the tab that is on stays on when tapped again.
void PairTabs(engine::Toggle& first, std::function<void(bool)> onFirst, engine::Toggle& second,
              std::function<void(bool)> onSecond, std::vector<engine::Connection>& keep);

}  // namespace rankingparts
