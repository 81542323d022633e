/*
 * Folds a block of developer controls in and out with one button. The template supplies the
 * button, the content and the starting state, which OnCreate applies before any click.
 */
#include "game/GM.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

void GM::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("ContentlButton"); it != s.end())
        reader.BindRef(
            *it, [this](engine::SceneObject* o) { ContentlButton = o ? o->GetComponent<Zel::ButtonBase>() : nullptr; });
    if (auto it = s.find("content"); it != s.end()) reader.BindRef(*it, content);
    showedGM = s.value("showedGM", showedGM);
}

void GM::OnCreate() {
    if (engine::SceneObject* c = content.get()) c->SetActive(showedGM);
    if (Zel::ButtonBase* b = ContentlButton.get()) {
        // The click handler holds a Ref, so a click after the panel is gone does nothing.
        engine::Ref<GM> self(this);
        b->onClick
            .Add([self] {
                if (GM* gm = self.get()) gm->Toggle();
            })
            .Release();
    }
}

void GM::Toggle() {
    // The state flips even when no content is bound.
    showedGM = !showedGM;
    if (engine::SceneObject* c = content.get()) c->SetActive(showedGM);
}
