#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {
class CanvasGroup;
class Sprite;
}  // namespace engine
namespace engine {
class Template;
}

// Shared helpers of the screens: one-shot timers and progress tweens, the floating tip, list
// shuffling, the double-tap test, colour and number texts, component lookups.
class Utility {
public:
    // One-shot delay: a targetless float tween on game time that runs to its end even when its
    // starter is gone; `done` runs when it completes.
    static void TimerSpawn(float startValue, float endValue, float duration, std::function<void()> done);
    // As above, with `tick` on the first update after each further second of real time.
    static void TimerSpawn(float startValue, float endValue, float duration, std::function<void()> tick,
                           std::function<void()> done);
    // As above with `interval` seconds between ticks, on the out-quint ease.
    static void TimerSpawn(float startValue, float endValue, float duration, float interval, std::function<void()> tick,
                           std::function<void()> done);
    // Tweens a value, handing every step's value to `update` and then running `done`.
    static void ProgressAni(float startValue, float endValue, float duration, std::function<void(float)> update = {},
                            std::function<void()> done = {});

    // A new list with the elements in random order, drawn from the engine's one seedable source;
    // `list` ends empty (callers pass a copy).
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& list) {
        std::vector<T> result;
        result.reserve(list.size());
        engine::Random& random = engine::Random::Get();
        while (!list.empty()) {
            const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())));
            result.push_back(std::move(list[index]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return result;
    }

    static float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
    static int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }

    // The floating tip's template "Vestro/Prefabs/Tip/Tip", loaded on first use and kept by the
    // app's resources.
    static const engine::Template* _Tip();
    // A tip with language text `id` rising over the tips layer, fading and going back to its
    // pool; a missing text id fails before anything is shown.
    static void Tip(int id);
    // Puts every tip on screen back at once (before a screen capture).
    static void DespawnTip();

    // Hex colour text ("#FF000080", "0x00FF00"): red, green, blue and, for exactly eight digits,
    // alpha; otherwise `alpha`. Throws std::invalid_argument on text that is not hex.
    static engine::Color HexToColor(std::string_view hex, std::uint8_t alpha = 255);
    // "RRGGBBAA" in upper-case hex.
    static std::string ColorToHex(const engine::Color& color);

    // The first sprite of that name, or null.
    static std::shared_ptr<engine::Sprite> GetItemSprite(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                                         std::string_view name);
    // Sets only whether the group catches touches.
    static void EnableCanvasGroup(engine::CanvasGroup& group, bool on);
    // True for a press within 0.3 s of the last counted one (real time); see the tap times below.
    static bool TapClickDouble();
    // Through the scene's one camera (the canvas's world camera is the same one).
    static engine::Vec2 GetScreenToWorldPosition(engine::Vec2 screenPoint) {
        const engine::Vec3 world = engine::Camera::ScreenToWorld(screenPoint);
        return {world.x, world.y};
    }
    static engine::Vec2 GetWorldToScreenPosition(engine::Vec2 worldPoint) {
        return engine::Camera::WorldToScreen({worldPoint.x, worldPoint.y, 0});
    }

    // `value` with its digits grouped by thousands and no decimals ("1,234,567").
    static std::string ChangeThousandsSeparator(int value);
    // The number in `text` (plain decimal), or `defaultValue` when it is not one; nothing is logged.
    static float StringToFloat(float defaultValue, std::string_view text);
    // Writes the message in green to the information log when `show`.
    static void DebugLog(std::string_view message, bool show = false);

    // The T on the descendant of `parent` at the slash path; throws when that descendant is missing.
    template <class T>
    static T* GetComponent(const engine::SceneObject& parent, std::string_view path) {
        engine::SceneObject* node = parent.Find(path);
        if (!node) throw std::out_of_range("no object at \"" + std::string(path) + "\" under " + parent.path());
        return node->GetComponent<T>();
    }
    template <class T>
    static T* GetSelfComponent(const engine::SceneObject& node) {
        return node.GetComponent<T>();
    }

    // Real seconds since app start of the last counted tap and of the current one.
    static inline float lastTapTime = 0;
    static inline float currentTapTime = 0;
};
