#pragma once
#include <string>
#include <vector>

#include "framework/SingleTon.h"
#include "records/EnumName.h"
#include "records/WardrobeRecords.h"

enum class RewardScene { dresspanelreward = 0 };
ZEL_ENUM_NAMES(RewardScene, "dresspanelreward")
enum class InsertScene { dresspanelinsert = 0 };
ZEL_ENUM_NAMES(InsertScene, "dresspanelinsert")

// Every analytics report of the game, one operation per kind; screens call only these. Events go
// through the product-analytics wrapper (gated and prefixed there); timed events go straight to
// the service under their literal names.
class AnalyticsMgr : public Zel::SingleTon<AnalyticsMgr> {
public:
    void Adimp(int state, const std::string& mode);
    void Rwdimp(int state, const std::string& mode);
    // "rwdimp" by the scene type of the last dress-up visit (twice with a bet extra-reward video).
    void PlayRewardOnShow();
    void PlayReadyFail();
    void EnterTime();
    // Once per step and install.
    void GuideStep(int step);
    void StartMatch();
    void StartGame();
    void UnLockItem(int itemId, const std::string& unlockType, const std::string& unlockMode);
    void MakeUpOrDressUpButton(const std::string& button);
    void ToPreview();
    void ClickFinish(const std::vector<int>& finishId, const std::vector<BigEquipType>& typeId, int time,
                     float dressTime, float mupTime);
    void Result(int result);
    void SaveImage();
    void ShareImage();
    void ChangeHead(int headId);
    void PurchaseSuccess(const std::string& productName);
    void DoubleRewardCurrency(const std::string& mode);
    void CunsumeDiamond(const std::string& location, int value);
    void CunsumeGold(const std::string& location, int value);
    void GetDiamond(const std::string& location, int value);
    void GetGold(const std::string& location, int value);
    void StoryChapter(int storyTime, int chapterId);
    void Studio(int studioTime);
    void ClickPhone();
    void EnterStory();
    void EnterStudio();
    void EnterEvent();
    void EnterPractice();
    void EnterShop();
    void BetStep(const std::string& step);
    void BetAdsRewardRate(int count);
    void BetWarningCloseButton();

    void TimeEventPost(bool start);
    void ModelEnterTime();
    void ModelTrackTime();

    void UserPropertyOpenGameCount();
    // The user properties reported at every focus loss. Unreadable saved dates skip their
    // property; nothing here throws on them.
    void UserProoerty();

    void RewardedVideoEntryAdScenario(RewardScene scene);
    void InterstitialEntryAdScenario(InsertScene scene);
};
