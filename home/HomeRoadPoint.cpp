/*
 * Builds the trophy road when the component starts. Layout takes one pooled dot per row of
 * dic_TrophyRoad from SpawnDot, stacks the dots upward with a sideways sway, then sizes the scroll
 * content and moves it to suit the dot that RewardManager::RoadIndex names. The list of dots lives
 * in DotItemManager, outside this component, so it is emptied before a layout and again on
 * destruction.
 */
#include "home/HomeRoadPoint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Template.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/CommonData.h"
#include "framework/PoolManager.h"
#include "home/DotItem.h"
#include "home/RewardManager.h"

namespace {

// Moves the rectangle's upper-right corner to `offset` from its upper-right anchor, keeping the
// lower-left corner where it is.
void SetOffsetMax(engine::LayoutRect& rect, engine::Vec2 offset) {
    const engine::Vec2 pivot = rect.pivot();
    const engine::Vec2 size = rect.sizeDelta();
    const engine::Vec2 pos = rect.anchoredPosition();
    // With pivot 0.5, size 0, position 0 and a top offset of 6730, the height becomes 6730 and y
    // 3365, so the lower edge stays at 3365 - 3365 = 0.
    const engine::Vec2 offsetMin{pos.x - size.x * pivot.x, pos.y - size.y * pivot.y};
    const engine::Vec2 newSize{offset.x - offsetMin.x, offset.y - offsetMin.y};
    rect.SetSizeDelta(newSize);
    rect.SetAnchoredPosition({offsetMin.x + newSize.x * pivot.x, offsetMin.y + newSize.y * pivot.y});
}

}  // namespace

// A key left out keeps its member null: without dotItem the first row makes SpawnDot throw, and
// without Content the dots are placed but nothing is sized or scrolled.
void HomeRoadPoint::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("dotItem"); it != s.end()) dotItem = reader.LoadTemplate(*it);
    if (auto it = s.find("parent_Content"); it != s.end()) reader.BindRef(*it, parent_Content);
    if (auto it = s.find("Content"); it != s.end()) reader.BindRef(*it, Content);
}

void HomeRoadPoint::OnStart() { Layout(); }

void HomeRoadPoint::OnDestroy() {
    DotItemManager::Instance().allDotItem.clear();
    Zel::PoolManager::DeactivatePoolIfAny(dotItem);
}

engine::LayoutRect& HomeRoadPoint::SpawnDot(const TrophyRoad& row) {
    if (!dotItem) throw std::runtime_error("HomeRoadPoint: no dot template");
    engine::SceneObject* dot = Zel::PoolManager::Spawn(*dotItem, engine::Vec3{0, 0, 0}, 0);
    if (!dot) throw std::runtime_error("HomeRoadPoint: the dot pool gave nothing");
    DotItem* item = dot->GetComponent<DotItem>();
    if (!item) throw std::runtime_error("HomeRoadPoint: the dot template lacks its DotItem");
    item->InitData(row);
    dot->SetParent(parent_Content.get(), true);
    dot->rect().SetLocalScale(engine::Vec3{1, 1, 1});
    return dot->rect();
}

// Needs oriY and cycle at their starting values, since it changes both in place.
void HomeRoadPoint::Layout() {
    DotItemManager::Instance().allDotItem.clear();
    cycleBase = cycle;
    std::vector<const TrophyRoad*> rows;
    for (const auto& [id, row] : Zel::CommonData::Instance().dic_TrophyRoad) rows.push_back(&row);
    dotCount = static_cast<float>(rows.size());
    for (int i = 0; static_cast<float>(i) < dotCount; ++i) {
        const TrophyRoad& row = *rows[static_cast<std::size_t>(i)];
        engine::LayoutRect& dot = SpawnDot(row);
        // The rows' own gaps add up on top of the fixed spacing: gaps of 0 and 20 put the first
        // two dots at 900 and 900 + 20 + 145 = 1065.
        oriY += static_cast<float>(row.betweenPoint);
        dot.SetAnchoredPosition({0, oriY + static_cast<float>(i) * space});
        // With cycle 90 and PI_2 6 the angle moves 12 degrees per dot, 30 dots to a wave: dot 0
        // sways about 62, dot 1 sways 0 and dot 2 about -62.
        const float s = std::sin(static_cast<float>(1 - i + cycle) / static_cast<float>(cycleBase) * 3.1415927f *
                                 static_cast<float>(PI_2));
        const engine::Vec2 p = dot.anchoredPosition();
        dot.SetAnchoredPosition({p.x + s * offsetX, p.y});
        if (DotItem* item = dot.object().GetComponent<DotItem>()) item->PlaceLabels(dot.anchoredPosition().x);
        // At dot 180 cycle goes from 90 to 270, which adds 180 / 90 * 6 pi = 12 pi to the
        // following angles. Those are whole turns, so the wave runs on without a jump.
        if (i >= 2 * cycle) cycle = 3 * cycle;
    }
    engine::SceneObject* content = Content.get();
    if (!content) return;
    // The camera's height, in the road's own units like the dots' spacing.
    const float screenPixels = static_cast<float>(engine::App::Current().screenHeight());
    const float H = engine::ScreenSpace::PixelsToUnits(*content, {0, screenPixels}).y;
    // By now oriY holds every row's gap. Fifty dots without gaps on a screen 1920 units high give
    // 7250 + 900 + 50 - 1920 = 6280.
    extra = dotCount * space >= H ? dotCount * space + oriY + 50 - H : 0;
    SetOffsetMax(content->rect(), {0, extra + 450});

    auto& dots = DotItemManager::Instance().allDotItem;
    if (dots.empty()) return;
    // A negative index falls back to the first dot and one past the end to the last. The empty
    // list has to return before this, as size() - 1 would wrap round.
    const std::size_t index =
        std::min(static_cast<std::size_t>(std::max(0, RewardManager::RoadIndex())), dots.size() - 1);
    DotItem* target = dots[index].get();
    if (!target) return;
    const engine::Vec3 world = target->rect().position();
    const engine::Vec2 v = content->rect().worldToLocal().ApplyVector({world.x, world.y});
    // Replaces the position SetOffsetMax worked out, so it has to come after the sizing.
    content->rect().SetAnchoredPosition({0, extra * 0.5f - v.y});
}
