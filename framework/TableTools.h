#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/SingleTon.h"
#include "framework/TypeName.h"
#include "services/jsonmap/OrderedDict.h"

namespace Zel {

void LogTableError(std::string_view text);

class TableTools : public SingleTon<TableTools> {
public:
    // The row under `key`; a missing key is logged and answered with the first row in table
    // order, or with nothing when the table is empty.
    template <class K, class T, class Q>
    T* getDataByID(const Q& key, jsonmap::OrderedDict<K, T>& dict) {
        if (T* row = dict.Find(key)) return row;
        LogTableError("Did not find the value of key is " + DemangledName(typeid(T)));
        return dict.empty() ? nullptr : &dict.begin()->second;
    }
};

}  // namespace Zel
