#include "app/GameManagers.h"

#include "dressup/DressUpWiring.h"
#include "facespa/FaceSpaWiring.h"
#include "framework/FrameworkWiring.h"
#include "game/GameWiring.h"
#include "home/HomeWiring.h"

// The screens' managers go first, then what they stand on, so nothing forgotten is asked for
// again by a manager still to go.
void ForgetGameManagers() {
    facespa::ForgetManagers();
    home::ForgetManagers();
    dressup::ForgetManagers();
    game::ForgetManagers();
    framework::ForgetManagers();
}
