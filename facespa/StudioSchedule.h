#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <vector>

// What the studio's day looks like at one moment, worked out from the saved state alone.
struct StudioScheduleInput {
    std::chrono::sys_seconds now;
    std::chrono::year_month_day today;                      // now's local calendar date
    std::optional<std::chrono::year_month_day> loginDay;    // local date of the last reset; none: unreadable
    std::optional<std::chrono::sys_seconds> firstComplete;  // when customer 1 was done; none: unreadable
    std::map<int, bool> done;                               // done flags by customer id (missing: not done)
    std::vector<int> intervals;                             // release intervals in minutes
    std::vector<int> ids;                                   // every customer, in table order
};

struct StudioSchedule {
    bool newDay = false;  // every done flag is to be cleared and today stored as the login day
    int shownCount = 1;   // leading customers inside today's window (the released ones and the next)
    std::vector<int> shown;
    bool lastLocked = false;   // the last card waits for its release
    int countdownSeconds = 0;  // until that release
    bool allDone = false;
};
