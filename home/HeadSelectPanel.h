#pragma once
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseGridView.h"
#include "framework/ButtonBase.h"
#include "framework/PanelBase.h"

// The profile picture choice: every picture of "Table/profile" in a grid, locked below its
// trophy count, with a preview; OK saves the choice, close leaves it.
class HeadSelectPanel : public Zel::PanelBase {
public:
    engine::Ref<Zel::ButtonBase> CloseButton;
    engine::Ref<Zel::ButtonBase> OKButton;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> OkButtonText;
    engine::Ref<Zel::BaseGridView> gridView;
    engine::Ref<engine::Image> CurrentHeadImg;
    engine::Ref<engine::SceneObject> BGRect;
    int currentSelectHeadId = 0;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void OpenAnimation() override;
    void CloseAnimation() override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitText();
    void SelectHead(int id);
    void OnClickOk();
    void OnClickClose();
    void RecycleCells();

private:
    void InitComponent();
    void FillGrid();
};

// A cell of the picture grid: the picture, its ring when selected and its lock.
class HeadItemScrollView : public Zel::BaseItem {
public:
    engine::Ref<engine::Image> item;
    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Image> unlock;
    bool InitedAddLister = false;
    bool SetDefaultHead = true;
    int tempHeadID = 10001;
    bool UpdateHeadState = false;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
    void Initialize() override;
    void UpdateContent(const Zel::BaseItemData& data) override;
    virtual void SetSelect(int id);
    void SetImageSpriteNUll();

private:
    engine::Connection select_;
    engine::Connection clear_;
    engine::Connection tap_;
};
