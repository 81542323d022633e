#pragma once
#include <mutex>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/TypeName.h"

// The full name of a class as the holder's messages write it ("Zel.SoundManager", "GameManager").
std::string MonoSingletonFullName(const std::type_info& type);

// A manager that lives as a component on a scene object, created on first use. Derive as
// `class GameManager : public MonoSingleton<GameManager>`; a subclass that overrides OnDestroy
// calls this one's.
template <class T>
class MonoSingleton : public engine::Component {
public:
    // Null once the component has been destroyed in this app run (with a warning).
    static T* Instance() {
        engine::App& app = engine::App::Current();
        State& state = app.Service<State>();
        if (state.applicationIsQuitting) {
            engine::Log::Warning("[Singleton] Instance '" + MonoSingletonFullName(typeid(T)) +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(lock_);
        engine::Ref<T>& instance = state.instance;
        if (T* live = instance.get(); live && !live->destroyed()) return live;
        auto found = app.scene().template FindComponents<T>(false);
        std::erase_if(found, [](T* t) { return t->destroyed(); });
        if (!found.empty()) {
            instance = found.front();
            if (found.size() > 1) {
                engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopenning the scene might fix it.");
            } else {
                engine::Log::Info("[Singleton] Using instance already created: " + found.front()->object().name());
            }
            return instance.get();
        }
        auto& holder = app.scene().Create("(Singleton) " + MonoSingletonFullName(typeid(T)));
        app.scene().KeepAcrossLoad(holder);
        instance = &holder.template AddComponent<T>();
        return instance.get();
    }

protected:
    void OnDestroy() override {
        if (engine::App* app = engine::App::TryCurrent()) app->Service<State>().applicationIsQuitting = true;
    }

private:
    // Lives with the app, so a fresh app (a test, a restart) starts with the class usable again.
    struct State {
        explicit State(engine::App&) {}
        engine::Ref<T> instance;
        bool applicationIsQuitting = false;
    };
    static inline std::recursive_mutex lock_;  // re-entrant: a manager's OnCreate may read Instance()
};
