#include "home/WatchDynamicsData.h"

#include <string>

#include "framework/LocalDataManager.h"
#include "game/RedPointManager.h"

namespace {
const std::string kIsNewPost = "WatchDynamicsData_IsNewPostStr";
}  // namespace

WatchDynamicsData& WatchDynamicsData::instance() {
    if (!instance_) instance_.reset(new WatchDynamicsData());
    return *instance_;
}

bool WatchDynamicsData::IsNewPost() { return Zel::LocalDataManager::Instance().ReadGlobleData(kIsNewPost, false); }
void WatchDynamicsData::IsNewPost(bool value) { Zel::LocalDataManager::Instance().SaveGlobleData(kIsNewPost, value); }

void WatchDynamicsData::InitRed() {
    if (IsNewPost()) RedPointManager::Instance().SetPointCount(RedPointManager::Instance().Post_newPost(), 1);
}
