#pragma once
#include "baselib/SingletonBase.h"
#include "engine/core/Template.h"

// The wear-on effect that plays over the dress-up screen while an unlocked item goes onto the
// doll. Each play is its own pooled copy on the effect layer, returned 1.5 s after it started.
class PlayFx : public SingletonBase<PlayFx> {
public:
    static constexpr const char* kWearOnFx = "Vestro/Prefabs/Fx/WearOnFx";
    static constexpr float kShowSeconds = 1.5f;

    // The template, loaded through the loader on first read.
    const engine::Template* WearOnFx();
    void PlayWearOnFx();

    // Drops the loaded template, so the next app loads it again.
    void Forget() { wearOnFxTemplate = nullptr; }

private:
    const engine::Template* wearOnFxTemplate = nullptr;
};
