#include "dressup/FaceSpaText.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"

void FaceSpaText::OnStart(int languageId) {
    auto& texts = Zel::CommonData::Instance().LanguageData;
    const auto* row = texts.Find(languageId);
    Play(row ? row->text : std::to_string(languageId));
}

void FaceSpaText::OnStart(const std::string& share) { Play("+ " + share); }

void FaceSpaText::Play(std::string text) {
    shown_ = std::move(text);
    engine::SceneObject& o = object();
    if (engine::SceneObject* label = o.Find("Text"))
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(shown_);
    engine::Ref<engine::SceneObject> held(&o);
    engine::TweenAnchoredY(o, o.rect().anchoredPosition().y + kRise, kSeconds).OnComplete([held] {
        if (held) engine::Destroy(*held);
    });
    if (auto* group = o.GetComponent<engine::CanvasGroup>())
        engine::TweenAlpha(*group, 0, kSeconds * 0.5f).Delay(kSeconds * 0.5f);
}
