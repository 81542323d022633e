/*
 * Adds speech bubbles to a column, one for each call to Chat. A bubble comes from the pool, gets
 * its text, count, emojis and effect, and is then wrapped if needed, measured and placed.
 * Measuring has to follow the text and wrapping steps, because the height decides where the next
 * bubble starts and how large the content becomes. nextY carries that position from call to call,
 * starting at 0 and moving down.
 */
#include "dressup/DialogPK.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LoaderManager.h"
#include "framework/PoolManager.h"

namespace {
// Fitters and groups from the leaves up, twice so a text's wrapped height follows its width.
void RebuildLayout(engine::SceneObject& o) {
    for (engine::SceneObject* child : o.children())
        if (child->activeSelf()) RebuildLayout(*child);
    if (auto* f = o.GetComponent<engine::ContentSizeFitter>(); f && f->enabled()) f->ApplyFit();
    if (auto* g = o.GetComponent<engine::LayoutGroup>(); g && g->enabled()) g->ApplyLayout();
}
}  // namespace

DialogPK::DialogPK(engine::SceneObject& c, const engine::Template* t)
    : content(&c), viewHeight(c.rect().size().y), dialogTemplate(t) {}

const engine::Template* DialogPK::EmjioItem() {
    // The template is loaded on first use and kept; a load that gives null is tried again on the
    // next call.
    if (!emjioTemplate_) emjioTemplate_ = engine::Resources::Load<engine::Template>(kEmjioTemplate);
    return emjioTemplate_;
}

engine::SceneObject* DialogPK::Chat(const DialogData& row) {
    if (!dialogTemplate || !content) return nullptr;
    engine::SceneObject* bubble = Zel::PoolManager::Spawn(*dialogTemplate);
    if (!bubble) return nullptr;
    bubble->SetParent(content.get(), false);
    bubble->rect().SetLocalScale(1);

    engine::SceneObject* box = bubble->Find("Content");
    engine::SceneObject* textObj = bubble->Find("Content/Text");
    engine::Text* text = textObj ? textObj->GetComponent<engine::Text>() : nullptr;
    engine::LayoutElement* element = textObj ? textObj->GetComponent<engine::LayoutElement>() : nullptr;
    if (text) text->SetText(row.text);
    if (element) {
        // A pooled bubble may still hold the wrap width of an earlier comment. It is cleared here
        // so that the width test below sees the new text without that limit.
        element->SetEnabled(false);
        element->preferredWidth = -1;
    }
    if (engine::SceneObject* count = bubble->Find("Content/Head/Count"))
        if (auto* t = count->GetComponent<engine::Text>()) t->SetText(std::to_string(row.great_times));

    engine::SceneObject* emojis = bubble->Find("Content/Head/Emjoi");
    Zel::ILoader* loader = Zel::LoaderManager::Instance().loader.get();
    const engine::Template* emojiTemplate = emojis ? EmjioItem() : nullptr;
    for (std::size_t i = 0; emojiTemplate && i < row.emoji.size(); ++i) {
        engine::SceneObject* emoji = Zel::PoolManager::Spawn(*emojiTemplate);
        if (!emoji) break;
        emoji->SetParent(emojis, false);
        emoji->rect().SetLocalScale(1);
        // The first emoji sits at x 47 and each further one 35 to the left, so three of them stand
        // at 47, 12 and -23.
        emoji->rect().SetAnchoredPosition({emjioSpawnX - emjjioSpace * static_cast<float>(i), emjioSpawnY});
        if (auto* image = emoji->GetComponent<engine::Image>()) {
            if (loader) image->SetSprite(loader->GetGroupAssetsFromAB("Emjoi", std::to_string(row.emoji[i])));
            image->SetNativeSize();
        }
    }
    if (row.emoji_effect != 0) {
        engine::SceneObject* holder = bubble->Find("Content/Head/Effect");
        const std::string path = kEffectPrefix + std::to_string(row.emoji_effect);
        if (const auto* fx = engine::Resources::Load<engine::Template>(path); fx && holder)
            engine::Instantiate(*fx, holder);
        else
            engine::Log::Warning("chat: no emoji effect \"" + path + "\"");
    }

    // The draw replaces the member's earlier value before it is compared. A text 620 wide wraps
    // when 550 is drawn and stays unwrapped when 650 is drawn.
    maxTextWidth = static_cast<float>(engine::Random::Get().Range(500, 700));
    if (text && element && text->PreferredWidth() > maxTextWidth) {
        element->SetEnabled(true);
        element->preferredWidth = maxTextWidth;
    }

    bubble->rect().SetAnchoredPosition({300, nextY - space});
    // A bubble without a Content box counts as height 0, so the column then advances by the gap
    // alone.
    const float h = box ? GetContentSizeFitterPreferredSize(*box, box->GetComponent<engine::ContentSizeFitter>()).y : 0;
    // With a gap of 40 and a height of 100, the first bubble is placed at -40 and nextY becomes
    // -140; the second is placed at -180.
    nextY = nextY - space - h;
    // nextY is negative, so subtracting it adds the column's depth. For that first bubble and a
    // view height of 300, the size is 200 + 140 - 300 = 40.
    content->rect().SetSizeDelta({0, 2 * h - nextY - viewHeight});
    return bubble;
}

engine::Vec2 DialogPK::GetContentSizeFitterPreferredSize(engine::SceneObject& rect, engine::ContentSizeFitter* fitter) {
    RebuildLayout(rect);
    RebuildLayout(rect);
    return {GetFitSize(0, rect, fitter), GetFitSize(1, rect, fitter)};
}

float DialogPK::GetFitSize(int axis, engine::SceneObject& rect, engine::ContentSizeFitter*) {
    const engine::Vec2 size = engine::LayoutGroup::PreferredSizeOf(rect);
    // Axis 0 is the width, and any other value gives the height.
    return axis == 0 ? size.x : size.y;
}
