#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "home/StoreTableData.h"
#include "services/jsonmap/OrderedDict.h"

// The store's rows ("Table/store") and its daily free gift. The gift can be claimed once per
// calendar day in universal time; the day of the last claim is kept as the number YYYYMMDD, so
// any other date, later or earlier, renews it, and an older save's bare day of the month (1 to 31)
// reads as a day long gone.
class StoreData {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The one holder; the first call loads the table and checks the day.
    static StoreData& instance();
    // Drops the holder and the test clock (a new run).
    static void Reset();
    // Where "today" comes from; the device clock unless a test sets its own before the first use.
    static void SetClock(Clock clock) { clock_ = std::move(clock); }

    jsonmap::OrderedDict<std::string, StoreTableData> data;
    const std::string saveDayKey = "StoreData_SaveDay";
    const std::string freeGiftKey = "StoreData_canRewardFreeGiftStr";

    int SaveDay();
    void SaveDay(int day);
    bool IsCanRewardFreeGift();
    // Claiming (false) also saves today as the day of the last claim; either way the gift's badge
    // goes out.
    void IsCanRewardFreeGift(bool can);

    // Raises the free-gift badge while the gift waits.
    void InitRed();

    // Today in universal time as YYYYMMDD.
    static int Today();

private:
    StoreData() = default;
    void LoadAndCheckDay();

    static inline std::unique_ptr<StoreData> instance_;
    static inline Clock clock_;
};
