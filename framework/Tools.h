#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "framework/SingleTon.h"

namespace engine {
class Text;
}
namespace services::share {
class ShareSheet;
}

namespace Zel {

// No class of that name is registered for the interface asked.
class TypeNotFound : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A class known to the type scan: its short name (no namespace) and how to build one.
template <class I>
struct RegisteredClass {
    std::string name;
    std::function<std::unique_ptr<I>()> create;
};

// Platform tools: timers, number rolls, time texts, the Android side, the type scan.
class Tools : public SingleTon<Tools> {
public:
    enum class TimeFormat { HMS = 0, MS = 1, H = 2, HM = 3 };

    // A repeating interval on game time: `action` after every interval, `repeat` times (-1: for
    // ever), and `endAction` once the count runs out. Kill the returned tween to stop it.
    engine::Tween RepeatInterval(int repeat, float interval, std::function<void()> action = {},
                                 std::function<void()> endAction = {});
    // Rolls the whole number shown by `text` from `beforeValue` to `afterValue` (after `delay`
    // seconds); a new roll on the same label stops the old one, and a destroyed label stops its roll.
    void TextValueChangeAnim(engine::Text& text, int beforeValue, int afterValue, float animTime = 1, float delay = 0);

    // "D2" parts: at least two digits; hours are not limited to 24; negative seconds count as 0.
    static std::string GetTimeToHMS(int seconds, TimeFormat format = TimeFormat::MS);

    // The type scan stands on an explicit registry: C++ cannot list a module's classes, and a
    // static library drops self-registering objects nobody references, so the app registers
    // its start-up classes itself before the launcher is created.
    template <class I, class T>
    static void RegisterType(std::string shortName) {
        Registry<I>().push_back({std::move(shortName), [] { return std::unique_ptr<I>(new T()); }});
    }
    // The classes implementing I, in registration order; every call starts again from the first.
    template <class I>
    static std::vector<RegisteredClass<I>> GetType() {
        return Registry<I>();
    }
    // Builds the class of that short name (the last one registered under it); throws when none.
    template <class I>
    static std::unique_ptr<I> CreateInstance(const std::string& shortName) {
        const auto& all = Registry<I>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!shortName.empty() && it->name == shortName) return it->create();
        throw TypeNotFound("no registered class named '" + shortName + "'");
    }
    // Forgets every class registered for I (a new app run, or a test).
    template <class I>
    static void ClearTypes() {
        Registry<I>().clear();
    }

    // The app's tool object (the share sheet's picture form), made on first use.
    services::share::ShareSheet& GetAndroidJavaObject();
    void ShareSprite(const std::string& path, const std::string& title, const std::string& text);
    // Asks the media scanner to index saved pictures; a failure on the way is swallowed.
    static void ScanFile(const std::vector<std::string>& paths);
    void OpenURL(const std::string& url);
    // The store page of this app's own package; `id` is not used.
    void OpenAppStore(const std::string& id = "");

    // The text of row `id` of the current language table; throws when the row is missing.
    static std::string GetLanguage(int id);
    static void Print(const std::string& message);
    static void Log(const std::string&) {}

private:
    void StartRoll(engine::Ref<engine::Text> text, int beforeValue, int afterValue, float animTime);

    // The running (or last) number roll of each label.
    std::map<engine::Ref<engine::Text>, engine::Tween> textTweens;

    template <class I>
    static std::vector<RegisteredClass<I>>& Registry() {
        static std::vector<RegisteredClass<I>> classes;
        return classes;
    }
};

}  // namespace Zel
