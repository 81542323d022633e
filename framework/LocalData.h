#pragma once

namespace Zel {

// Base of records kept in binary record files: the id joins the record's file name. A derived
// record lists its own fields after calling this one's SaveFields.
struct LocalData {
    int SaveNameID = 0;

    template <class V>
    void SaveFields(V& v) {
        v("SaveNameID", SaveNameID);
    }
};

}  // namespace Zel
