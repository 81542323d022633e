#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/WardrobeRecords.h"

// One category button of the dress-up or make-up menu: its icons, the trophy lock with its
// hint, the red dot of a newly opened category, and what a tap switches (the strip page, the
// make-up tool, the tab shown).
class MenuBigEquipItem : public engine::Component {
public:
    engine::Ref<engine::SceneObject> transform;
    const GameBigTypeDataBase* typeData = nullptr;
    engine::Ref<engine::SceneObject> selected;
    engine::Ref<engine::Image> selectedIcon;
    engine::Ref<engine::Image> NormalIcon;
    engine::Ref<engine::Button> button;
    bool isOpen = true;
    engine::Ref<engine::SceneObject> tip;
    engine::Ref<engine::SceneObject> LockBG;
    engine::Ref<engine::Image> LockIcon;
    bool tipShown = false;
    int lockedTapCount = 0;

    static MenuBigEquipItem& Create(engine::SceneObject& button, const DressUpEquipTypeData& row);
    static MenuBigEquipItem& Create(engine::SceneObject& button, const MakeUpEquipTypeData& row);

    engine::SceneObject* Tip();
    engine::Text* TypeTxt();
    engine::Text* Dis();
    engine::Image* Red();

    void SetSelectState(bool on);
    void ButtonOnClick();
    void ChangeTipState();
    void SwitchToDress();
    void SwitchToMake();
    void Release();
    // The saved red-dot keys' category part.
    std::string Name() const { return std::string(EnumName(typeData->typeID)); }

protected:
    void OnDestroy() override { Release(); }

private:
    void Init(const GameBigTypeDataBase& row);
    void ShowIcons(const char* selectedGroup, const char* normalGroup);
    void ShowTip(bool show);
    void Swap(BigEquipType& current);
    engine::Ref<engine::Text> typeTxt_, dis_;
    engine::Ref<engine::Image> red_;
    engine::Connection click_, mouseDown_;
};

// One menu page (dress-up or make-up), registered by its menu.
class BigEquipTypeContent : public engine::Component {
public:
    engine::Ref<engine::SceneObject> transform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::SceneObject> content;

    static BigEquipTypeContent& Create(engine::SceneObject& page, MenuContent menu);
    void ResetScrollRect();
};

// One item strip page, registered by its category; its strip frame slides out and back in on
// every change of page.
class LittleTypeContent : public engine::Component {
public:
    engine::Ref<engine::SceneObject> transform;
    const GameBigTypeDataBase* typeData = nullptr;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> stripFrame;

    static LittleTypeContent& Create(engine::SceneObject& page, const GameBigTypeDataBase& row);
    void ResetScrollRect();
    // Slides the strip frame out and back; `callBack` runs as it turns back, out of sight.
    void SwitchToHide(std::function<void()> callBack);
};
