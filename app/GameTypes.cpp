#include "app/GameTypes.h"

#include "contests/ContestsWiring.h"
#include "dressup/DressUpWiring.h"
#include "facespa/FaceSpaWiring.h"
#include "framework/FrameworkWiring.h"
#include "game/GameWiring.h"
#include "home/HomeWiring.h"
#include "story/StoryWiring.h"

// Each folder registers what it owns; the app only knows the folders.
void RegisterGameTypes() {
    framework::RegisterTypes();
    game::RegisterTypes();
    dressup::RegisterTypes();
    contests::RegisterTypes();
    home::RegisterTypes();
    facespa::RegisterTypes();
    story::RegisterTypes();
}
