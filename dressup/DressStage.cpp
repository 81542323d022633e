/*
 * Puts the opponent doll on the stage and runs the audience chat. StartChat shows the column,
 * posts a first batch from a shuffled id list and hands over to NextChatLine, which posts one
 * line, scrolls the content and is called again when its own tween completes. Both work on
 * chatIds, index and dialogContent, so StartChat has to fill these first. StopChat ends the loop
 * by killing the tween that carries it.
 */
#include "dressup/DressStage.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "framework/CommonData.h"
#include "framework/SoundManager.h"
#include "framework/Utility.h"
#include "game/GameManager.h"

DressStage::DressStage(engine::SceneObject* uiRect, engine::SceneObject* playerContent)
    : UIRect(uiRect), PlayerContent(playerContent) {}

DressStage::~DressStage() {
    StopChat();
    Destroy();
}

// npcRole stays owned after this, so an explicit Destroy followed by the destructor runs Clean
// twice on the same role.
void DressStage::Destroy() {
    if (npcRole) npcRole->Clean();
}

// The returned pointer is borrowed: it dies with the stage or with the next successful call, which
// replaces npcRole. Without a template the result is null and an earlier opponent stays.
NPCRole* DressStage::ShowOpponent() {
    const auto* tmpl = engine::Resources::Load<engine::Template>(NPCRole::kTemplate);
    if (!tmpl) {
        engine::Log::Error(std::string("the opponent's template \"") + NPCRole::kTemplate + "\" is missing");
        return nullptr;
    }
    engine::SceneObject* root = engine::Instantiate(*tmpl);
    GameManager& game = *GameManager::Instance();
    npcRole = std::make_unique<NPCRole>(*root, PlayerContent.get(), game.NPCHead, game.NPCNameID);
    return npcRole.get();
}

void DressStage::StartChat() {
    engine::SceneObject* column = UIRect ? UIRect->Find("DialogContent") : nullptr;
    if (!column) {
        engine::Log::Error("the chat column \"DialogContent\" is missing");
        return;
    }
    DialogContent_CG = engine::Ref<engine::CanvasGroup>(column->GetComponent<engine::CanvasGroup>());
    DialogContent_Rect = engine::Ref<engine::SceneObject>(column);
    dialogContent = engine::Ref<engine::SceneObject>(column->Find("Viewport/Content"));
    if (DialogContent_CG) DialogContent_CG->alpha = 1;
    column->SetActive(true);

    auto& rows = Zel::CommonData::Instance().dic_DialogData;
    std::vector<int> keys = rows.Keys();
    chatIds = Utility::ShuffleList(keys);
    // By now the column is already visible, so this exit leaves it on screen without any new
    // lines.
    if (!dialogContent || chatIds.empty()) {
        engine::Log::Warning("chat: no comments or no content rect, the audience stays quiet");
        return;
    }
    _dialogPk = std::make_unique<DialogPK>(*dialogContent, engine::Resources::Load<engine::Template>(kDialogTemplate));
    // A short table shows what it has.
    const int first = std::min<int>(index, static_cast<int>(chatIds.size()));
    for (int i = 0; i < first; ++i) _dialogPk->Chat(rows.at(chatIds[static_cast<std::size_t>(i)]));
    NextChatLine();

    const engine::Vec2 screen = UIRect->rect().size();
    if (screen.y > 1920) totalHeight = 400;
    // Stretched over the UI rect: the top edge comes down so the column keeps the lowest part.
    engine::LayoutRect& r = column->rect();
    // A vertically stretched rect is as high as its parent plus sizeDelta.y. With a 1920 high
    // screen and totalHeight 355, top is -1565 and the column ends up 355 high; a pivot of 0.5
    // then needs y = -782.5 to keep the bottom edge at 0.
    const float top = -(screen.y - totalHeight), bottom = 0;
    r.SetSizeDelta({r.sizeDelta().x, top - bottom});
    r.SetAnchoredPosition({r.anchoredPosition().x, bottom + (top - bottom) * r.pivot().y});
}

void DressStage::NextChatLine() {
    if (!_dialogPk || chatIds.empty() || !dialogContent) return;
    engine::Random& random = engine::Random::Get();
    const float rise = static_cast<float>(random.Range(50, 160));
    const float duration = random.Range(0.2f, 0.4f);
    const float delay = random.Range(0.2f, 0.3f);
    ++index;
    // Wraps three entries before the end: with 20 ids, 16 is the last index used and 17 becomes 0.
    // With three ids or fewer the limit is zero or below, so index 0 repeats and the lookup stays
    // in range.
    if (index >= static_cast<int>(chatIds.size()) - 3) index = 0;
    Zel::SoundManager::Instance()->PlayEffect("Dialog");
    _dialogPk->Chat(Zel::CommonData::Instance().dic_DialogData.at(chatIds[static_cast<std::size_t>(index)]));
    const float y = dialogContent->rect().anchoredPosition().y;
    // The tween may outlive the stage, so the callback holds a Ref and checks it instead of
    // capturing this.
    engine::Ref<DressStage> self(this);
    engine::TweenAnchoredY(*dialogContent, y + rise, duration)
        .Delay(delay)
        .Ease(engine::Ease::InSine)
        .Id(kChatTween)
        .OnComplete([self] {
            if (DressStage* stage = self.get()) stage->NextChatLine();
        });
}

void DressStage::StopChat() {
    // At quit the sound manager may already be gone.
    if (engine::KillTweensWithId(kChatTween) > 0)
        if (Zel::SoundManager* sound = Zel::SoundManager::Instance()) sound->StopPK();
}
