#pragma once
#include <string>
#include <vector>

#include "records/JsonBase.h"

namespace Zel {

// One tuning value of "Table/global": `paraml` is the value of the key `stringID`, as text.
struct GlobalJsonObject : JsonBase {
    std::string paraml;

    static constexpr auto JsonFields() {
        return jsonmap::Fields(JsonBase::JsonFields(), jsonmap::Field{"paraml", &GlobalJsonObject::paraml});
    }
};

// Record shapes that no shipped table uses.
struct GradeData : JsonBase {};

struct GroupItem {
    std::vector<int> suitId;

    static constexpr auto JsonFields() { return jsonmap::Fields(jsonmap::Field{"suitId", &GroupItem::suitId}); }
};

}  // namespace Zel
