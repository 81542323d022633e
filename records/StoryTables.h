/*
 * Describes the story chapters and the choices offered inside them. The two row types are tied by
 * the chapter number, which StoryData holds in `flag` and PlotData in `FlagNumber`; both put the
 * JsonBase fields ahead of their own.
 */
#pragma once
#include <string>

#include "records/JsonBase.h"

// A chapter of "Table/story".
struct StoryData : Zel::JsonBase {
    int story_id = 0;
    int story_name = 0;
    std::string story_panel;
    int chapter_name = 0;
    std::string chapter_panel;
    int unlock_diamond = 0;  // 0: free
    // Separate from the row's inherited `ID`; do not use one in place of the other.
    int flag = 0;            // chapter id: selects the script and its handler
    bool isComingSoonOrNot = false;
    std::string chapter_number;

    static constexpr auto JsonFields() {
        using R = StoryData;
        // The quoted names are the keys in the table data. Renaming a member means changing the
        // pointer here while the string stays.
        return jsonmap::Fields(
            Zel::JsonBase::JsonFields(), jsonmap::Field{"story_id", &R::story_id},
            jsonmap::Field{"story_name", &R::story_name}, jsonmap::Field{"story_panel", &R::story_panel},
            jsonmap::Field{"chapter_name", &R::chapter_name}, jsonmap::Field{"chapter_panel", &R::chapter_panel},
            jsonmap::Field{"unlock_diamond", &R::unlock_diamond}, jsonmap::Field{"flag", &R::flag},
            jsonmap::Field{"isComingSoonOrNot", &R::isComingSoonOrNot},
            jsonmap::Field{"chapter_number", &R::chapter_number});
    }
};

// A strip choice of "Table/story_script".
struct PlotData : Zel::JsonBase {
    std::string Name_normal;
    // Compared with a chapter's `flag`: a choice with 3 here belongs to the chapter whose flag is
    // 3.
    int FlagNumber = 0;  // the chapter
    int ChangeType = 0;  // 0 outfit, 1 scene
    int ChooseImg = 0;
    bool isLocked = false;
    int UnlockDiamond = 0;

    static constexpr auto JsonFields() {
        using R = PlotData;
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"Name_normal", &R::Name_normal},
                               jsonmap::Field{"FlagNumber", &R::FlagNumber},
                               jsonmap::Field{"ChangeType", &R::ChangeType}, jsonmap::Field{"ChooseImg", &R::ChooseImg},
                               jsonmap::Field{"isLocked", &R::isLocked},
                               jsonmap::Field{"UnlockDiamond", &R::UnlockDiamond});
    }
};
