/*
 * Holds the store table and decides whether the daily gift can be claimed. The first instance()
 * call loads the table and compares the saved claim day with today, renewing the gift when they
 * differ. Flag and day live in the local save, while the badge is pushed to RedPointManager.
 */
#include "home/StoreData.h"

#include "framework/AssetsDataPath.h"
#include "framework/LocalDataManager.h"
#include "framework/TableManager.h"
#include "game/RedPointManager.h"

StoreData& StoreData::instance() {
    if (!instance_) {
        std::unique_ptr<StoreData> made(new StoreData());
        // Runs before instance_ is set, so a throw leaves no half-made holder; nothing on this
        // path may call instance().
        made->LoadAndCheckDay();
        instance_ = std::move(made);
    }
    return *instance_;
}

void StoreData::Reset() {
    instance_.reset();
    clock_ = nullptr;
}

int StoreData::Today() {
    using namespace std::chrono;
    const system_clock::time_point now = clock_ ? clock_() : system_clock::now();
    const year_month_day day{floor<days>(now)};
    // 7 March 2025 gives 2025 * 10000 + 3 * 100 + 7 = 20250307.
    return static_cast<int>(day.year()) * 10000 + static_cast<int>(static_cast<unsigned>(day.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(day.day()));
}

int StoreData::SaveDay() { return Zel::LocalDataManager::Instance().ReadGlobleData(saveDayKey, 0); }
void StoreData::SaveDay(int day) { Zel::LocalDataManager::Instance().SaveGlobleData(saveDayKey, day); }

bool StoreData::IsCanRewardFreeGift() { return Zel::LocalDataManager::Instance().ReadGlobleData(freeGiftKey, true); }
void StoreData::IsCanRewardFreeGift(bool can) {
    Zel::LocalDataManager::Instance().SaveGlobleData(freeGiftKey, can);
    if (!can) SaveDay(Today());
    RedPointManager::Instance().SetPointCount(RedPointManager::Instance().Store_freeGift(), 0);
}

void StoreData::LoadAndCheckDay() {
    Zel::TableManager::Instance().LoadTable(Zel::AssetsDataPath::StoreTableData, data);
    // The whole date, so the same day-number of another month renews it too; in either direction,
    // so a claim saved under a clock that ran ahead does not withhold the gift until that date.
    if (SaveDay() != Today()) IsCanRewardFreeGift(true);
}

void StoreData::InitRed() {
    // Comes after the day check, because a renewal sets the badge to 0.
    if (IsCanRewardFreeGift())
        RedPointManager::Instance().SetPointCount(RedPointManager::Instance().Store_freeGift(), 1);
}
