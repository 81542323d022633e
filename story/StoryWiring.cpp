/*
 * Ties the story classes to the string names by which they are created, components in one registry
 * and panels in the other.
 */
#include "story/StoryWiring.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/PanelController.h"
#include "story/ChapterItem.h"
#include "story/ChapterSelectPanel.h"
#include "story/LockAnimation.h"
#include "story/StoryComponent.h"
#include "story/StoryLevelItem.h"
#include "story/StoryPanel.h"
#include "story/StorySelectPanel.h"
#include "story/UnLockPlotDressItemPanel.h"
#include "story/UnLockStoryOrChapterPanel.h"

namespace story {

// Has to run before a template or panel that uses one of these names is loaded.
void RegisterTypes() {
    engine::ComponentRegistry::Register<StoryLevelItem>("StoryLevelItem");
    engine::ComponentRegistry::Register<ChapterItem>("ChapterItem");
    engine::ComponentRegistry::Register<LockAnimation>("LockAnimation");
    engine::ComponentRegistry::Register<StoryComponent>("StoryComponent");
    // A panel's name here must equal the one it closes itself with, such as kPanel in
    // StorySelectPanel.cpp.
    Zel::PanelController::Register<StorySelectPanel>("StorySelectPanel");
    Zel::PanelController::Register<ChapterSelectPanel>("ChapterSelectPanel");
    Zel::PanelController::Register<UnLockStoryOrChapterPanel>("UnLockStoryOrChapterPanel");
    Zel::PanelController::Register<StoryPanel>("StoryPanel");
    Zel::PanelController::Register<UnLockPlotDressItemPanel>("UnLockPlotDressItemPanel");
}

}  // namespace story
