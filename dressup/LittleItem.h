#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/WardrobeRecords.h"

// One cell of an item strip: the item's icon, its selection mark and lock badge. A tap wears the
// item or asks for its unlock; a granted unlock is saved, worn and moves the cell to the closet.
// The cell lives on its pooled strip object and is registered by item id for the open screen.
// The select operations are virtual so the wearing rules can be checked against a recording cell.
class LittleItem : public engine::Component {
public:
    engine::Ref<engine::SceneObject> transform;
    engine::Ref<engine::Image> selectedImage;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    GameItemBase* gameItemBase = nullptr;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> unlockTimeObj;
    engine::Ref<engine::Text> unlockTimeText;
    bool isUnlocked = true;
    engine::Ref<engine::Image> Lock;
    engine::Ref<engine::Image> adsBadge;
    bool isMakeUp = false;
    engine::RoutineHandle unlockTimeRoutine;
    bool IsForeverUnLock = false;
    static constexpr float countdownWait = 5.0f;
    static constexpr std::int64_t kTimedUnlockSeconds = 43199;

    // Builds the cell on a strip object; the object needs "Selected", "Icon", "UnlockTime/Text",
    // "Lock" and "ads", and a Button and Image of its own.
    // `choose` wears a tapped or unlocked item: the dress-up rules, handed in by the screen.
    using Choose = std::function<void(GameItemBase&)>;
    static LittleItem& Create(engine::SceneObject& cell, DressUpData& record, Choose choose);
    static LittleItem& Create(engine::SceneObject& cell, MakeUpData& record, Choose choose);
    Choose choose;

    std::string UnlockKeyID() const;
    std::string UnlockTimeKeyID() const;

    void ButtonOnClick();
    // An unlock was granted: "gold" or "rwd" (a rewarded video).
    void CallBack(const std::string& source);
    void SetUnLock(bool unlocked);

    virtual void OnSelect();
    virtual void OnDefaultSelect();
    virtual void OnDisSelect();
    virtual void WearOut();
    virtual void WearOutFaceOrShadow();
    virtual void DeleteID(bool selected);
    void LipstickTool();

    // The timed unlock, only reached with the reward-window experiment on.
    void ShowTimeTip();
    engine::Routine UnlockTime();

protected:
    void OnDestroy() override;

private:
    void Init(GameItemBase& record);
    void ShowIcon();
    void Mark(bool selected);
    void GuideAfterClick();
    void OnTutorialVideoDone();
    void ExpireTimedUnlock();
    engine::Image* Badge() const;
    std::optional<int> registeredId_;
    engine::Connection click_;
};
