/*
 * Shows the saved play count and the result scripted for it, and lets two buttons step that count.
 * The buttons only save a new count; the texts follow through the PlayCount event, which runs
 * Refresh.
 */
#include "contests/LevelPlayCount.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "game/PlayerPrefsData.h"
#include "records/GameEventType.h"

namespace {

// A key missing from the template leaves its slot as it was, and an object without the component
// gives null. The callback writes through a reference, so the slot must still exist when the
// reader resolves it.
template <class T>
void BindComponent(engine::TemplateReader& reader, const nlohmann::json& s, const char* key, engine::Ref<T>& slot) {
    if (auto it = s.find(key); it != s.end())
        reader.BindRef(*it, [&slot](engine::SceneObject* o) { slot = o ? o->GetComponent<T>() : nullptr; });
}

}  // namespace

void LevelPlayCount::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    BindComponent(reader, s, "count", count);
    BindComponent(reader, s, "result", result);
    BindComponent(reader, s, "preLevel", preLevel);
    BindComponent(reader, s, "nextLevel", nextLevel);
}

void LevelPlayCount::OnCreate() {
    // Fills the texts once at the start, as the listener answers later changes.
    Refresh();
    Zel::EventCenter::AddListener<GameEventType::PlayCount>(this, &LevelPlayCount::Refresh).Release();
    if (Zel::ButtonBase* b = preLevel.get())
        b->onClick
            .Add([] {
                // Stepping back stops at 1.
                if (const int n = PlayerPrefsData::PlayCount(); n > 1) PlayerPrefsData::PlayCount(n - 1);
            })
            .Release();
    if (Zel::ButtonBase* b = nextLevel.get())
        b->onClick.Add([] { PlayerPrefsData::PlayCount(PlayerPrefsData::PlayCount() + 1); }).Release();
}

void LevelPlayCount::OnDestroy() {
    Zel::EventCenter::RemoveListener<GameEventType::PlayCount>(this, &LevelPlayCount::Refresh);
}

void LevelPlayCount::Refresh() {
    const int played = PlayerPrefsData::PlayCount();
    if (engine::Text* t = count.get()) t->SetText(std::to_string(played));
    const auto& rows = Zel::CommonData::Instance().dic_WinLose;
    // Counts past the table stay on its last row: with 20 rows, play 35 reads row 20. This takes
    // the keys to run up to the row count.
    const int key = std::min(played, static_cast<int>(rows.size()));
    if (engine::Text* t = result.get()) t->SetText(rows.at(key).result ? "成功" : "失败");
}
