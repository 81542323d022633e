/*
 * Shows a short message, given as a language row id or as a value of its own, and closes itself
 * through PanelController. Inited finds the label, OnShow fills it, and OpenAnimation slides the
 * panel up and starts the timer whose end calls Delet. The callbacks hold the toast weakly, since
 * it may be gone before they run.
 */
#include "framework/ToastTip.h"

#include <any>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/AssetsPath.h"
#include "framework/CommonData.h"
#include "framework/PanelController.h"

namespace Zel {

namespace {

// The text form of a message given as any value.
std::string TextForm(const std::any& value) {
    // any_cast matches the exact stored type, so each kind needs its own line; a short, say, ends
    // at the type name below.
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
    if (const auto* v = std::any_cast<int>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<long>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<long long>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<unsigned>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<bool>(&value)) return *v ? "True" : "False";
    if (const auto* v = std::any_cast<float>(&value)) {
        // The stream's default is six significant digits: 1234567 comes out as 1.23457e+06.
        std::ostringstream out;
        out << *v;
        return out.str();
    }
    if (const auto* v = std::any_cast<double>(&value)) {
        std::ostringstream out;
        out << *v;
        return out.str();
    }
    if (!value.has_value()) return "";
    return value.type().name();
}

}  // namespace

void ToastTip::OnInit() {
    templatePath = AssetsPath::Toast;
    cacheType = CacheType::Cache;
    panelOrder = PanelOrder::CanvasTips;
}

void ToastTip::Inited() {
    engine::SceneObject* text = panelTransform->Find("Text");
    // Without a "Text" child the label stays unset and OnShow skips the writing.
    if (text) label_ = text->GetComponent<engine::Text>();
}

void ToastTip::OnShow(const PanelArgs& para) {
    if (para.empty()) throw std::invalid_argument("ToastTip: no toast type given");
    // Must hold a ToastType exactly; an int 1 throws std::bad_any_cast.
    const ToastType type = std::any_cast<ToastType>(para.at(0));
    if (type == ToastType::Text) {
        const std::string message = TextForm(para.at(1));
        if (auto* l = label_.get()) l->SetText(message);
    } else if (type == ToastType::LangID) {
        const int id = std::any_cast<int>(para.at(1));
        const std::string& message = CommonData::Instance().LanguageData.at(id).text;
        if (auto* l = label_.get()) l->SetText(message);
    }
}

void ToastTip::OpenAnimation() {
    PanelBase::OpenAnimation();
    // A toast opened again while still up would otherwise be closed by the timer of its earlier
    // opening.
    engine::CancelInvoke(pendingDelet_);
    pendingDelet_ = {};
    engine::SceneObject& root = *panelTransform;
    root.rect().SetLocalPosition({0, -300, 0});
    engine::PlayForwardTweens(root);
    engine::Ref<ToastTip> self(this);
    // 0.1 s of slide and 1 s of rest: the toast closes about 1.1 s after opening.
    engine::TweenLocalY(root, 0, 0.1f).OnComplete([self] {
        if (ToastTip* toast = self.get())
            toast->pendingDelet_ = engine::Invoke(*toast, 1.0f, [self] {
                if (ToastTip* t = self.get()) t->Delet();
            });
    });
}

void ToastTip::Delet() { PanelController::Instance().Close(fullName()); }

}  // namespace Zel
