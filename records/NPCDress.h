#pragma once
#include <vector>

#include "records/JsonBase.h"

// An opponent outfit of "Table/NPC_dress".
struct NPCDress : Zel::JsonBase {
    int Scene = 0;          // theme id
    std::vector<int> part;  // categories, each dressed with one item
    bool wheterBestOrNot = false;

    static constexpr auto JsonFields() {
        return jsonmap::Fields(Zel::JsonBase::JsonFields(), jsonmap::Field{"Scene", &NPCDress::Scene},
                               jsonmap::Field{"part", &NPCDress::part},
                               jsonmap::Field{"wheterBestOrNot", &NPCDress::wheterBestOrNot});
    }
};
