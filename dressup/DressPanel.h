#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/anim/Tween.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/PixelRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelBase.h"
#include "records/DressSceneType.h"
#include "records/WardrobeRecords.h"

class BezierFx;
class DressPanelComponent;
class DressStage;
class LittleItem;
class MakeUpToolsContent;
class NPCRole;
class UnlockWindow;

// The dress-up screen every mode ends in: the doll on its stage, the wardrobe built for the
// contest's theme, the dress and make-up switch, the preview with the submit button, the exit
// window and the store/closet tabs. It reads no open argument; the global game state says how
// it was entered. The wardrobe is built anew on every opening and its pieces come from pools.
class DressPanel : public Zel::PanelBase {
public:
    // Chat (filled in by the contest stage once a look is submitted).
    const engine::Template* dialog = nullptr;
    const engine::Template* emjioItem = nullptr;
    engine::Ref<engine::CanvasGroup> DialogContent_CG;

    engine::Ref<engine::SceneObject> BGRect;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::SceneObject> PlayerContent;
    engine::Ref<engine::Button> PlayerContentButton;
    engine::Ref<engine::Image> PlayerContentMask;
    engine::Ref<engine::SceneObject> UIRect;
    engine::Ref<engine::Button> backGameButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> SettingButton;
    engine::Ref<engine::Button> MakeUpButton;
    engine::Ref<engine::Button> DressUpButton;
    engine::Ref<engine::Button> PreViewButton;
    engine::Ref<engine::SceneObject> PreViewRect;
    engine::Ref<engine::Text> PreViewBtnTxt;
    engine::Ref<engine::SceneObject> ExitMaskPanel;
    engine::Ref<engine::CanvasGroup> ExitPanel_CG;
    engine::Ref<engine::Text> ExitPanel_Title;
    engine::Ref<engine::Button> ExitPanel_CloseButton;
    engine::Ref<engine::Button> ExitPanel_OK;
    engine::Ref<engine::Text> ExitPanel_OK_Txt;
    engine::Ref<engine::Text> ExitPanel_ContentTxt;
    engine::Ref<engine::Button> SubmitLookButton;
    engine::Ref<engine::CanvasGroup> SubmitLookCG;
    engine::Ref<engine::Text> SubmitLookTxt;
    engine::Ref<engine::SceneObject> MakeUpOperationContent;
    engine::Ref<MakeUpToolsContent> _makeUpToolsContent;
    NPCRole* npcRole = nullptr;  // owned by the stage
    engine::Ref<engine::CanvasGroup> ScoreContentCG;
    engine::Ref<engine::SceneObject> PlayerScoreRect;
    engine::Ref<engine::Text> playerScoreTxt;
    engine::Ref<engine::SceneObject> heartPlayerFx;
    engine::Ref<engine::SceneObject> NpcScoreRect;
    engine::Ref<engine::Text> NpcScoreTxt;
    engine::Ref<engine::SceneObject> heartNpcFx;
    engine::Ref<engine::SceneObject> winner;
    engine::Ref<engine::Image> pkBGIMG;
    engine::Ref<DressPanelComponent> _Component;
    const engine::Template* Player = nullptr;
    engine::Ref<engine::SceneObject> PlayerRect;
    engine::Ref<engine::SceneObject> RightContent;
    const engine::Template* LittleTypeContent = nullptr;
    const engine::Template* BigTypeContent = nullptr;
    const engine::Template* LittleItem = nullptr;
    const engine::Template* MenuItem = nullptr;
    engine::Ref<engine::SceneObject> head;
    std::vector<BigEquipType> BigType;
    std::vector<BigEquipType> DressBigType;
    std::vector<BigEquipType> MakeBigType;
    float dresstime = 0;
    float makeuptime = 0;
    float submitOffsetY = 118;
    float scaleTime = 1;
    float moveRightContentTime = 0.5f;
    std::vector<int> allthumID;
    bool isdress = false;
    float preTime = 0.7f;
    float scaleTotarget = 0.7f;
    int refcount = 0;
    bool dressModel = true;
    bool makeModle = false;
    bool modle = true;
    float waitTenth = 0.1f;
    std::vector<int> tip_list{10093, 10094, 10095, 10096, 10097, 10098};
    std::vector<int> score_rate{1, 2, 2, 2, 2, 1};
    std::vector<int> tip_score;
    float fromFaceSpaTotalScore = 0;
    bool playFx = true;
    bool addScoreAni = true;
    std::vector<BigEquipType> allDress{BigEquipType::Dress,    BigEquipType::UpCoat,   BigEquipType::DownWaist,
                                       BigEquipType::Shoes,    BigEquipType::Bag,      BigEquipType::Acc,
                                       BigEquipType::NeckLace, BigEquipType::Earrings, BigEquipType::Glasses,
                                       BigEquipType::Tattoo};
    std::vector<BigEquipType> allMake{BigEquipType::Hair,   BigEquipType::Lip,     BigEquipType::Eyes,
                                      BigEquipType::Face,   BigEquipType::EyeLash, BigEquipType::EyeShadow,
                                      BigEquipType::EyeBrow};
    std::vector<BezierFx*> playerBezierFx;
    std::vector<BezierFx*> npcBezierFx;
    bool playerFxState = true;
    bool npcFxState = true;
    float playerTotalScore = 0;
    float npcTotalScore = 0;
    std::vector<int> beishu;
    int clickCount = 0;
    bool playerAddAni = false;
    float playerCurrentScore = 0;
    engine::Tween player;
    bool npcAddAni = false;
    float npcCurrentScore = 0;
    engine::Tween npcTween;
    engine::Ref<engine::CanvasGroup> homeContentCG;
    engine::Ref<engine::Button> ScreenShootButton;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> PostButton;
    engine::Color white{245 / 255.f, 223 / 255.f, 1, 1};
    engine::Color redColor{207 / 255.f, 104 / 255.f, 1, 1};

    // Doll placement per mode.
    static constexpr float kDressScale = 1, kMakeUpScale = 4;
    static constexpr engine::Vec2 kDressPos{0, 187}, kMakeUpPos{141, -1825};

    DressPanel();
    ~DressPanel() override;

    // Life-cycle steps.
    void CloseAnimation() override;
    void OnInit() override;
    void Inited() override;
    void OnShowed() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    // Set-up, in the order Inited runs them (virtual so a test can watch the order).
    virtual void InitComponent();
    virtual void InitText();
    virtual void InitButtonOnClick();
    virtual void FitBackground();
    virtual void BuildWardrobe();
    virtual void EnterFromFaceSpa();
    virtual void InitClassify();
    void InitBackground();
    void ShowGoldBar();
    engine::Routine WearStudioDress();

    void RecycleItemPools();
    void AddClassifyListeners();
    void RemoveClassifyListeners();

    // Controls.
    void BackGameButtonOnClick();
    void BackButtonOnClick();
    void SettingButtonOnClick();
    void DressUpButtonOnClick();
    void MakeUpButtonOnClick();
    void PreViewButtonOnClick();
    void ExitPanelCloseOnClick();
    void ExitPanelOKOnClick();
    void ClosetButtonOnClick();
    void StoreButtonOnClick();
    void SwitchToMakeUp();
    void SwitchToDressUp();
    void ZoomToMakeUp();
    void ZoomToDressUp();
    void EnterPreview();
    void ExitPreview();
    bool CanPreView();
    void RefreshPreViewButton();
    void OnClassifyItem(BigEquipType type, ClassifyType tab);
    void OnDynamicClassify(BigEquipType type, ClassifyType tab, ::LittleItem* cell);
    void ToClassifyState(ClassifyType tab);
    void SetActive(engine::Image* image, engine::Text* text, bool on);
    void PlayLeaveInsertAds();
    engine::Routine CountDressTime();
    // The submit's tween ends (main line, theme, practice): the submit button stops catching taps.
    void MainLineSubmitTweenEnd();
    void ThemeSubmitTweenEnd();
    void PractiseSubmitTweenEnd();

    // The item unlock window.
    void ShowUnLockPanel(bool show, ::LittleItem* cell);
    void CloseUnLockPanel();

    // Judging, the stage and the result.
    void SubmitLook();
    void SubmitLookOrBet();
    void SubmitFromFaceSpa();
    void ShowPKStage();
    void ShowOpponent();
    void PopPlayerHead();
    void OnPKMask();
    void SumPlayerScore();
    void MakeNpcScore();
    void FromFaceSpaTotalScore();
    static int FloorScore(float score);
    static int ClampScore(int score);
    void GameResult(bool playerWon);
    void OnPlayThemeGameOver(float playerScore);
    void OnPlayPractiseGameOver(float playerScore);
    // The practice multiplier of a reward row; 0 when no doubled reward is offered or the row
    // has no diamonds to divide by.
    static int PractiseMultiple(int coin, int diamond, int coinDouble, int diamondDouble);
    void NextChatLine();

    // Hearts and score animations.
    void PlayEffectScore();
    void PlayerScore();
    void NpcScore();
    engine::Routine PlayPlayerHearts();
    engine::Routine PlayNpcHearts();
    void OnPlayerHeartArrived(float part, engine::SceneObject* heart);
    void OnNpcHeartArrived(float part, engine::SceneObject* heart);
    engine::Routine CountUpPlayerScore(float addCount);
    engine::Routine CountUpNpcScore(float addCount);
    static std::string StringFormat(float value);
    void OnPlayerHeartsDone();
    void OnNpcHeartsDone();
    void PlayerContentOnClick();
    void JumpPlayerFx();
    void JumpNpcFx();
    void SnapPlayerScore();
    void SnapNpcScore();
    void ShowFaceSpaStage();
    engine::Routine PlayFaceSpaTips();
    engine::Routine CountUpFaceSpaScore();

    // After the result.
    void InitHomeContent();
    void HomeContentShowAni();
    void ScreenShootButtonOnClick();
    void PostButtonOnClick();
    void CapturePostPicture();
    void HomeButtonOnClick();
    int tempX = 0;

    // The scene name of the interstitial on leaving, by how the screen was entered.
    static const char* LeaveAdsScene(DressSceneType type);
    // The uniform background scale for a panel of W x H and a background of w x h, with the text
    // logged for it; 0 when the background already covers the panel both ways.
    static float BackgroundScale(float W, float H, float w, float h, std::string* log = nullptr);

    UnlockWindow* unlockWindow() { return unlockWindow_.get(); }
    DressStage* stage() { return stage_.get(); }

private:
    friend class WardrobeBuilder;  // fills the wardrobe fields and sets the tabs as it builds

    void StartDressTime();
    void ShowMenuPage(MenuContent content);
    void SetSwitchButtons(MenuContent content);
    void MoveRightContentIn(float time, bool toMakeUp);

    struct Side;
    Side SideOf(bool npc);
    void MakeHearts(bool npc, const std::vector<engine::Ref<engine::SceneObject>>& points, float total);
    engine::Routine PlayHearts(bool npc);
    engine::Routine CountUp(bool npc, float addCount);
    void JumpFx(bool npc);
    void After(float seconds, std::function<void()> fn);
    void EndEditing();
    void PopHead();

    std::vector<std::unique_ptr<BezierFx>> flights_;
    std::vector<engine::Ref<engine::SceneObject>> hearts_;
    std::unique_ptr<UnlockWindow> unlockWindow_;
    std::unique_ptr<DressStage> stage_;
    std::vector<engine::Connection> listeners_;  // rows 1 to 12
    std::vector<engine::Connection> classifyListeners_;
    std::vector<engine::Connection> buttons_;
    engine::RoutineHandle dressTime_;
    engine::RoutineHandle studioDress_;
    // Set by the close: its deferred steps stop there, though the sweep frees the screen only at
    // the frame's end.
    bool closed_ = false;

    // The screen behind a deferred step's handle while it is open, or null.
    static DressPanel* Live(const engine::Ref<DressPanel>& self) {
        DressPanel* panel = self.get();
        return panel && !panel->closed_ ? panel : nullptr;
    }
};
