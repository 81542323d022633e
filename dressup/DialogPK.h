#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "records/DialogData.h"

// The audience chat's column: pooled speech bubbles stacked downwards in a content rect that
// grows with them. Each bubble shows a comment, its emojis right to left, an optional emoji
// effect and a count; a long comment wraps at a width drawn anew for each bubble.
class DialogPK {
public:
    static constexpr const char* kEmjioTemplate = "Vestro/Prefabs/Items/Emjoi";
    static constexpr const char* kEffectPrefix = "Vestro/Prefabs/Emoji/";

    engine::Ref<engine::SceneObject> content;
    float viewHeight = 0;
    float space = 40;
    float maxTextWidth = 350;
    float nextY = 0;
    const engine::Template* dialogTemplate = nullptr;
    float emjioSpawnX = 47;
    float emjjioSpace = 35;
    float emjioSpawnY = -28;

    DialogPK(engine::SceneObject& content, const engine::Template* dialogTemplate);

    // Adds one bubble below the last one and grows the content rect; returns the bubble.
    engine::SceneObject* Chat(const DialogData& row);

    const engine::Template* EmjioItem();
    static engine::Vec2 GetContentSizeFitterPreferredSize(engine::SceneObject& rect, engine::ContentSizeFitter* fitter);
    // The engine's fitters know only the preferred size, so both axes measure that.
    static float GetFitSize(int axis, engine::SceneObject& rect, engine::ContentSizeFitter* fitter);

private:
    const engine::Template* emjioTemplate_ = nullptr;
};
