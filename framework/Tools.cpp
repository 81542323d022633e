/*
 * Gathers helpers for time text, sharing, links, language text and animated numbers. Platform
 * calls are passed on to services of the current app. RepeatInterval uses tween loops as a timer,
 * and TextValueChangeAnim relies on it for a delay before StartRoll, which keeps one roll per
 * label in textTweens.
 */
#include "framework/Tools.h"

#include <cmath>
#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/CommonData.h"
#include "services/android/AndroidSide.h"
#include "services/share/ShareSheet.h"

namespace Zel {

namespace {
// Pads to two digits at least; 100 stays 100.
std::string D2(long long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", value);
    return buf;
}
}  // namespace

std::string Tools::GetTimeToHMS(int seconds, TimeFormat format) {
    // A negative time counts as 0. 3661 s gives 01:01:01 as HMS, 01 as H and 01:01 as HM; MS
    // leaves the hour out and also gives 01:01.
    long long total = seconds < 0 ? 0 : seconds;
    long long s = total % 60, m = (total / 60) % 60, h = total / 3600;
    switch (format) {
        case TimeFormat::HMS: return D2(h) + ":" + D2(m) + ":" + D2(s);
        case TimeFormat::H: return D2(h);
        case TimeFormat::HM: return D2(h) + ":" + D2(m);
        case TimeFormat::MS:
        default: return D2(m) + ":" + D2(s);
    }
}

services::share::ShareSheet& Tools::GetAndroidJavaObject() {
    return engine::App::Current().Service<services::share::ShareSheet>();
}

void Tools::ShareSprite(const std::string& path, const std::string& title, const std::string& text) {
    GetAndroidJavaObject().ShareImage(path, title, text);
}

void Tools::ScanFile(const std::vector<std::string>& paths) {
    // A scan that throws ends here and does not reach the caller.
    try {
        engine::App::Current().Service<services::android::AndroidSide>().ScanFiles(paths);
    } catch (...) {
    }
}

void Tools::OpenURL(const std::string& url) {
    engine::App::Current().Service<services::android::AndroidSide>().OpenUrl(url);
}

void Tools::OpenAppStore(const std::string&) {
    engine::App::Current().Service<services::android::AndroidSide>().OpenAppStore();
}

std::string Tools::GetLanguage(int id) { return CommonData::Instance().LanguageData.at(id).text; }

void Tools::Print(const std::string& message) { engine::Log::Info(message); }

engine::Tween Tools::RepeatInterval(int repeat, float interval, std::function<void()> action,
                                    std::function<void()> endAction) {
    // Shared, since std::function may copy the callback and the copies must count down together.
    // With repeat 3 it goes 2, 1, 0, and endAction follows the third action.
    auto left = std::make_shared<int>(repeat);
    return engine::Tween::Float(0, 0, interval, [](float) {})
        .Loops(repeat)
        .OnLoop([left, action = std::move(action), endAction = std::move(endAction)] {
            if (action) action();
            if (--*left <= 0 && endAction) endAction();
        });
}

void Tools::TextValueChangeAnim(engine::Text& text, int beforeValue, int afterValue, float animTime, float delay) {
    engine::Ref<engine::Text> label(&text);
    if (delay <= 0) {
        StartRoll(label, beforeValue, afterValue, animTime);
        return;
    }
    RepeatInterval(1, delay, [label, beforeValue, afterValue, animTime] {
        // Looks the instance up when the delay ends instead of capturing `this`.
        Instance().StartRoll(label, beforeValue, afterValue, animTime);
    });
}

void Tools::StartRoll(engine::Ref<engine::Text> label, int beforeValue, int afterValue, float animTime) {
    // Finished rolls stay in the map; an entry goes when its label is gone or rolls again.
    std::erase_if(textTweens, [](const auto& entry) { return !entry.first.get(); });
    engine::Text* text = label.get();
    if (!text) return;
    if (auto it = textTweens.find(label); it != textTweens.end()) {
        // Two rolls must not write to one label, so the old one is stopped before the text returns
        // to beforeValue.
        it->second.Kill(false);
        textTweens.erase(it);
        text->SetText(std::to_string(beforeValue));
    }
    engine::Tween roll =
        engine::Tween::Float(static_cast<float>(beforeValue), static_cast<float>(afterValue), animTime,
                             [label](float value) {
                                 // Rounded down: on the way from 0 to 10, a value of 3.7 shows 3.
                                 if (engine::Text* shown = label.get())
                                     shown->SetText(std::to_string(static_cast<long long>(std::floor(value))));
                             })
            .Target(*text);
    textTweens[label] = roll;
}

}  // namespace Zel
