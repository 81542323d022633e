#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/PanelBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
struct StoryData;

// Offers a locked chapter for its price in diamonds.
class UnLockStoryOrChapterPanel : public Zel::PanelBase {
public:
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> contentTxt;
    engine::Ref<engine::Text> cancelTxt;
    engine::Ref<engine::Text> confirmTxt;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> confirmButton;
    const StoryData* chapterRow = nullptr;
    std::function<void()> buyCallback;

    void OnInit() override;
    void Inited() override;
    void OnShow(const Zel::PanelArgs& para) override;
    void Destroy(Zel::PanelBase& panel, const std::string& name) override;

    void InitText();
    void OnCancel();
    void OnConfirm();
};
