#pragma once
#include "baselib/SingletonBase.h"
#include "facespa/FaceSpaTables.h"

// The studio customer of the current face-spa visit, as the dress-up screen and the doll read it.
class StudioDataManager : public SingletonBase<StudioDataManager> {
public:
    StudioData* _StudioData = nullptr;  // a row of the table hub, or none when no customer is chosen
    int facespaScore = 0;

    // Back to no customer (a new run, or a test).
    void Forget() {
        _StudioData = nullptr;
        facespaScore = 0;
    }
};
