#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/PanelBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// What the story's two price dialogs share: one template layout with a title, the offer's text,
// the price in diamonds, and a cancel and a confirm button.
class UnLockDialog : public Zel::PanelBase {
public:
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> contentTxt;
    engine::Ref<engine::Text> cancelTxt;
    engine::Ref<engine::Text> confirmTxt;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> confirmButton;

    void OnInit() override;
    void Inited() override;

    void InitText();
    void OnCancel();

protected:
    // `name`: the panel's registered name; `templatePath`: its template.
    UnLockDialog(const char* name, const char* templatePath) : name_(name), template_(templatePath) {}
    // The price beside the diamond and in the offer's text (`textId`, "{0}" for the price).
    void ShowPrice(int price, int textId);

    const char* const name_;

private:
    const char* const template_;
};
