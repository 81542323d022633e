#pragma once
#include <string>
#include <vector>

#include "records/JsonBase.h"

// An audience comment of "Table/Comment".
struct DialogData : Zel::JsonBase {
    std::string text;
    std::vector<int> emoji;  // sprite ids of the picture group "Emjoi"
    int emoji_effect = 0;    // 0: none
    int great_times = 0;

    static constexpr auto JsonFields() {
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"text", &DialogData::text},
                               jsonmap::Field{"emoji", &DialogData::emoji},
                               jsonmap::Field{"emoji_effect", &DialogData::emoji_effect},
                               jsonmap::Field{"great_times", &DialogData::great_times});
    }
};
