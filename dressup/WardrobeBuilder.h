#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

class DressPanel;
class GameManager;

// Builds the dress-up screen's wardrobe for the contest's theme on every opening: the theme's
// categories, their menu buttons and item strips from the pools, the offered items in a fresh
// order, and the doll in its "none" items. What it makes lands in the screen's fields and the
// game state, where the rest of the screen reads it.
class WardrobeBuilder {
public:
    explicit WardrobeBuilder(DressPanel& panel);

    void Build();

private:
    void DecideMainLineResult();
    void ForgetLastWardrobe();
    void ApplySavedUnlocks();
    void ChooseCategories();
    void SpawnMenus();
    void SpawnStrips();
    void CollectOfferedItems();
    void SpawnItemCells();
    void SpawnDoll();
    void WearNothing();
    void ReadDefaultIds();

    // A pooled copy of `prefab` under `parent` at scale 1, drawn last.
    static engine::SceneObject& SpawnUnder(const engine::Template& prefab, engine::SceneObject& parent);

    DressPanel& panel_;
    GameManager& game_;
};
