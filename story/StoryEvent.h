#pragma once
#include "records/EnumName.h"

// The story's keys of the event bus.
enum class StoryEvent {
    ChapterUnLockAni = 0,  // story id, chapter flag: the bought chapter's cell opens its lock
    PlotToDressBtn = 1,    // show (bool): the story player's next-dress button
    Chapter2Countine = 2,  // the story player resumes the script after a strip
};
ZEL_ENUM_NAMES(StoryEvent, "ChapterUnLockAni", "PlotToDressBtn", "Chapter2Countine")
