#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SingleTon.h"

// First-day ad revenue: the eCPM of every impression during the player's first UTC day is
// summed, and each focus loss on that day reports the revenue level reached to attribution.
class ARPUCtr : public Zel::SingleTon<ARPUCtr> {
public:
    std::vector<int> levelThresholds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40};

    bool isFirstDay();
    void isFirstDay(bool value);  // stores false: the first day never comes back
    float ecpm();
    void ecpm(float value);
    // The first start's UTC time as ISO 8601 text; the first read stores it.
    std::string ArpuTime();

    // Once per start: ends the first day when today's UTC date differs from the stored one.
    void InitArpu();
    // At every focus loss of the first day: the attribution event of the level reached.
    void Arpu();
    int RevenueLevel();

    // Adds an impression's eCPM given as plain decimal text; a value that is not a finite number
    // of at least 0 is logged and ignored. Returns whether it was added.
    bool AddEcpm(std::string_view text, std::string_view source);

    void SetClock(std::function<std::chrono::system_clock::time_point()> clock) { clock_ = std::move(clock); }

private:
    std::chrono::system_clock::time_point Now() const;

    std::function<std::chrono::system_clock::time_point()> clock_;
};
