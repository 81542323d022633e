/*
 * Carries a panel from template instance through showing and hiding to its destruction or keeping.
 * Close goes through PanelController, which looks the panel up and calls CloseAnimation;
 * DestroyThisPanelObj then acts on cacheType. Init must have filled panelTransform and canvasGroup
 * before OpenAnimation runs. The registry in PanelController, keyed by fullName_, decides whether
 * a panel still counts as existing.
 */
#include "framework/PanelBase.h"

#include <stdexcept>

#include "engine/anim/Invoke.h"
#include "engine/anim/Tween.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiAssets.h"
#include "framework/EventCenter.h"
#include "framework/Helper.h"
#include "framework/LoaderManager.h"
#include "framework/PanelController.h"

namespace Zel {

namespace {

// A template root without a canvas group fails here, at the first show, since Init stores what
// GetComponent returned without testing it.
void ShowGroup(engine::CanvasGroup* group, bool show, const std::string& panel) {
    if (!group) throw std::runtime_error("panel " + panel + " has no canvas group on its template's root");
    Helper::SetActive(*group, show);
}

}  // namespace

void PanelBase::OpenAnimation() {
    OnShowing();
    // Done on each open, because a kept panel that reopens still holds its old place among the
    // layer's children.
    if (auto* root = panelTransform.get()) root->rect().SetAsLastSibling();
    ShowGroup(canvasGroup.get(), true, fullName_);
    OnShowed();
}

void PanelBase::CloseAnimation() {
    OnClosing();
    ShowGroup(canvasGroup.get(), false, fullName_);
    OnClosed();
    DestroyThisPanelObj();
    EventCenter::Broadcast<PanelEventType::PanelClose>(fullName_);
}

void PanelBase::Destroy(PanelBase& panel, const std::string& name) {
    // Unregistered first: from here GetPanel returns null for the name, so an Open in the same
    // frame builds a new panel instead of reviving one that waits for the sweep.
    PanelController::Instance().panels.erase(name);
    // Both go in the frame's end sweep, so the close steps still running on them stay safe.
    if (auto* root = panel.panelTransform.get()) root->scene().Destroy(*root);
    panel.object().scene().Destroy(panel);
    // The asset-bundle loader is installed by the start sequence; before that there is nothing to release.
    if (auto& loader = LoaderManager::Instance().loader) loader->UnloadUnUsedAtlas(false);
    // What nothing uses goes once the frame's sweep has taken the panel's objects.
    engine::UiAssets::UnloadUnusedAssets();
}

void PanelBase::OnClickEventForButton(engine::Button& button, std::function<void()> callback) {
    engine::Ref<engine::SceneObject> target(&button.object());
    // Read once here and not per click, since a click in mid-animation would take a shrunken scale
    // as the normal one. With scale 1 the button goes to 0.9, back to 1, and callback runs after
    // 0.2 s.
    const float scale = button.object().rect().localScale().x;
    buttonClicks_.push_back(button.onClick.Add([target, scale, callback] {
        engine::SceneObject* o = target.get();
        if (!o) return;
        auto seq = engine::Sequence::Create();
        seq.Append(engine::TweenScale(*o, scale * 0.9f, 0.1f));
        seq.Append(engine::TweenScale(*o, scale, 0.1f));
        seq.AppendCallback([callback] {
            if (callback) callback();
        });
    }));
}

void PanelBase::Init() {
    const engine::Template* prefab = engine::Resources::Load<engine::Template>(templatePath);
    engine::SceneObject* instance = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (!instance) throw std::runtime_error("panel " + fullName_ + ": no template at \"" + templatePath + "\"");
    panelTransform = instance;
    canvasGroup = instance->GetComponent<engine::CanvasGroup>();
}

void PanelBase::Close() { PanelController::Instance().Close(fullName_); }

void PanelBase::DestroyThisPanelObj() {
    PanelController& manager = PanelController::Instance();
    PanelBase* registered = manager.GetPanel(fullName_);
    if (!registered) return;
    switch (registered->cacheType) {
        case CacheType::RealTime: Destroy(*registered, fullName_); break;
        case CacheType::Cache:
            // Open clears this flag when the panel is shown again, and WaitCaching then returns
            // without destroying it.
            isCaching = true;
            engine::Invoke(*this, 5.0f, [this] { WaitCaching(); });
            break;
        case CacheType::Always: isCaching = true; break;
    }
    EventCenter::Broadcast<PanelEventType::PanelClose>(fullName_);
}

void PanelBase::WaitCaching() {
    if (!isCaching) return;
    if (PanelBase* registered = PanelController::Instance().GetPanel(fullName_)) Destroy(*registered, fullName_);
}

}  // namespace Zel
