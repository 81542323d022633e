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

// A manager that lives as a component on a scene object, created on first use and kept across
// scene loads. One quitting flag serves every holder: the application's quit, when the app is
// torn down (App::closing). Until then a destroyed manager is made again on its next use; from
// then on none is made. At teardown the scene's own objects go before the kept managers, so the
// game's objects still find the managers they use.
template <class T>
class MonoSingleton : public engine::Component {
public:
    // The live instance; null, with a warning, when there is none and the application is quitting.
    static T* Instance() {
        engine::App& app = engine::App::Current();
        State& state = app.Service<State>();
        std::lock_guard<std::recursive_mutex> guard(lock_);
        engine::Ref<T>& instance = state.instance;
        if (T* live = instance.get(); live && !live->destroyed()) return live;
        if (applicationIsQuitting()) {
            engine::Log::Warning("[Singleton] Instance '" + MonoSingletonFullName(typeid(T)) +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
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

    // The one flag of every holder, set when the application quits.
    static bool applicationIsQuitting() {
        engine::App* app = engine::App::TryCurrent();
        return !app || app->closing();
    }

private:
    // Lives with the app, so a fresh app (a test, a restart) starts with the class usable again.
    struct State {
        explicit State(engine::App&) {}
        engine::Ref<T> instance;
    };
    static inline std::recursive_mutex lock_;  // re-entrant: a manager's OnCreate may read Instance()
};
