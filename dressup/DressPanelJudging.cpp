// The dress-up screen once a look is submitted: the contest stage, the hearts that add up to each
// doll's score, the staged result and the home content that follows it.
#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "dressup/BezierFx.h"
#include "dressup/DressPanel.h"
#include "dressup/DressPanelComponent.h"
#include "dressup/DressStage.h"
#include "dressup/FaceSpaText.h"
#include "dressup/NPCRole.h"
#include "dressup/Role.h"
#include "engine/anim/Ease.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScreenSpace.h"
#include "facespa/StudioDataManager.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/GameData.h"
#include "framework/GameLanuch.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"
#include "framework/SoundManager.h"
#include "framework/Utility.h"
#include "game/AdsController.h"
#include "game/AnalyticsMgr.h"
#include "game/ComponentsManager.h"
#include "game/GameManager.h"
#include "game/IAds.h"
#include "game/PendingRewards.h"
#include "game/PlayerPrefsData.h"
#include "game/RewardType.h"
#include "game/ScreenShootUti.h"
#include "game/ThemeAndPractiseData.h"
#include "home/GuideCtr.h"
#include "records/GameEventType.h"

namespace {

constexpr const char* kHeartFx = "Vestro/Prefabs/Fx/HeartFx";
constexpr const char* kFaceSpaText = "Vestro/Prefabs/FaceSpa/item/FaceSpaText";
// Seconds waited before each heart of a side takes off, the first included. Six hearts therefore
// need 5.4 seconds until the last one leaves.
constexpr float kHeartGap = 0.9f;
// Flight times are reckoned in scene units of 100 canvas units (a 1920-unit screen is 19.2 high),
// so a heart crosses the stage in a few tenths of a second.
constexpr float kCanvasUnitsPerSceneUnit = 100;

GameManager& Game() { return *GameManager::Instance(); }
Zel::ILoader* Loader() { return Zel::LoaderManager::Instance().loader.get(); }

// Sets visibility and interaction together, so a hidden group cannot go on catching taps. A null
// group is ignored, which lets callers pass an unresolved reference straight in.
void ShowGroup(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->alpha = on ? 1.f : 0.f;
    Utility::EnableCanvasGroup(*group, on);
}

void EnableButton(engine::Button* button, bool on) {
    if (button) button->SetEnabled(on);
}

engine::SceneObject* Layer(Zel::PanelOrder order) { return Zel::PanelController::Instance().panelOrders[order].get(); }

// A result screen that another part of the game brings; until it is there the contest ends on
// the stage instead of throwing out of a timer.
void OpenScreen(const std::string& name, Zel::PanelArgs args = {}) {
    if (!Zel::PanelController::IsRegistered(name)) {
        engine::Log::Warning("DressPanel: no \"" + name + "\" screen in this build");
        return;
    }
    Zel::PanelController::Instance().Open(name, std::move(args));
}

}  // namespace

// One doll's side of the scores.
struct DressPanel::Side {
    // These references alias the panel's own fields, so a write through a Side changes the panel.
    // A Side must not outlive the panel, and its text and heart pointers may be null.
    bool& fxState;
    bool& addAni;
    float& current;
    engine::Tween& tween;
    float& total;
    std::vector<BezierFx*>& fx;
    engine::Text* text;
    engine::SceneObject* heart;
};

// Picks one doll's set of fields, so that counting up and skipping are written once for both
// sides.
DressPanel::Side DressPanel::SideOf(bool npc) {
    if (npc)
        return {npcFxState,    npcAddAni,   npcCurrentScore,   npcTween,
                npcTotalScore, npcBezierFx, NpcScoreTxt.get(), heartNpcFx.get()};
    return {playerFxState,    playerAddAni,   playerCurrentScore,   player,
            playerTotalScore, playerBezierFx, playerScoreTxt.get(), heartPlayerFx.get()};
}

// Runs a step after a delay unless the screen has closed by then. The timer keeps a handle and
// tests it with Live before the call, which is why the steps passed in may capture a bare this.
// Steps that touch no panel field, such as opening the result screen, are dropped after a close as
// well.
void DressPanel::After(float seconds, std::function<void()> fn) {
    engine::Ref<DressPanel> self(this);
    Utility::TimerSpawn(0, 1, seconds, [self, fn = std::move(fn)] {
        if (Live(self)) fn();
    });
}

// --- submitting ---

void DressPanel::SubmitLook() {
    if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance()) ads->HideBanner();
    ComponentsManager::Instance().HideCurrencyGroup(false, false);
    // The stage is made on the first submit and must exist before the switch: ShowOpponent and
    // PopPlayerHead run from tween ends and start the chat through it.
    if (!stage_) stage_ = std::make_unique<DressStage>(UIRect.get(), PlayerContent.get());
    GameManager& game = Game();
    switch (game.dressSceneType) {
        case DressSceneType::MainLine: {
            EndEditing();
            ShowPKStage();
            InitHomeContent();
            GuideCtr::Instance().Guide_HideGuideFxAnyWhere();
            AnalyticsMgr& analytics = AnalyticsMgr::Instance();
            analytics.GuideStep(9);
            // Both lists are filled in the same pass, so equal positions describe the same
            // category. A category without an item is reported with id 0.
            std::vector<int> ids;
            std::vector<BigEquipType> types;
            for (auto& [type, item] : game.ThumbItemDic) {
                types.push_back(type);
                ids.push_back(item ? item->ID : 0);
            }
            const int seconds = static_cast<int>(engine::Time::Get().realTime() - game.levelTimeTotal);
            analytics.ClickFinish(ids, types, seconds, dresstime, makeuptime);
            break;
        }
        case DressSceneType::Theme:
        case DressSceneType::Practise:
            EndEditing();
            // These modes have no opponent, so the doll shrinks where it stands instead of sliding
            // aside, and the chat starts from PopPlayerHead once the shrink ends.
            if (engine::SceneObject* doll = PlayerRect.get()) {
                engine::KillTweens(*doll);
                engine::Ref<DressPanel> self(this);
                engine::TweenScale(*doll, 0.8f, 0.4f).OnComplete([this, self] {
                    if (Live(self)) PopPlayerHead();
                });
            }
            InitHomeContent();
            Zel::EventCenter::Broadcast<GameEventType::PKMask>();
            break;
        case DressSceneType::FromFaceSpa: SubmitFromFaceSpa(); break;
    }
    // Both ways to submit are switched off whatever the mode, so a second tap cannot start the
    // stage and its score routines again.
    EnableButton(SubmitLookButton.get(), false);
    if (_Component) EnableButton(_Component->BetButton.get(), false);
}

// With less than 1000 gold the look is submitted at once; with exactly 1000 or more the bet window
// opens and nothing is submitted here.
void DressPanel::SubmitLookOrBet() {
    if (Zel::GameData::Instance().Gold() < 1000) {
        SubmitLook();
        return;
    }
    OpenScreen("BetPanel");
    AnalyticsMgr::Instance().BetStep("1");
}

// Takes the editing controls away before a contest. Running tweens are killed first so that an
// older slide or fade cannot pull against the new one. The face spa does not come through here; it
// removes its controls in SubmitFromFaceSpa.
void DressPanel::EndEditing() {
    modle = false;
    if (engine::Button* back = backGameButton.get()) {
        engine::KillTweens(back->object());
        engine::TweenAnchoredX(back->object(), -84, preTime).Unscaled();
    }
    if (engine::CanvasGroup* group = SubmitLookCG.get()) {
        engine::KillTweens(*group);
        engine::Ref<engine::CanvasGroup> held(group);
        // The fade can outlast the group, so the callback holds a handle and tests it. The group
        // stops taking input only when the fade ends; until then SubmitLook's disabled buttons do
        // that work.
        engine::TweenAlpha(*group, 0, 0.2f).OnComplete([held] {
            if (held) Utility::EnableCanvasGroup(*held, false);
        });
    }
}

// Opens the main-line contest. The doll slides left for 0.5 seconds while shrinking for 0.4, and
// the opponent enters on the end of the slide, the longer of the two, so the doll has already made
// room.
void DressPanel::ShowPKStage() {
    engine::Ref<DressPanel> self(this);
    if (engine::SceneObject* doll = PlayerRect.get()) {
        engine::KillTweens(*doll);
        engine::TweenAnchoredX(*doll, -238, 0.5f).OnComplete([this, self] {
            if (Live(self)) ShowOpponent();
        });
        engine::TweenScale(*doll, 0.8f, 0.4f);
    }
    // A random background is chosen by shuffling the table's keys and taking the first. The
    // emptiness check has to come before front(), which is undefined on an empty vector.
    std::vector<int> keys = Zel::CommonData::Instance().dic_PKBG.Keys();
    std::vector<int> shuffled = Utility::ShuffleList(keys);
    if (shuffled.empty()) throw std::runtime_error("DressPanel: the contest background table is empty");
    if (engine::Image* bg = pkBGIMG.get()) {
        const std::string name = std::to_string(shuffled.front());
        Zel::ILoader* loader = Loader();
        // Without a loader or without the asset, the image gets the placeholder sprite carrying
        // the wanted name, so the contest continues with the gap visible.
        auto sprite = loader ? loader->GetABAsset(name) : nullptr;
        bg->SetSprite(sprite ? sprite : engine::Sprite::Missing(name));
        engine::TweenAlpha(*bg, 1, 0.5f);
    }
    if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->PlayPK("PK");
}

// Sets npcRole, which NpcScore and GameResult read later. It stays null in the modes that never
// come here, so users of the pointer test it first. The chat is started after the role is in
// place.
void DressPanel::ShowOpponent() {
    PopHead();
    if (!stage_) return;
    npcRole = stage_->ShowOpponent();
    stage_->StartChat();
}

void DressPanel::PopPlayerHead() {
    PopHead();
    if (stage_) stage_->StartChat();
}

// Finds the doll's head picture and keeps it in the head field, because the post picture later
// hides and restores that same object. A doll without a "HeadImg" child simply has no pop.
void DressPanel::PopHead() {
    head = PlayerRect ? PlayerRect->Find("HeadImg") : nullptr;
    engine::SceneObject* h = head.get();
    if (!h) return;
    engine::KillTweens(*h);
    engine::Ref<engine::SceneObject> held(h);
    // The head overshoots, then settles a little smaller, so the pop reads as a bounce.
    engine::TweenScale(*h, 0.8f, 0.3f).Ease(engine::Ease::OutSine).OnComplete([held] {
        if (held) engine::TweenScale(*held, 0.7f, 0.1f);
    });
}

void DressPanel::NextChatLine() {
    if (stage_) stage_->NextChatLine();
}

// --- the score stage ---

void DressPanel::OnPKMask() {
    const DressSceneType type = Game().dressSceneType;
    // The face spa lays out its own score box in ShowFaceSpaStage, so none of the contest layout
    // applies to it.
    if (type == DressSceneType::FromFaceSpa) return;
    if (engine::Image* mask = PlayerContentMask.get()) engine::TweenAlpha(*mask, 0.5f, 0.5f).Delay(0.2f);
    if (engine::CanvasGroup* group = ScoreContentCG.get()) {
        // The tap area over the dolls wakes only after the score boxes have faded in; an earlier
        // tap would already count in clickCount and skip an animation nobody has seen. The
        // callback captures just the button, so it needs no check of the panel.
        engine::Ref<engine::Button> button = PlayerContentButton;
        engine::TweenAlpha(*group, 1, 0.5f).Delay(0.2f).OnComplete([button] {
            if (button) button->SetEnabled(true);
        });
    }
    // The main line shows two boxes, the player's at the left, and stops here without starting the
    // hearts. Theme and practice centre the single box and ask for the score effect themselves at
    // the end.
    if (type == DressSceneType::MainLine) {
        if (NpcScoreRect) NpcScoreRect->SetActive(true);
        if (PlayerScoreRect) PlayerScoreRect->rect().SetAnchoredX(-286);
        return;
    }
    if (NpcScoreRect) NpcScoreRect->SetActive(false);
    if (PlayerScoreRect) PlayerScoreRect->rect().SetAnchoredX(0);
    Zel::EventCenter::Broadcast<GameEventType::PlayEffectScore>();
}

// Adds up one table row for each worn category. The row depends on the category, not on the item;
// the item only decides between Score_ad, when its ID is in the unlocked list, and Score. With a
// row of Score 5 and Score_ad 8, an unlocked item adds 8 and another adds 5.
void DressPanel::SumPlayerScore() {
    GameManager& game = Game();
    auto& hub = Zel::CommonData::Instance();
    const std::vector<int> dressUnlocked = PlayerPrefsData::GetDressItemUnlock();
    const std::vector<int> makeUnlocked = PlayerPrefsData::GetMakeItemUnlock();
    // A category with no item counts as not unlocked and so still earns the row's plain Score.
    auto bought = [](const std::vector<int>& ids, const GameItemBase* item) {
        return item && std::find(ids.begin(), ids.end(), item->ID) != ids.end();
    };
    float total = 0;
    for (auto& [type, item] : game.ThumbItemDic) {
        const int key = static_cast<int>(type);
        // Dress and make-up categories have separate tables and separate unlocked lists. A
        // category in neither allDress nor allMake adds nothing.
        if (std::find(allDress.begin(), allDress.end(), type) != allDress.end()) {
            const DressUpEquipTypeData& row = hub.dic_DressUpEquipTypeData.at(key);
            total += bought(dressUnlocked, item) ? row.Score_ad : row.Score;
        } else if (std::find(allMake.begin(), allMake.end(), type) != allMake.end()) {
            const MakeUpEquipTypeData& row = hub.dic_MakeUpEquipTypeData.at(key);
            total += bought(makeUnlocked, item) ? row.Score_ad : row.Score;
        }
    }
    // During the guide the sum is thrown away for a fixed score. This must come before
    // playerTotalScore is stored, since the opponent's score and every heart's share are worked
    // out from that field.
    if (PlayerPrefsData::IsGuide()) total = static_cast<float>(GuideCtr::Instance().Guide_Player_Score());
    playerTotalScore = total;
    Utility::DebugLog("玩家总分： " + std::to_string(total));
}

// The winner is settled beforehand in playerWon, and the opponent's score is made to agree with
// it. With a player total of 50 and a draw of 4, the opponent gets 46 if the player wins and 54 if
// not. It needs SumPlayerScore to have run. A small player total can give a negative score, which
// StringFormat can print.
void DressPanel::MakeNpcScore() {
    const int r = engine::Random::Get().Range(1, 11);
    npcTotalScore =
        Game().playerWon ? playerTotalScore - static_cast<float>(r) : playerTotalScore + static_cast<float>(r);
    Utility::DebugLog("npc总分： " + std::to_string(npcTotalScore));
}

// Rounds toward minus infinity, unlike a plain cast: -0.5 becomes -1, not 0.
int DressPanel::FloorScore(float score) { return static_cast<int>(std::floor(score)); }
int DressPanel::ClampScore(int score) { return std::clamp(score, 0, 100); }

// Only make-up counts in the face spa. The sum starts from the field's present value and the
// result goes back into that field, so a repeated call builds on the previous result.
void DressPanel::FromFaceSpaTotalScore() {
    auto& hub = Zel::CommonData::Instance();
    const std::vector<int> makeUnlocked = PlayerPrefsData::GetMakeItemUnlock();
    float total = fromFaceSpaTotalScore;
    for (auto& [type, item] : Game().ThumbItemDic) {
        if (std::find(allMake.begin(), allMake.end(), type) == allMake.end()) continue;
        const MakeUpEquipTypeData& row = hub.dic_MakeUpEquipTypeData.at(static_cast<int>(type));
        const bool bought = item && std::find(makeUnlocked.begin(), makeUnlocked.end(), item->ID) != makeUnlocked.end();
        total += bought ? row.Score_ad : row.Score;
    }
    // The studio's own score joins before rounding and limiting, so the 0 to 100 range holds for
    // the whole: 87.6 becomes 87, and 112.4 becomes 112 and then 100.
    total += static_cast<float>(StudioDataManager::GetInstance()->facespaScore);
    fromFaceSpaTotalScore = static_cast<float>(ClampScore(FloorScore(total)));
}

// --- the result ---

void DressPanel::GameResult(bool playerWon) {
    // The result is announced both by PlayHearts at its natural end and by JumpNpcFx on a skip,
    // and a tap during the last heart's wait can lead to both. Only the first call gets past this
    // counter.
    if (refcount > 0) return;
    ++refcount;
    // The crown comes once the score boxes have started to leave, the result screen after it.
    After(0.5f, [this] {
        if (winner) winner->SetActive(true);
    });
    After(1.5f, [] { OpenScreen("GameOverPanel"); });
    // Half the panel's width plus 300 carries each box beyond its edge. With the fallback of 540
    // the player's box ends at -840 and the opponent's at 840.
    const float c = panelTransform ? panelTransform->rect().size().x / 2 : 540;
    if (PlayerScoreRect) engine::TweenAnchoredX(*PlayerScoreRect, -300 - c, 0.5f).Delay(0.4f);
    if (NpcScoreRect) engine::TweenAnchoredX(*NpcScoreRect, c + 300, 0.5f).Delay(0.4f);
    if (engine::Image* mask = PlayerContentMask.get()) {
        engine::Ref<engine::Button> button = PlayerContentButton;
        engine::TweenAlpha(*mask, 0, 0.5f).Delay(0.4f).OnComplete([button] {
            if (button) button->SetEnabled(false);
        });
    }
    // Either doll may be missing, so each is tested before it is moved. The winner slides to x 45
    // near the middle, while the loser goes 400 to its own side and shrinks to scaleTotarget.
    engine::SceneObject* npc = npcRole ? npcRole->transform.get() : nullptr;
    engine::SceneObject* doll = PlayerRect.get();
    if (playerWon) {
        if (npc) {
            engine::TweenAnchoredX(*npc, 400, 0.2f);
            engine::TweenScale(*npc, scaleTotarget, 0.2f);
        }
        if (doll) {
            doll->rect().SetAsLastSibling();
            engine::TweenAnchoredX(*doll, 45, 0.2f);
        }
    } else {
        if (npc) engine::TweenAnchoredX(*npc, 45, 0.2f);
        if (doll) {
            engine::TweenAnchoredX(*doll, -400, 0.2f);
            engine::TweenScale(*doll, scaleTotarget, 0.2f);
        }
    }
}

void DressPanel::OnPlayThemeGameOver(float playerScore) {
    // The league window follows the count-up: a new best gets the climbing list, else the plain one.
    After(0.5f, [playerScore] {
        const float best = ThemeAndPractiseData::HasInstance()
                               ? static_cast<float>(ThemeAndPractiseData::instance().playerRankingData.rankingScore)
                               : 0.f;
        const int shown = static_cast<int>(playerScore);
        // The comparison is strict, so equalling the stored best opens the plain window. With a
        // best of 40, a score of 40 counts as not up and 41 as up. Without ranking data the best
        // is 0.
        Zel::PanelController::Instance().Open(playerScore > best ? "RankingUpWindow" : "RankingNotUpWindow", {shown});
        Zel::EventCenter::Broadcast<GameEventType::HomeContentShowAni>();
    });
}

// Zero means that no multiplier is offered. Otherwise the figure comes from the diamonds alone, by
// whole-number division: 10 diamonds and 20 doubled give 2, and 25 doubled still give 2. If only
// the coins rise while 10 diamonds stay 10, the answer is 1.
int DressPanel::PractiseMultiple(int coin, int diamond, int coinDouble, int diamondDouble) {
    if (coinDouble <= coin && diamondDouble <= diamond) return 0;
    if (diamond <= 0) {
        Utility::DebugLog("prac_match: a doubled reward with no diamonds, no multiplier offered");
        return 0;
    }
    return diamondDouble / diamond;
}

// The practice reward is the fixed "prac_match" row, so the score passed in plays no part. Amounts
// of zero or less are left out of the map, and the window receives no entry for them.
void DressPanel::OnPlayPractiseGameOver(float) {
    const Reward& row = Zel::CommonData::Instance().dic_Reward.at("prac_match");
    std::map<Zel::RewardType, int> rewards;
    if (row.Coin > 0) rewards[Zel::RewardType::Gold] = row.Coin;
    if (row.Diamond > 0) rewards[Zel::RewardType::Diamond] = row.Diamond;
    const int multiple = PractiseMultiple(row.Coin, row.Diamond, row.CoinDouble, row.DiamondDouble);
    // Kept in the same write as the count of practice rewards taken: a run that ends before the
    // window pays it pays it at the next start.
    const int kept = PendingRewards::Instance().Add({rewards.begin(), rewards.end()}, multiple, "practice");
    Zel::PanelBase& window = Zel::PanelController::Instance().Open(
        "RewardCurrencyWindow", {rewards, multiple, std::function<void()>{}, std::string("practice")});
    // Links the opened window to the entry kept above. It needs both results, so the reward is
    // recorded first, then the window opened, then the two joined.
    PendingRewards::PaidBy(window, kept);
    if (ThemeAndPractiseData::HasInstance()) {
        ThemeAndPractiseData& data = ThemeAndPractiseData::instance();
        data.PracticeGetRewardCount(data.PracticeGetRewardCount() + 1);
    }
    Zel::EventCenter::Broadcast<GameEventType::HomeContentShowAni>();
}

// --- hearts ---

void DressPanel::PlayEffectScore() { PlayerScore(); }

// Prepares one side's hearts without launching them: each is spawned at a point on the doll, given
// its share of the total and added to the side's list in launch order. PlayHearts starts them
// later. beishu must be filled before this call, because the loop also stops at its end.
void DressPanel::MakeHearts(bool npc, const std::vector<engine::Ref<engine::SceneObject>>& points, float total) {
    if (points.empty()) return;
    Zel::ILoader* loader = Loader();
    const engine::Template* prefab = loader ? loader->LoadPrefab(kHeartFx) : nullptr;
    engine::SceneObject* target = npc ? NpcScoreRect.get() : PlayerScoreRect.get();
    engine::SceneObject* tips = Layer(Zel::PanelOrder::CanvasTips);
    if (!prefab || !target) {
        engine::Log::Error("hearts: no heart template or no score box");
        return;
    }
    // The six weights add up to 12, twice the number of points, so six hearts bring exactly the
    // total. For 60 points a part is 5 and the shares are 15, 5, 10, 15, 10 and 5. Another number
    // of points, or a skipped one, breaks that balance.
    const float part = total / (2.f * static_cast<float>(points.size()));
    std::vector<BezierFx*>& list = npc ? npcBezierFx : playerBezierFx;
    engine::Ref<DressPanel> self(this);
    for (std::size_t i = 0; i < points.size() && i < beishu.size(); ++i) {
        engine::SceneObject* point = points[i].get();
        if (!point) continue;
        engine::SceneObject* heart = Zel::PoolManager::Spawn(*prefab);
        if (!heart) continue;
        // The parent is set before scale and position, so the values written below hold in the
        // layer where the heart will fly.
        if (tips) heart->SetParent(tips, false);
        heart->rect().SetLocalScale(1);  // the template is drawn at canvas size
        heart->rect().SetPosition(point->rect().position());
        const float share = part * static_cast<float>(beishu[i]);
        const engine::Vec3 a = point->rect().position(), b = target->rect().position();
        const float distance =
            engine::ScreenSpace::PixelsToUnits(*heart, (a - b).xy()).Length() / kCanvasUnitsPerSceneUnit;
        engine::Ref<engine::SceneObject> held(heart);
        // A heart landing after the close still goes back to the pool, but it no longer touches
        // the score. The panel's fields are reached only after the Live check.
        auto arrived = [this, self, npc, share, held] {
            if (!Live(self)) {
                if (held) Zel::PoolManager::Despawn(*held);
                return;
            }
            if (npc)
                OnNpcHeartArrived(share, held.get());
            else
                OnPlayerHeartArrived(share, held.get());
        };
        // flights_ owns the flight and the side's list only borrows it. Each flight is allocated
        // separately, so the borrowed pointers stay valid when the vector grows.
        flights_.push_back(std::make_unique<BezierFx>(*heart, *target, distance / 7, arrived));
        list.push_back(flights_.back().get());
    }
}

// The order matters: the player's sum comes first, the opponent's score is derived from it, and
// the weights must be there before either side's hearts are made. Opponent hearts are prepared
// here too, but they wait until the player's side has finished or been skipped.
void DressPanel::PlayerScore() {
    SumPlayerScore();
    const bool main = Game().dressSceneType == DressSceneType::MainLine;
    if (main) MakeNpcScore();
    for (int w : {3, 1, 2, 3, 2, 1}) beishu.push_back(w);
    // Without a Role no hearts are made. The routine below then has an empty list and goes
    // straight to its ending, so the contest still reaches a result.
    if (Role* role = Role::Instance.get()) MakeHearts(false, role->fxSpawnList, playerTotalScore);
    StartRoutine(PlayPlayerHearts());
    if (main) NpcScore();
}

void DressPanel::NpcScore() {
    if (npcRole) MakeHearts(true, npcRole->fxSpawnList, npcTotalScore);
}

engine::Routine DressPanel::PlayPlayerHearts() { return PlayHearts(false); }
engine::Routine DressPanel::PlayNpcHearts() { return PlayHearts(true); }

// Launches one side's hearts in turn and then schedules what follows. For six hearts the last
// leaves at 5.4 seconds and the follow-up comes one second later. A skip clears the state flag,
// which is tested before every wait, and the routine then ends without scheduling anything.
engine::Routine DressPanel::PlayHearts(bool npc) {
    bool& state = npc ? npcFxState : playerFxState;
    if (!state) co_return;
    std::vector<BezierFx*>& list = npc ? npcBezierFx : playerBezierFx;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (!state) co_return;
        co_await engine::WaitSeconds(kHeartGap);
        list[k]->PlayFx();
    }
    // A side that finishes by itself counts like a tap. After the player's hearts run out
    // clickCount is 1, so the next real tap makes it 2 and skips the opponent's side, not the
    // player's again.
    ++clickCount;
    if (npc) {
        After(1, [this] { OnNpcHeartsDone(); });
        After(1, [] { Zel::EventCenter::Broadcast<GameEventType::GameResult>(GameManager::Instance()->playerWon); });
    } else {
        After(1, [this] {
            // The box's heart lights once the last flight has had time to land.
            if (heartPlayerFx) heartPlayerFx->SetActive(true);
        });
        After(1, [this] { OnPlayerHeartsDone(); });
    }
}

// The heart's share goes into a count-up routine and the heart returns to the pool at once; the
// routine works from the number alone and does not need the object.
void DressPanel::OnPlayerHeartArrived(float part, engine::SceneObject* heart) {
    StartRoutine(CountUpPlayerScore(part));
    if (heart) Zel::PoolManager::Despawn(*heart);
}

void DressPanel::OnNpcHeartArrived(float part, engine::SceneObject* heart) {
    StartRoutine(CountUpNpcScore(part));
    if (heart) Zel::PoolManager::Despawn(*heart);
}

engine::Routine DressPanel::CountUpPlayerScore(float addCount) { return CountUp(false, addCount); }
engine::Routine DressPanel::CountUpNpcScore(float addCount) { return CountUp(true, addCount); }

// Rolls one side's displayed score up by a heart's share in 0.3 seconds. A tween produces the
// values and this routine copies them to the text once a frame. Hearts that land after the side
// was finished or skipped add nothing.
engine::Routine DressPanel::CountUp(bool npc, float addCount) {
    Side s = SideOf(npc);
    if (!s.fxState) co_return;
    s.addAni = true;
    engine::Ref<engine::Text> text(s.text);
    if (text) engine::TweenScale(text->object(), 1.3f, 0.3f).Unscaled();
    const float target = s.current + addCount;
    // The tween writes to a shared float, not to a local of this coroutine, so it can run on after
    // the routine has ended. Its end callback reaches the panel's flag only while the screen is
    // live.
    auto value = std::make_shared<float>(s.current);
    bool* addAni = &s.addAni;
    engine::Ref<DressPanel> self(this);
    s.tween = engine::Tween::Float(s.current, target, 0.3f, [value](float v) { *value = v; })
                  .Ease(engine::Ease::OutCubic)
                  .OnComplete([self, addAni] {
                      if (Live(self)) *addAni = false;
                  });
    // The loop has two exits. When the tween ends, or JumpFx clears both flags, addAni is false
    // and the new subtotal is kept. When only fxState drops, as OnPlayerHeartsDone does, the text
    // jumps to the side's full total.
    while (s.addAni && s.fxState) {
        if (text) text->SetText(StringFormat(*value));
        co_await engine::NextFrame();
    }
    if (!s.addAni) {
        s.current = target;
    } else if (text) {
        text->SetText(StringFormat(s.total));
    }
    if (text) engine::TweenScale(text->object(), 1.f, 0.1f).Unscaled();
}

// Rounds to a whole number and puts in commas from the right: 1234567 gets one at position 4, then
// one at position 1, giving 1,234,567. The sign is kept apart while grouping, so -123 does not
// turn into "-,123".
std::string DressPanel::StringFormat(float value) {
    const long long whole = std::llround(value);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return whole < 0 ? "-" + digits : digits;
}

void DressPanel::OnPlayerHeartsDone() {
    // Clearing the flag first makes any count-up still running leave its loop, and it then writes
    // the same total as the line below.
    playerFxState = false;
    // The box shows the total even when a late heart is still on its way.
    if (playerScoreTxt) playerScoreTxt->SetText(StringFormat(playerTotalScore));
    switch (Game().dressSceneType) {
        case DressSceneType::Practise:
            Zel::EventCenter::Broadcast<GameEventType::PlayPractiseGameOver>(playerTotalScore);
            break;
        case DressSceneType::Theme:
            Zel::EventCenter::Broadcast<GameEventType::PlayThemeGameOver>(playerTotalScore);
            break;
        // The main line is not over yet: the opponent's hearts start only now, and the result
        // follows from their end.
        case DressSceneType::MainLine: StartRoutine(PlayNpcHearts()); break;
        case DressSceneType::FromFaceSpa: break;
    }
}

// Only settles the opponent's box. The result is announced by a separate timer that PlayHearts
// sets right after the one for this step.
void DressPanel::OnNpcHeartsDone() {
    npcFxState = false;
    if (NpcScoreTxt) NpcScoreTxt->SetText(StringFormat(npcTotalScore));
    if (heartNpcFx) heartNpcFx->SetActive(true);
}

void DressPanel::PlayerContentOnClick() {
    ++clickCount;
    switch (Game().dressSceneType) {
        case DressSceneType::MainLine:
            // The first step skips the player's hearts, the second the opponent's, and later taps
            // do nothing. Because a side's natural end also raises the count, one tap during the
            // opponent's turn is enough.
            if (clickCount == 1)
                JumpPlayerFx();
            else if (clickCount == 2)
                JumpNpcFx();
            break;
        case DressSceneType::FromFaceSpa:
            // One tap ends both face-spa routines: the tips stop appearing and the score goes
            // straight to its final value.
            playFx = false;
            addScoreAni = false;
            break;
        case DressSceneType::Theme:
        case DressSceneType::Practise: break;
    }
}

// Stops a side where it stands. The flag stops further launches, the tween is killed and every
// flight is switched off, launched or not. addAni is cleared by hand so that a waiting CountUp
// leaves its loop. The final number is written later by the snap step.
void DressPanel::JumpFx(bool npc) {
    Side s = SideOf(npc);
    s.fxState = false;
    s.tween.Kill();
    for (BezierFx* fx : s.fx) fx->SetActive(false);
    s.addAni = false;
}

// The stopped player routine will no longer lead on to the opponent, so the opponent's hearts are
// started from here. The half-second delay lets a running count-up finish its closing shrink
// before the total is written.
void DressPanel::JumpPlayerFx() {
    JumpFx(false);
    After(0.5f, [this] { SnapPlayerScore(); });
    StartRoutine(PlayNpcHearts());
}

void DressPanel::JumpNpcFx() {
    JumpFx(true);
    After(0.5f, [this] { SnapNpcScore(); });
    // The result comes 1.5 seconds after the skip, one second after the opponent's final score has
    // appeared.
    After(1.5f, [] { Zel::EventCenter::Broadcast<GameEventType::GameResult>(GameManager::Instance()->playerWon); });
}

void DressPanel::SnapPlayerScore() {
    if (engine::Text* text = playerScoreTxt.get()) {
        // Scale tweens are killed before the size is reset; one still running would overwrite it
        // on its next step and leave the number enlarged.
        engine::KillTweens(text->object());
        text->object().rect().SetLocalScale(1);
        text->SetText(StringFormat(playerTotalScore));
    }
    if (heartPlayerFx) heartPlayerFx->SetActive(true);
}

void DressPanel::SnapNpcScore() {
    if (engine::Text* text = NpcScoreTxt.get()) {
        engine::KillTweens(text->object());
        text->object().rect().SetLocalScale(1);
        text->SetText(StringFormat(npcTotalScore));
    }
    if (heartNpcFx) heartNpcFx->SetActive(true);
}

// --- the face spa ---

void DressPanel::SubmitFromFaceSpa() {
    if (engine::Button* back = backGameButton.get()) {
        engine::KillTweens(back->object());
        engine::TweenAnchoredX(back->object(), -84, preTime).Unscaled();
    }
    if (SubmitLookButton) SubmitLookButton->object().SetActive(false);
    if (_Component && _Component->BetButton) _Component->BetButton->object().SetActive(false);
    if (engine::SceneObject* doll = PlayerRect.get()) {
        engine::KillTweens(*doll);
        engine::Ref<DressPanel> self(this);
        engine::TweenScale(*doll, 0.8f, 0.4f).OnComplete([this, self] {
            if (Live(self)) ShowFaceSpaStage();
        });
    }
    // The total has to be ready before the two routines start, since the tips split it into parts
    // and the count-up takes it as its goal.
    FromFaceSpaTotalScore();
    StartRoutine(PlayFaceSpaTips());
    StartRoutine(CountUpFaceSpaScore());
    const int seconds = static_cast<int>(engine::Time::Get().time() - Game().studioGameTime);
    AnalyticsMgr::Instance().Studio(seconds);
}

void DressPanel::ShowFaceSpaStage() {
    if (engine::CanvasGroup* group = ScoreContentCG.get()) engine::TweenAlpha(*group, 1, 0.5f).Delay(0.2f);
    if (PlayerScoreRect) PlayerScoreRect->rect().SetAnchoredPosition({-69, -55});
    if (NpcScoreRect) NpcScoreRect->SetActive(false);
    PopHead();
    // From here on a tap can cut the tips and the count-up short.
    EnableButton(PlayerContentButton.get(), true);
}

// Shows twelve tips half a second apart, alternating a phrase with its share of the score. They
// take 6 seconds, the same as the count-up running beside them.
engine::Routine DressPanel::PlayFaceSpaTips() {
    tip_score.clear();
    // The rates add up to 10, so each share is a number of tenths of the total, cut to a whole. A
    // total of 87 gives 8, 17, 17, 17, 17 and 8, which is 84: the tips can add up to slightly less
    // than the score shown.
    for (int r : score_rate) tip_score.push_back(static_cast<int>(fromFaceSpaTotalScore / 10 * static_cast<float>(r)));
    const std::size_t count = 2 * tip_list.size();
    Zel::ILoader* loader = Loader();
    const engine::Template* prefab =
        loader ? loader->LoadPrefab(kFaceSpaText) : engine::Resources::Load<engine::Template>(kFaceSpaText);
    for (std::size_t shown = 0; playFx && shown < count; ++shown) {
        co_await engine::WaitSeconds(0.5f);
        // The flag is tested again because a tap may come during the wait, and no further tip
        // should appear after it.
        if (!playFx) co_return;
        engine::SceneObject* layer = Layer(Zel::PanelOrder::CanvasWindows);
        if (!prefab || !layer) {
            engine::Log::Error("face-spa tips: no tip template or no window layer");
            co_return;
        }
        engine::SceneObject* o = engine::Instantiate(*prefab, layer);
        FaceSpaText* tip = o->GetComponent<FaceSpaText>();
        if (!tip) tip = &o->AddComponent<FaceSpaText>();
        // Even steps show a phrase and odd steps the score belonging to it: step 0 uses id 10093,
        // step 1 the first share, step 2 id 10094.
        if (shown % 2 == 0)
            tip->OnStart(tip_list[shown / 2]);
        else
            tip->OnStart(std::to_string(tip_score[shown / 2]));
    }
}

// Counts from 0 to the total in 6 seconds, or until a tap clears addScoreAni. Both ways meet in
// the same ending, so a skip also stores the score and opens the result.
engine::Routine DressPanel::CountUpFaceSpaScore() {
    const int total = static_cast<int>(fromFaceSpaTotalScore);
    // Held by shared pointers because a tap ends the loop but not the tween, which goes on writing
    // to these values.
    auto currentScore = std::make_shared<int>(0);
    auto isAni = std::make_shared<bool>(true);
    engine::Tween::Float(0, static_cast<float>(total), 6,
                         [currentScore](float v) { *currentScore = static_cast<int>(v); })
        .Ease(engine::Ease::Linear)
        .OnComplete([isAni] { *isAni = false; });
    engine::Ref<engine::Text> text = playerScoreTxt;
    if (text) engine::TweenScale(text->object(), 1.4f, 0.3f);
    while (*isAni && addScoreAni) {
        if (text) text->SetText(std::to_string(*currentScore));
        co_await engine::NextFrame();
    }
    if (text) {
        text->SetText(std::to_string(total));
        engine::TweenScale(text->object(), 1.f, 0.1f);
    }
    co_await engine::WaitSeconds(0.3f);
    // The final score is stored before the result screen opens, so it is already in place when
    // that screen starts.
    StudioDataManager::GetInstance()->facespaScore = total;
    OpenScreen("FaceSpaOverPanel");
}

// --- after the result ---

void DressPanel::InitHomeContent() {
    engine::SceneObject* group = UIRect ? UIRect->Find("HomeContent") : nullptr;
    if (!group) {
        engine::Log::Error("DressPanel: no \"HomeContent\" in the template");
        return;
    }
    // The home group and its buttons are found at submit time. HomeContentShowAni relies on this
    // and returns early when the group was never set.
    homeContentCG = group->GetComponent<engine::CanvasGroup>();
    ScreenShootButton = Utility::GetComponent<engine::Button>(*group, "ScreenShootButton");
    HomeButton = Utility::GetComponent<engine::Button>(*group, "HomeButton");
    PostButton = Utility::GetComponent<engine::Button>(*group, "PostButton");
    // Each connection goes into buttons_, so the panel holds it together with its other button
    // handlers. A button missing from the template is skipped.
    auto wire = [this](engine::Button* button, void (DressPanel::*handler)()) {
        if (button) buttons_.push_back(button->onClick.Add([this, handler] { (this->*handler)(); }));
    };
    wire(ScreenShootButton.get(), &DressPanel::ScreenShootButtonOnClick);
    wire(HomeButton.get(), &DressPanel::HomeButtonOnClick);
    wire(PostButton.get(), &DressPanel::PostButtonOnClick);
}

void DressPanel::HomeContentShowAni() {
    engine::CanvasGroup* group = homeContentCG.get();
    if (!group) return;
    const DressSceneType type = Game().dressSceneType;
    // After theme and practice only the home button is offered: the screenshot and post buttons
    // are scaled to zero instead of being deactivated.
    const float extras = type == DressSceneType::Theme || type == DressSceneType::Practise ? 0.f : 1.f;
    for (engine::Button* b : {ScreenShootButton.get(), PostButton.get()})
        if (b) b->object().rect().SetLocalScale(extras);
    engine::SceneObject& o = group->object();
    // The scale tweens belong to the object and the fade to the group, so both have to be cleared
    // before the pop starts from zero.
    engine::KillTweens(o);
    engine::KillTweens(*group);
    o.rect().SetLocalScale(0);
    engine::Ref<engine::CanvasGroup> held(group);
    // It pops past full size and settles; its buttons answer only once it is fully shown.
    engine::TweenScale(o, 1.1f, 0.2f).OnComplete([held] {
        if (held) engine::TweenScale(held->object(), 1.f, 0.1f);
    });
    engine::TweenAlpha(*group, 1, 0.2f).OnComplete([held] {
        if (held) Utility::EnableCanvasGroup(*held, true);
    });
    // The stage's chat group is used when there is one, otherwise the panel's own. The chat is
    // hidden and stopped so that it does not run on behind the home buttons.
    engine::CanvasGroup* chat = stage_ ? stage_->DialogContent_CG.get() : DialogContent_CG.get();
    ShowGroup(chat, false);
    if (stage_) stage_->StopChat();
}

// Hands over two callbacks, one to hide the buttons and one to bring them back. Either may come
// after the screen has closed, so both check it before touching a field.
void DressPanel::ScreenShootButtonOnClick() {
    engine::Ref<DressPanel> self(this);
    ScreenShootUti::Instance()->ScreenShoot(
        [this, self] {
            // The buttons stay out of the saved picture.
            if (!Live(self)) return;
            EnableButton(ScreenShootButton.get(), false);
            ShowGroup(homeContentCG.get(), false);
        },
        [this, self] {
            if (!Live(self)) return;
            ShowGroup(homeContentCG.get(), true);
            // A short pause, so a second tap cannot start another capture at once.
            After(0.5f, [this] { EnableButton(ScreenShootButton.get(), true); });
        });
    AnalyticsMgr::Instance().SaveImage();
}

// Clears the stage for the picture and leaves the player's doll alone in view. What is hidden here
// is brought back by the Restore guard in CapturePostPicture, so a change to one needs the
// matching change in the other.
void DressPanel::PostButtonOnClick() {
    Utility::DespawnTip();
    ShowGroup(homeContentCG.get(), false);
    if (npcRole && npcRole->transform) npcRole->transform->SetActive(false);
    ComponentsManager& bar = ComponentsManager::Instance();
    bar.HideCollectDiamondEffect();
    bar.HideCollectGoldEffect();
    bar.HideCurrencyGroup(false, false);
    if (engine::SceneObject* doll = PlayerRect.get()) {
        engine::KillTweens(*doll);
        doll->rect().SetLocalScale(engine::Vec3{0.6f, 0.6f, 1});
        // The position is remembered before the doll is moved. A doll left of centre, such as a
        // loser at -400, is brought to the middle for the picture; a winner at 45 stays. The
        // fraction is dropped, so the doll returns to a whole x.
        tempX = static_cast<int>(doll->rect().anchoredPosition().x);
        if (tempX < 0) doll->rect().SetAnchoredPosition({0, 187});
    }
    if (head) head->rect().SetLocalScale(0);
    if (winner) winner->SetActive(false);
    // Even with no delay the capture runs from a timer and not inside this tap, after all the
    // pieces above have been hidden.
    After(0, [this] { CapturePostPicture(); });
}

void DressPanel::CapturePostPicture() {
    // Whatever happens to the capture, the stage comes back as it was.
    struct Restore {
        // The guard is declared outside the try block, so its destructor runs after success and
        // after a logged failure alike. Only x comes from the remembered position; scale and
        // height are set to constants.
        DressPanel& p;
        ~Restore() {
            ShowGroup(p.homeContentCG.get(), true);
            if (p.npcRole && p.npcRole->transform) p.npcRole->transform->SetActive(true);
            ComponentsManager::Instance().ShowCurrencyGroup(CurrencyBarShowType::All, false);
            if (engine::SceneObject* doll = p.PlayerRect.get()) {
                doll->rect().SetLocalScale(engine::Vec3{0.8f, 0.8f, 1});
                doll->rect().SetAnchoredPosition({static_cast<float>(p.tempX), 187});
            }
            if (p.head) p.head->rect().SetLocalScale(1);
            if (p.winner) p.winner->SetActive(true);
        }
    } restore{*this};
    try {
        engine::SceneObject* canvas = Zel::GameLanuch::MainCanvas.get();
        // The panel's own size stands in when there is no main canvas. With neither, the size is
        // zero and the check below gives up before anything is captured.
        if (!canvas) canvas = panelTransform.get();
        const engine::Vec2 size = canvas ? canvas->rect().size() : engine::Vec2{0, 0};
        const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        if (w <= 0 || h <= 0) throw std::runtime_error("no canvas to capture");
        // The screen draws in its own pixels, the block is cut in canvas units: on a screen of
        // another size than the canvas the shot is read through the canvas' scale.
        engine::App& app = engine::App::Current();
        std::unique_ptr<engine::Texture> shot =
            app.Service<engine::Display>().CaptureInto(app.screenWidth(), app.screenHeight());
        if (!shot || shot->Width() <= 0 || shot->Height() <= 0) throw std::runtime_error("the capture made no picture");
        std::unique_ptr<engine::Texture> picture = ScreenShootUti::CropPostPicture(*shot, w, h);
        std::vector<std::uint8_t> jpg = picture->EncodeJPG();
        if (jpg.empty()) throw std::runtime_error("the picture did not encode");
        // The bytes are moved into the window's arguments, so jpg must not be used after this
        // call.
        OpenScreen("PostDynamicsWindow", {std::move(jpg)});
    } catch (const std::exception& e) {
        // Failures end here as a log entry: this runs from a timer, and the player returns to the
        // home buttons without a post window.
        engine::Log::Error(std::string("post picture: ") + e.what());
    }
}

void DressPanel::HomeButtonOnClick() {
    Zel::PanelController& panels = Zel::PanelController::Instance();
    // The mode is copied before the panels change, because the ad scene is picked from it after
    // the close. LeaveAdsScene is static and needs no live panel.
    const DressSceneType type = Game().dressSceneType;
    panels.Open("HomePanel");
    panels.Close("DressPanel");
    // Nothing of the screen is read from here on: the close may have freed it.
    if (!Game().isShowedRewardAD) {
        // The very first leave and the guide pass without an interstitial. The first-play flag is
        // cleared below in either case, so later leaves can show one.
        if (!PlayerPrefsData::IsFirstPlayInsert() && !PlayerPrefsData::IsGuide())
            if (Zel::IAds* ads = Zel::AdsController::Instance().AdsInstance())
                ads->PlayInsertAds(nullptr, true, LeaveAdsScene(type));
        PlayerPrefsData::IsFirstPlayInsert(false);
    }
    AnalyticsMgr::Instance().GuideStep(10);
}
