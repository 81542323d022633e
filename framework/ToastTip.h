#pragma once
#include "engine/anim/Invoke.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/PanelBase.h"
#include "records/EnumName.h"

namespace Zel {

// How a toast's second open argument is read.
enum class ToastType {
    LangID = 0,  // a row of the language table
    Text = 1,    // the message itself, shown in its text form
};
ZEL_ENUM_NAMES(ToastType, "LangID", "Text")

// A one-line message that slides up near the middle of the screen, stays a second and closes
// itself. Opened with {ToastType, message}.
class ToastTip : public PanelBase {
public:
    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelArgs& para) override;
    void OpenAnimation() override;
    void Delet();

    engine::Text* label() const { return label_.get(); }

private:
    engine::Ref<engine::Text> label_;
    engine::InvokeHandle pendingDelet_;
};

}  // namespace Zel
