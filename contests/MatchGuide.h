#pragma once

// The tutorial's two hooks at the matching screen. The tutorial's controller answers them; until
// it is part of the game these carry the same rules, so the first contest is always the same.
namespace MatchGuide {

// While the tutorial runs, the first contest is country 0 with theme 102.
void GUide_SetCountryAndTheme();
// While the tutorial runs, the overlay points at the start button.
void Guide_MatchButton();

}  // namespace MatchGuide
