#pragma once
#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ButtonBase.h"

// The in-game log console of developer builds: the last lines of the engine's log, folded away
// behind one button.
class DebugConsole : public engine::Component {
public:
    engine::Ref<engine::Text> logText;
    engine::Ref<Zel::ButtonBase> toggleButton;
    engine::Ref<engine::SceneObject> window;
    int maxLines = 14;

    std::string Shown() const;
    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Lines may come from any thread; the text changes only on the main thread.
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    bool changed_ = false;
    int sink_ = -1;
};
