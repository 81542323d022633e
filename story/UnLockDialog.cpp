/*
 * Supplies the shared half of the price dialogs: Inited finds the texts and buttons, InitText
 * fills the fixed labels, and ShowPrice fills in the offer. Derived panels connect the buttons
 * themselves and call ShowPrice from OnShow.
 */
#include "story/UnLockDialog.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PanelController.h"
#include "framework/WindowParts.h"

namespace {

// Replaces the first "{0}" only: "Buy for {0}?" with 30 becomes "Buy for 30?". Text without the
// marker is returned unchanged.
std::string Format0(std::string text, int value) {
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

void UnLockDialog::OnInit() {
    templatePath = template_;
    cacheType = Zel::CacheType::RealTime;
    panelOrder = Zel::PanelOrder::Canvas;
}

void UnLockDialog::Inited() {
    PanelBase::Inited();
    engine::SceneObject& root = *panelTransform;
    titleTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/TitleTxt", name_);
    contentTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/ContentStr", name_);
    cancelTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/CancleButton/Text", name_);
    confirmTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/ConfirmButton/Text", name_);
    priceTxt = &homeparts::NeedComponent<engine::Text>(root, "Content/Diamond/Text", name_);
    cancelButton = &homeparts::NeedComponent<engine::Button>(root, "Content/CancleButton", name_);
    confirmButton = &homeparts::NeedComponent<engine::Button>(root, "Content/ConfirmButton", name_);
    InitText();
}

void UnLockDialog::InitText() {
    // A language change can call this before Inited has found the texts. Testing one is enough,
    // since Inited looks them all up before calling here.
    if (!titleTxt.get()) return;
    titleTxt->SetText(homeparts::LanguageText(10049));
    cancelTxt->SetText(homeparts::LanguageText(10047));
    confirmTxt->SetText(homeparts::LanguageText(10048));
}

void UnLockDialog::OnCancel() { Zel::PanelController::Instance().Close(name_); }

// Needs Inited to have run, as the texts are used without a test.
void UnLockDialog::ShowPrice(int price, int textId) {
    priceTxt->SetText("x" + std::to_string(price));
    contentTxt->SetText(Format0(homeparts::LanguageText(textId), price));
}
