/*
 * Plays one floating tip: both OnStart overloads build a text and pass it to Play, which places
 * the object, starts the rise and schedules its removal.
 */
#include "dressup/FaceSpaText.h"

#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"

void FaceSpaText::OnStart(int languageId) {
    // An id without a row shows as its own number instead of leaving the tip blank.
    const auto* row = Zel::CommonData::Instance().LanguageData.Find(languageId);
    Play(row ? row->text : std::to_string(languageId));
}

void FaceSpaText::OnStart(const std::string& share) { Play("+ " + share); }

void FaceSpaText::Play(std::string text) {
    engine::Random& random = engine::Random::Get();
    const int r = random.Range(300, 600);
    offsetY = static_cast<float>(r);
    // The cast keeps the fraction that integer division would drop. Time follows the target
    // height: 450 gives 3 seconds.
    offsetTime = static_cast<float>(r) / 150;
    engine::SceneObject& o = object();
    if (!startPoints.empty())
        o.rect().SetAnchoredPosition(
            startPoints[static_cast<std::size_t>(random.Range(0, static_cast<int>(startPoints.size())))]);
    shown_ = std::move(text);
    engine::Text* label = o.GetComponent<engine::Text>();
    if (!label)
        if (engine::SceneObject* child = o.Find("Text")) label = child->GetComponent<engine::Text>();
    if (label) label->SetText(shown_);
    engine::TweenAnchoredY(o, offsetY, offsetTime).Ease(engine::Ease::Linear);
    engine::Ref<engine::SceneObject> held(&o);
    auto gone = [held] {
        if (held) engine::Destroy(*held);
    };
    // The fade starts 0.6 seconds before the rise ends and lasts 0.5, so a 3 second tip is
    // destroyed at 2.9. Without a CanvasGroup an empty tween serves as the timer, so the tip still
    // goes away.
    if (auto* group = o.GetComponent<engine::CanvasGroup>())
        engine::TweenAlpha(*group, 0, 0.5f).Delay(offsetTime - 0.6f).OnComplete(gone);
    else
        engine::Tween::Float(0, 1, 0.5f, [](float) {}).Target(o).Delay(offsetTime - 0.6f).OnComplete(gone);
}
