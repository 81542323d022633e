#pragma once
#include <chrono>
#include <functional>

#include "baselib/SingletonBase.h"
#include "records/FaceSpaTables.h"

// The studio customer of the current face-spa visit and her score, carried from the studio through
// the face spa and the dress-up screen to the result screen.
class StudioDataManager : public SingletonBase<StudioDataManager> {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    StudioData* _StudioData = nullptr;  // a row of the table hub, or none when no customer is chosen
    int playerIndex = 1;                // ID of the chosen customer
    // The face-spa steps' score, then the studio total (0 to 100) that the result screen pays for.
    int facespaScore = 0;
    // Where the studio reads the time of day; empty: the system clock. Tests set their own.
    Clock clock;

    std::chrono::system_clock::time_point Now() const;

    // Back to no customer (a new run, or a test).
    void Forget();
};
