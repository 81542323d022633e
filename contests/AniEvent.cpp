/*
 * Turns the names of animation events into calls that close and open panels through the shared
 * PanelController.
 */
#include "contests/AniEvent.h"

#include <stdexcept>
#include <string>

#include "framework/PanelController.h"

void AniEvent::Event() {
    Zel::PanelController& panels = Zel::PanelController::Instance();
    panels.Close("HomePanel");
    panels.Open("DressPanel");
    panels.Close("MatchPanel");
}

void AniEvent::CloseVSPanel() { Zel::PanelController::Instance().Close("VSPanel"); }

// The name must match exactly; an unknown one throws, so a misspelt event shows up at once instead
// of doing nothing.
void AniEvent::OnAnimationEvent(std::string_view function) {
    if (function == "Event")
        Event();
    else if (function == "CloseVSPanel")
        CloseVSPanel();
    else if (function == "PlayDressBGM")
        PlayDressBGM();
    else
        throw std::invalid_argument("AniEvent: no receiver \"" + std::string(function) + "\"");
}
