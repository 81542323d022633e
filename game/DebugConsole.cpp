/*
 * Keeps the newest log lines and shows them in a text field. A log sink, which can run on any
 * thread, appends to the shared lines under the mutex and raises changed_; OnUpdate sees the flag
 * and rebuilds the text. The sink lives from OnCreate to OnDestroy.
 */
#include "game/DebugConsole.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

void DebugConsole::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    if (auto it = s.find("logText"); it != s.end())
        reader.BindRef(*it,
                       [this](engine::SceneObject* o) { logText = o ? o->GetComponent<engine::Text>() : nullptr; });
    if (auto it = s.find("toggleButton"); it != s.end())
        reader.BindRef(
            *it, [this](engine::SceneObject* o) { toggleButton = o ? o->GetComponent<Zel::ButtonBase>() : nullptr; });
    if (auto it = s.find("window"); it != s.end()) reader.BindRef(*it, window);
    maxLines = s.value("maxLines", maxLines);
}

void DebugConsole::OnCreate() {
    // The sink captures the bare this pointer, so it must be removed before the console goes away.
    sink_ = engine::Log::AddSink([this](const engine::LogEntry& entry) {
        const char* level = entry.level == engine::LogLevel::Error     ? "E "
                            : entry.level == engine::LogLevel::Warning ? "W "
                                                                       : "I ";
        std::lock_guard<std::mutex> lock(mutex_);
        // With the default limit of 14, a fifteenth line pushes out the oldest.
        lines_.push_back(level + entry.text);
        while (static_cast<int>(lines_.size()) > maxLines) lines_.pop_front();
        changed_ = true;
    });
    if (Zel::ButtonBase* b = toggleButton.get()) {
        engine::Ref<DebugConsole> self(this);
        b->onClick
            .Add([self] {
                DebugConsole* c = self.get();
                if (c && c->window.get()) c->window->SetActive(!c->window->activeSelf());
            })
            .Release();
    }
}

void DebugConsole::OnUpdate() {
    std::string text;
    {
        // The lock must end with this block, because Shown takes the same non-recursive mutex. A
        // line arriving in between raises the flag again and is drawn on the next update.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!changed_) return;
        changed_ = false;
    }
    text = Shown();
    if (engine::Text* t = logText.get()) t->SetText(text);
}

std::string DebugConsole::Shown() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    for (const auto& line : lines_) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void DebugConsole::OnDestroy() {
    // Minus one means no sink, so a console that was never created removes nothing.
    if (sink_ >= 0) engine::Log::RemoveSink(sink_);
    sink_ = -1;
}
