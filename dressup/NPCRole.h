#pragma once
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/NPCDress.h"
#include "records/WardrobeRecords.h"

// The main-line opponent: a second doll on the stage, dressed from the theme's outfit table,
// that counts down, fades in and then starts the scores through the event bus. A plain object
// holding references into its template instance; its timed steps run on timers and on the
// launcher, so they go on without it, and every step checks that the doll is still there.
// Writes an outfit fallback to the log.
void LogOutfitFallback(const std::string& message);

class NPCRole : public engine::Object {
public:
    static constexpr const char* kTemplate = "Vestro/Prefabs/Items/NPCRole";
    static constexpr float kMakeUpScale = 0.335f;
    static constexpr engine::Vec3 kMakeUpPosition{-31, 468, 0};
    static constexpr engine::Vec3 kStagePosition{238, 187, 0};
    static constexpr float kStageScale = 0.8f;

    std::string HeadLayer;
    const engine::Template* roleItemObj = nullptr;
    engine::Ref<engine::SceneObject> transform;
    std::map<std::string, engine::Ref<engine::SceneObject>> orderLayer;
    std::vector<int> layerIndex;
    engine::Ref<engine::Image> HeadImg;
    engine::Ref<engine::Text> NameTxt;
    engine::Ref<engine::SceneObject> dollRect;
    engine::Ref<engine::CanvasGroup> dollCG;
    engine::Ref<engine::SceneObject> TimeTip;
    engine::Ref<engine::Text> TimeTxt;
    engine::Ref<engine::Text> ContentTxt;
    engine::Ref<engine::SceneObject> AppearEffect;
    int countDown = 4;
    engine::Ref<engine::Image> shadow;
    engine::Ref<engine::SceneObject> fxContent;
    std::vector<engine::Ref<engine::SceneObject>> fxSpawnList;

    // root: a fresh instance of kTemplate; parent: the screen's PlayerContent.
    NPCRole(engine::SceneObject& root, engine::SceneObject* parent, std::shared_ptr<engine::Sprite> head, int nameId);
    ~NPCRole();
    NPCRole(const NPCRole&) = delete;
    NPCRole& operator=(const NPCRole&) = delete;

    // Removes the pool-recycle listener; the screen's Destroy calls it.
    void Clean();

    // The outfit worn: any row when the player is to win, the first best row when to lose. A
    // theme without rows gives null; a losing theme without a best row falls back to its first
    // row. Both are logged: the opponent then wears its defaults, or that row.
    static const NPCDress* ChooseOutfit(const std::vector<NPCDress*>* rows, bool playerWon, engine::Random& random);
    // The item a category wears: index 1 to count - 1 of the theme's list, never the first
    // listed item; a list of one falls back to index 0 and an empty one to none, with a log line.
    template <class T>
    static const T* ChooseItem(const std::vector<T*>& list, std::mt19937& random, int category);

private:
    void WearDefaults();
    void WearOutfit();
    engine::Routine WearItem(GameItemBase item, engine::Ref<NPCRole> self);
    void StartWearing(const GameItemBase& item);
    void SpawnRoleItem(const GameItemBase& item, engine::SceneObject& layer);
    void SortLayers();
    void RecycleRoleItems();
    void OnHeadPopped();
    engine::Routine CountDown(engine::Ref<NPCRole> self);
    void PulseTimeTip();
    void HideTimeTip();
    void Appear();
    void ScheduleScoreStart();
    void ShowAppearEffect();
    void ShowTime();

    engine::Connection recycleListener_;
};

template <class T>
const T* NPCRole::ChooseItem(const std::vector<T*>& list, std::mt19937& random, int category) {
    if (list.size() >= 2) return list[std::uniform_int_distribution<std::size_t>(1, list.size() - 1)(random)];
    if (list.empty()) {
        LogOutfitFallback("opponent outfit: category " + std::to_string(category) + " offers no item, skipped");
        return nullptr;
    }
    LogOutfitFallback("opponent outfit: category " + std::to_string(category) + " offers one item, wearing it");
    return list.front();
}
