#pragma once
#include <string>

#include "services/jsonmap/JsonMap.h"

namespace Zel {

// Every table row: keyed by `ID` in number-keyed tables, by `stringID` in text-keyed ones.
struct JsonBase {
    int ID = 0;
    std::string stringID;

    static constexpr auto JsonFields() {
        return jsonmap::Fields(jsonmap::Field{"ID", &JsonBase::ID}, jsonmap::Field{"stringID", &JsonBase::stringID});
    }
};

}  // namespace Zel
