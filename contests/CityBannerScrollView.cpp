/*
 * Fills and poses one banner cell of a scrolling wheel. Initialize wires the click, UpdateContent
 * puts in the theme's name and picture, and UpdatePosition turns the wheel position into an
 * animation pose, a colour and a drawing order. The last position is kept in currentPosition, so
 * OnEnable can pose the cell again when it comes back.
 */
#include "contests/CityBannerScrollView.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "framework/CommonData.h"
#include "framework/WindowParts.h"

void CityBannerScrollView::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    BaseItem::ReadTemplate(s, reader);
    if (auto it = s.find("animator"); it != s.end())
        reader.BindRef(
            *it, [this](engine::SceneObject* o) { animator = o ? o->GetComponent<engine::Animator>() : nullptr; });
    if (auto it = s.find("message"); it != s.end())
        reader.BindRef(*it,
                       [this](engine::SceneObject* o) { message = o ? o->GetComponent<engine::Text>() : nullptr; });
    if (auto it = s.find("image"); it != s.end())
        reader.BindRef(*it, [this](engine::SceneObject* o) { image = o ? o->GetComponent<engine::Image>() : nullptr; });
}

void CityBannerScrollView::Initialize() {
    // A reference bound by the template wins; otherwise the animator on the cell's own object is
    // used.
    if (!animator.get()) animator = GetComponent<engine::Animator>();
    Zel::ButtonBase* b = button.get();
    if (!b) return;
    // Clears earlier handlers first, so a second Initialize does not make one tap count twice.
    b->onClick.RemoveAll();
    engine::Ref<CityBannerScrollView> self(this);
    b->onClick
        .Add([self] {
            if (CityBannerScrollView* cell = self.get()) cell->OnBannerClicked();
        })
        .Release();
}

void CityBannerScrollView::OnBannerClicked() {
    if (HasContext() && Context().OnCellClicked) Context().OnCellClicked(Index());
}

void CityBannerScrollView::UpdateContent(const Zel::BaseItemData& itemData) {
    _itemData = itemData;
    const Zel::CommonData& data = Zel::CommonData::Instance();
    if (engine::Text* t = message.get())
        t->SetText(data.LanguageData.at(data.dic_ThemeData.at(itemData.ID()).topicName).text);
    if (engine::Image* i = image.get()) i->SetSprite(homeparts::BundleSprite(std::to_string(itemData.ID())));
}

// True strictly between 0.3 and 0.7.
bool CityBannerScrollView::Pos() const { return std::fabs(currentPosition - 0.5f) < 0.2f; }

void CityBannerScrollView::UpdatePosition(float position) {
    currentPosition = position;
    engine::Animator* a = animator.get();
    // The position is handed over as the point in the "scroll" state, and speed 0 below holds the
    // pose there instead of letting it play on.
    if (a && a->isActiveAndEnabled()) a->Play("scroll", -1, position);
    if (engine::Image* i = image.get()) {
        if (Pos()) {
            i->color = color1;
            // The last sibling is drawn over the others, so the middle banner covers its
            // neighbours.
            object().rect().SetAsLastSibling();
        } else {
            i->color = color2;
        }
    }
    if (a) a->speed = 0;
}

void CityBannerScrollView::OnEnable() { UpdatePosition(currentPosition); }
