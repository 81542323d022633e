#pragma once
#include <memory>
#include <vector>

#include "dressup/DialogPK.h"
#include "dressup/NPCRole.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

// The contest stage of the dress-up screen: the opponent doll beside the player's and the
// audience chat scrolling over the lower screen. The screen holds one and calls these steps
// when a look has been submitted; it destroys the stage with itself.
class DressStage : public engine::Object {
public:
    static constexpr const char* kDialogTemplate = "Vestro/Prefabs/Items/Dialog";
    static constexpr int kChatTween = 1000;
    static constexpr int kFirstLines = 10;

    engine::Ref<engine::SceneObject> UIRect;         // the screen's UI rect, holding "DialogContent"
    engine::Ref<engine::SceneObject> PlayerContent;  // where the dolls stand

    std::vector<int> chatIds;
    engine::Ref<engine::CanvasGroup> DialogContent_CG;
    engine::Ref<engine::SceneObject> DialogContent_Rect;
    engine::Ref<engine::SceneObject> dialogContent;
    std::unique_ptr<DialogPK> _dialogPk;
    int index = kFirstLines;
    float totalHeight = 355;
    std::unique_ptr<NPCRole> npcRole;

    DressStage(engine::SceneObject* uiRect, engine::SceneObject* playerContent);
    ~DressStage() override;

    // Brings the opponent on (main line only; the caller decides).
    NPCRole* ShowOpponent();
    void StartChat();
    void NextChatLine();
    void StopChat();
    // What the screen's close does: the opponent's listener goes.
    void Destroy();
};
