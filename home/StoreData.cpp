#include "home/StoreData.h"

#include <ctime>
#include <string>

#include "framework/LocalDataManager.h"
#include "game/RedPointManager.h"

namespace {
const std::string kSaveDay = "StoreData_SaveDay";
const std::string kFreeGift = "StoreData_canRewardFreeGiftStr";
}  // namespace

StoreData& StoreData::instance() {
    if (!instance_) {
        instance_.reset(new StoreData());
        instance_->LoadAndCheckDay();
    }
    return *instance_;
}

int StoreData::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return utc.tm_mday;
}

int StoreData::SaveDay() { return Zel::LocalDataManager::Instance().ReadGlobleData(kSaveDay, 0); }
void StoreData::SaveDay(int day) { Zel::LocalDataManager::Instance().SaveGlobleData(kSaveDay, day); }

bool StoreData::IsCanRewardFreeGift() { return Zel::LocalDataManager::Instance().ReadGlobleData(kFreeGift, true); }
void StoreData::IsCanRewardFreeGift(bool can) {
    Zel::LocalDataManager::Instance().SaveGlobleData(kFreeGift, can);
    if (!can) SaveDay(Today());
}

void StoreData::LoadAndCheckDay() {
    if (SaveDay() != Today()) IsCanRewardFreeGift(true);
}

void StoreData::InitRed() {
    if (IsCanRewardFreeGift())
        RedPointManager::Instance().SetPointCount(RedPointManager::Instance().Store_freeGift(), 1);
}
