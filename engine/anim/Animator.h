#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Receives the named events of an animation played on the same object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

// A keyframed clip: tracks move properties of objects below the animator, events call the
// receivers on its object when the play head passes their time.
struct AnimationClip {
    enum class Property { AnchoredX, AnchoredY, Scale, Alpha, Rotation };
    struct Track {
        std::string path;  // below the animator's object; empty for the object itself
        Property property = Property::Scale;
        std::vector<std::pair<float, float>> keys;  // (seconds, value), sorted by time, linear between
    };
    struct Event {
        float time = 0;
        std::string function;
    };
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

// Plays named clips on game time at a speed; with speed 0 a clip only shows the pose of the time
// it was put at. The first clip plays from its start when the animator is made.
class Animator : public Component {
public:
    float speed = 1;
    std::vector<AnimationClip> states;

    // Puts the clip at `normalizedTime` (0 to 1 of its length) and poses it there at once.
    // `layer` is accepted for callers that play every layer (-1); there is one layer.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    const std::string& CurrentState() const { return current_; }
    float NormalizedTime() const;
    bool Finished() const { return finished_; }

    void ReadTemplate(const nlohmann::json& settings, TemplateReader& reader) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    const AnimationClip* Clip() const;
    void Pose(const AnimationClip& clip, float time);
    void Fire(const AnimationClip& clip, float from, float to);

    std::string current_;
    float time_ = 0;
    bool finished_ = false;
};

}  // namespace engine
