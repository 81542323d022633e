#pragma once
#include <memory>

// The store's daily free gift as far as the home screen's store badge needs it: whether the gift
// waits, renewed once per run on a new day of the month (universal time).
class StoreData {
public:
    // The one holder; the first call checks the day.
    static StoreData& instance();
    static void Reset() { instance_.reset(); }

    int SaveDay();
    void SaveDay(int day);
    bool IsCanRewardFreeGift();
    // Claiming (false) also saves today as the day of the last claim.
    void IsCanRewardFreeGift(bool can);

    // Raises the free-gift badge while the gift waits.
    void InitRed();

    static int Today();  // day of the month, universal time

private:
    StoreData() = default;
    void LoadAndCheckDay();

    static inline std::unique_ptr<StoreData> instance_;
};
