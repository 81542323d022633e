#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Ref.h"
#include "framework/MonoSingleton.h"
#include "game/ExitPanelType.h"
#include "game/GameScene.h"
#include "records/DressSceneType.h"
#include "records/WardrobeRecords.h"

namespace engine {
class Sprite;
class Material;
}  // namespace engine

class LittleTypeContent;
class MenuBigEquipItem;
class BigEquipTypeContent;
class LittleItem;
class MakeUpToolsItemState;
struct RewardDataItem;
struct StoryData;

// What one screen leaves for the screens after it during a run: how the dress-up screen is
// entered, the contest's opponent and outcome, the open wardrobe's registries, the story chapter,
// tutorial hand-offs and the bet. Nothing here is saved; every run starts from these defaults.
// Records are the table hub's rows, which live for the run; screen parts are held weakly.
class GameManager : public MonoSingleton<GameManager> {
public:
    GameScene gameScene = GameScene::HomePanel;
    std::shared_ptr<engine::Sprite> NPCHead;
    int NPCNameID = 0;
    int themeID = 0;
    int CountryID = 0;
    std::vector<int> appearTheme;
    int appearCountryID = 0;
    DressSceneType dressSceneType = DressSceneType::MainLine;
    std::map<BigEquipType, engine::Ref<LittleTypeContent>> dic_LittleEquipTypeContent;
    std::map<BigEquipType, engine::Ref<MenuBigEquipItem>> dic_MenuBigEquipItem;
    std::map<MenuContent, engine::Ref<BigEquipTypeContent>> dic_BigEquipTypeContent;
    MenuContent currentMenuContent = MenuContent::DressUp;
    BigEquipType CurrentDressBigEquipType = BigEquipType::Acc;
    BigEquipType CurrentDressDefaultBigEquipType = BigEquipType::Acc;
    BigEquipType CurrentMakeBigEquipType = BigEquipType::Acc;
    BigEquipType CurrentDefaultMakeBigEquipType = BigEquipType::Acc;
    BigEquipType currentBigtype = BigEquipType::Dress;
    std::map<int, engine::Ref<LittleItem>> dic_LittleItem;
    std::map<BigEquipType, GameItemBase*> ThumbItemDic;
    std::vector<int> headIDList;
    std::vector<int> bodyIDList;
    std::vector<BigEquipType> TuMoBigType{BigEquipType::Lip, BigEquipType::Face, BigEquipType::EyeBrow,
                                          BigEquipType::EyeLash, BigEquipType::EyeShadow};
    std::map<BigEquipType, std::shared_ptr<MakeUpToolsItemState>> dic_Tools;
    std::map<BigEquipType, std::vector<DressUpData*>> dic_DressItemData;
    std::map<BigEquipType, std::vector<MakeUpData*>> dic_MakeItemData;
    std::shared_ptr<engine::Material> makeUpMat;
    // Screen pixels per panel unit as the screen last built its layout; the painting masks take
    // the same factor live from engine::ScreenSpace, so a resized window cannot leave them stale.
    float ScaleOffset = 1;
    bool playerWon = false;
    bool isShowedRewardAD = false;
    int rewardCountForwon = 5;
    int rewardCountForFail = 2;
    std::vector<std::shared_ptr<RewardDataItem>> rewardDataList;
    int GuideIndex = 0;
    float levelTimeTotal = 0;
    ExitPanelType exitpanel = ExitPanelType::homepanel;
    bool isNewMainLineGame = false;
    std::shared_ptr<engine::Material> uiGrayMat;
    bool guide_mainLinebackHome = false;
    bool guide_havePost = false;
    bool isStuidoGuide = true;
    std::vector<StoryData*> _StoryData;
    StoryData* chapterData = nullptr;
    int spareIndex = -1;
    float studioGameTime = 0;
    int abGroup = -1;
    bool isStoreWindowShowing = false;
    // Countdowns of timed item unlocks, all hosted on this component.
    std::vector<engine::RoutineHandle> LittleItem_Coroutine;
    int bet_CurrentCoin = 1000;
    float bet_rate = 0;
    bool _isBet = false;
    bool _betExtraAds = false;

    // The make-up mask material and the grey material of disabled controls, loaded on first use.
    std::shared_ptr<engine::Material> MakeUpMat();
    std::shared_ptr<engine::Material> UIGrayMat();

    // Both experiments are off for good; callers treat non-zero as on.
    int _BetAB() const { return 0; }
    int RewawrdCurrencyWindowABTest() const { return 0; }
    void ChageABTest(int group) { abGroup = group; }

    // Stops every countdown in the list (the list keeps its entries).
    void StopItemUnlockTimeCoroutine();
    // Back to no bet; `_betExtraAds` is left as it is.
    void Reset_Bet();
};
