/*
 * Implements the timers, number and colour texts, the double-tap test and the floating tip. The
 * timers start tweens and return no handle, so a caller cannot stop one through these functions.
 * Tip takes an object from the pool, clears what an earlier showing may have left on it, then
 * chains two rises and hands it back; DespawnTip cuts that short through the same template's pool.
 * The tap test keeps its times in static members, so presses anywhere on screen share one history.
 */
#include "framework/Utility.h"

#include <charconv>
#include <cstdlib>

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"
#include "framework/PanelController.h"
#include "framework/PoolManager.h"

namespace {
// Uses a float tween purely as a clock: its value is discarded, and each update checks whether
// enough real time has passed for a tick. The tween sets the total length, so the number of ticks
// depends on how its time runs against real time.
engine::Tween Ticking(float startValue, float endValue, float duration, float interval, std::function<void()> tick,
                      std::function<void()> done) {
    // Held by shared pointer because the update callback is a const lambda inside a copyable
    // function object: it can still write the time, and copies of it share one value.
    auto lastTick = std::make_shared<double>(engine::Time::Get().RealSeconds());
    engine::Tween tween = engine::Tween::Float(startValue, endValue, duration, [](float) {});
    tween.OnUpdate([lastTick, interval, tick = std::move(tick)] {
        const double now = engine::Time::Get().RealSeconds();
        // At most one tick fires per update, and the next wait counts from now rather than from
        // the due time. With an interval of 1, a tick at 1.02 s puts the next one after 2.02 s.
        if (now - *lastTick > interval) {
            *lastTick = now;
            if (tick) tick();
        }
    });
    if (done) tween.OnComplete(std::move(done));
    return tween;
}
}  // namespace

void Utility::TimerSpawn(float startValue, float endValue, float duration, std::function<void()> done) {
    engine::Tween tween = engine::Tween::Float(startValue, endValue, duration, [](float) {});
    if (done) tween.OnComplete(std::move(done));
}

void Utility::TimerSpawn(float startValue, float endValue, float duration, std::function<void()> tick,
                         std::function<void()> done) {
    Ticking(startValue, endValue, duration, 1.0f, std::move(tick), std::move(done));
}

void Utility::TimerSpawn(float startValue, float endValue, float duration, float interval, std::function<void()> tick,
                         std::function<void()> done) {
    Ticking(startValue, endValue, duration, interval, std::move(tick), std::move(done)).Ease(engine::Ease::OutQuint);
}

void Utility::ProgressAni(float startValue, float endValue, float duration, std::function<void(float)> update,
                          std::function<void()> done) {
    engine::Tween tween = engine::Tween::Float(startValue, endValue, duration, [update = std::move(update)](float v) {
        if (update) update(v);
    });
    if (done) tween.OnComplete(std::move(done));
}

std::string Utility::ChangeThousandsSeparator(int value) {
    // Widened before negating, since -2147483648 has no positive counterpart in int.
    const long long v = value;
    std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 has seven, so
        // commas come before index 1 (six left) and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

float Utility::StringToFloat(float defaultValue, std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end is checked too: "12abc"
    // reads 12 but still yields the default, as does empty text.
    if (error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

void Utility::DebugLog(std::string_view message, bool show) {
    if (show) engine::Log::Info("<color=#00ff00ff>" + std::string(message) + "</color>");
}

engine::Color Utility::HexToColor(std::string_view hex, std::uint8_t alpha) {
    std::string digits(hex);
    // Removes the markers wherever they occur, so "0x00FF00" leaves "00FF00".
    for (const char* drop : {"0x", "#"})
        for (std::size_t at; (at = digits.find(drop)) != std::string::npos;)
            digits.erase(at, std::string_view(drop).size());
    auto pair = [&](std::size_t at) {
        if (digits.size() < at + 2) throw std::invalid_argument("not a hex colour: \"" + std::string(hex) + "\"");
        unsigned value = 0;
        auto [end, error] = std::from_chars(digits.data() + at, digits.data() + at + 2, value, 16);
        // The end check rejects a pair that is only half hex, such as "1G", which would otherwise
        // read as 1.
        if (error != std::errc() || end != digits.data() + at + 2)
            throw std::invalid_argument("not a hex colour: \"" + std::string(hex) + "\"");
        return static_cast<float>(value) / 255.0f;
    };
    const float r = pair(0), g = pair(2), b = pair(4);
    // "FF000080" takes its alpha from the last pair, 128/255 or about 0.5; "FF0000" uses the
    // argument.
    const float a = digits.size() == 8 ? pair(6) : static_cast<float>(alpha) / 255.0f;
    return {r, g, b, a};
}

std::string Utility::ColorToHex(const engine::Color& color) {
    std::string hex = engine::ColorToHex(color);
    return hex.substr(1);
}

std::shared_ptr<engine::Sprite> Utility::GetItemSprite(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                                       std::string_view name) {
    for (const auto& sprite : sprites)
        if (sprite && sprite->Name() == name) return sprite;
    return nullptr;
}

void Utility::EnableCanvasGroup(engine::CanvasGroup& group, bool on) { group.blocksRaycasts = on; }

bool Utility::TapClickDouble() {
    engine::App& app = engine::App::Current();
    if (!app.Service<engine::EventSystem>().PointerWentDownThisFrame()) return false;
    currentTapTime = app.time().realTime();
    // The stored time stays that of the first press, so further quick presses are measured from it
    // too: presses at 1.0, 1.2 and 1.25 s give false, true, true, and one at 1.4 s gives false and
    // starts a new count.
    if (currentTapTime - lastTapTime < 0.3f) return true;
    lastTapTime = currentTapTime;
    return false;
}

const engine::Template* Utility::_Tip() { return engine::Resources::Load<engine::Template>("Vestro/Prefabs/Tip/Tip"); }

void Utility::Tip(int id) {
    const std::string text = Zel::CommonData::Instance().LanguageData.at(id).text;
    const engine::Template* prefab = _Tip();
    if (!prefab) throw std::runtime_error("no tip template at Vestro/Prefabs/Tip/Tip");
    engine::SceneObject* layer = Zel::PanelController::Instance().panelOrders[Zel::PanelOrder::CanvasTips].get();
    if (!layer) throw std::runtime_error("Tip: no CanvasTips layer");
    engine::SceneObject* tip = Zel::PoolManager::Spawn(*prefab, {0, 0, 0}, 0);
    if (!tip) return;
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    if (group) {
        // A reused tip may still carry a fade from its last showing, so tweens are killed before
        // alpha is reset; in the other order a running fade could overwrite the 1.
        engine::KillTweens(*group);
        group->alpha = 1;
    }
    engine::KillTweens(*tip);
    tip->SetParent(layer, true);
    tip->rect().SetLocalScale(1.0f);
    if (engine::SceneObject* label = tip->Find("Text"))
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
    tip->rect().SetAnchoredPosition({0, -100});

    // The callbacks below run later, when the tip may already be destroyed, so they hold
    // references that are checked again instead of raw pointers.
    engine::Ref<engine::SceneObject> tipRef(tip);
    engine::Ref<engine::CanvasGroup> groupRef(group);
    engine::TweenAnchoredY(*tip, 100, 0.8f).OnComplete([tipRef, groupRef] {
        engine::SceneObject* shown = tipRef.get();
        if (!shown) return;
        engine::TweenAnchoredY(*shown, 450, 0.7f).Delay(0.3f).OnComplete([tipRef] {
            if (engine::SceneObject* done = tipRef.get()) Zel::PoolManager::Despawn(*done);
        });
        // Counted from the end of the first rise, the second rise ends at 0.3 + 0.7 = 1.0 s and
        // returns the tip, while the fade spans 0.6 to 1.1 s in unscaled time.
        if (engine::CanvasGroup* fading = groupRef.get()) engine::TweenAlpha(*fading, 0, 0.5f).Delay(0.6f).Unscaled();
    });
}

void Utility::DespawnTip() { Zel::PoolManager::DeactivatePoolIfAny(_Tip()); }
