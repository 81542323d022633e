#pragma once
// 2D contacts between colliders: a collider is the world rectangle of its object's layout rect
// (the bounding box of its corners). Once a frame, after the tweens, every pair of colliders that
// are on is tested for overlap; a pair that starts touching calls both colliders' onContactEnter,
// a pair that stops touching calls both onContactExit, the collider switched on first first. A collider switched off
// (or deactivated, or destroyed) leaves its contacts without a call, and starts afresh when switched on again.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class App;

class Collider2D : public Component {
public:
    std::function<void(Collider2D& other)> onContactEnter;
    std::function<void(Collider2D& other)> onContactExit;

    Rect worldBounds() const;
    // The colliders touching this one after the last contact pass.
    std::vector<Collider2D*> Touching() const;

    // {"enabled": false} starts the collider switched off.
    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// The app's contact pass; made on first use of a collider.
class Contacts2D {
public:
    explicit Contacts2D(App& app);
    ~Contacts2D();
    Contacts2D(const Contacts2D&) = delete;
    Contacts2D& operator=(const Contacts2D&) = delete;

    void Add(Collider2D& c);
    void Remove(Collider2D& c);  // drops its contacts without calls
    // One pass now (the frame runs it after the tweens).
    void Update();
    std::vector<Collider2D*> Touching(const Collider2D& c) const;

private:
    App& app_;
    int hook_ = 0;
    std::vector<Collider2D*> colliders_;
    std::vector<std::pair<Collider2D*, Collider2D*>> contacts_;  // the earlier switched-on first
};

}  // namespace engine
