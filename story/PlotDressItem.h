#pragma once
#include <memory>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

struct PlotData;
class StoryComponent;
class StoryPanel;

// Drives one spawned cell of a story strip: an outfit or a scene, perhaps sold for diamonds.
// It lives as long as its strip, in the story player's `chapter1List`.
class PlotDressItem : public std::enable_shared_from_this<PlotDressItem> {
public:
    engine::Ref<engine::Image> selectedImg;
    engine::Ref<engine::Image> IconImg;
    engine::Ref<engine::Image> LockImg;
    engine::Ref<engine::Button> button;
    bool IsLock = false;
    const PlotData* plotData = nullptr;
    engine::Ref<StoryComponent> component;
    engine::Ref<StoryPanel> panel;

    PlotDressItem(engine::SceneObject& cell, const PlotData& row, StoryComponent& component, StoryPanel& panel);

    void OnClick();
    void Select();
    void SetUnlocked();
    void BuyCallBack();

private:
    engine::Connection click_;
};
