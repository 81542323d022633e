/*
 * Plays keyframed clips on scene objects. ReadTemplate turns JSON into a list of states; after
 * that each update moves the play head, writes the sampled track values into the target objects
 * and sends the events just passed to receivers on the animator's own object. Play and OnUpdate
 * share Pose, but Play fires no events. The current clip is kept by name and looked up again when
 * needed.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Needs keys sorted by time. Before the first key and after the last the end values hold, and no
// keys give 0. Keys (0, 10) and (2, 20) at t = 0.5 give 10 + 10 * 0.5 / 2 = 12.5.
float Sample(const std::vector<std::pair<float, float>>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    return keys.back().second;
}

// Throws on an unknown name, so a misspelled property stops the template from being read instead
// of leaving a track that does nothing.
AnimationClip::Property PropertyNamed(const std::string& name) {
    using P = AnimationClip::Property;
    if (name == "anchoredX") return P::AnchoredX;
    if (name == "anchoredY") return P::AnchoredY;
    if (name == "scale") return P::Scale;
    if (name == "alpha") return P::Alpha;
    if (name == "rotation") return P::Rotation;
    throw std::invalid_argument("Animator: unknown property \"" + name + "\"");
}

}  // namespace

// Replaces the whole state list. A state's name, a track's property and keys, and an event's time
// and function are required, since at() throws without them; the rest falls back to the defaults.
void Animator::ReadTemplate(const nlohmann::json& s, TemplateReader&) {
    speed = s.value("speed", speed);
    states.clear();
    for (const auto& j : s.value("states", nlohmann::json::array())) {
        AnimationClip clip;
        clip.name = j.at("name").get<std::string>();
        clip.length = j.value("length", clip.length);
        clip.loop = j.value("loop", clip.loop);
        for (const auto& t : j.value("tracks", nlohmann::json::array())) {
            AnimationClip::Track track;
            track.path = t.value("path", std::string());
            track.property = PropertyNamed(t.at("property").get<std::string>());
            for (const auto& k : t.at("keys")) track.keys.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
            // Sample walks the keys in order, so they are sorted once here and may be listed in
            // any order.
            std::sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
            clip.tracks.push_back(std::move(track));
        }
        for (const auto& e : j.value("events", nlohmann::json::array()))
            clip.events.push_back({e.at("time").get<float>(), e.at("function").get<std::string>()});
        states.push_back(std::move(clip));
    }
}

// The first state is only a default: one already chosen through Play is kept.
void Animator::OnCreate() {
    if (!states.empty() && current_.empty()) Play(states.front().name);
}

// The pointer leads into `states` and is good only until that list changes. Of two clips with one
// name, the first is found.
const AnimationClip* Animator::Clip() const {
    for (const auto& c : states)
        if (c.name == current_) return &c;
    return nullptr;
}

void Animator::Play(std::string_view state, int, float normalizedTime) {
    current_ = std::string(state);
    const AnimationClip* clip = Clip();
    if (!clip) throw std::invalid_argument("Animator: no state \"" + current_ + "\"");
    // For a clip of 2 seconds, 0.5 puts the head at 1 second; values outside 0 to 1 land on the
    // nearer end.
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * clip->length;
    finished_ = false;
    Pose(*clip, time_);
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = Clip();
    return clip && clip->length > 0 ? time_ / clip->length : 0;
}

void Animator::OnUpdate() {
    const AnimationClip* clip = Clip();
    if (!clip || finished_ || speed == 0) return;
    const float from = time_;
    float to = from + Time::Get().deltaTime() * speed;
    // With length 1, a head at 0.9 and a step of 0.3, events in (0.9, 1] fire, the head wraps to
    // 0.2, and events up to 0.2 follow. A head landing exactly on the length does not wrap until
    // the next update.
    if (clip->loop && clip->length > 0 && to > clip->length) {
        Fire(*clip, from, clip->length);
        if (Clip() != clip || object().destroyed()) return;
        to = std::fmod(to, clip->length);
        time_ = to;
        Pose(*clip, time_);
        // Fire leaves out its lower bound, so -1 rather than 0 lets an event at time 0 take part
        // after the wrap.
        Fire(*clip, -1, time_);
        return;
    }
    time_ = std::min(to, clip->length);
    // Set before the events fire, so a receiver that calls Play from the last event clears it and
    // nothing here overwrites that.
    finished_ = !clip->loop && time_ >= clip->length;
    Pose(*clip, time_);
    // A receiver may play another clip or destroy the object; the rest of this clip's events are then skipped.
    Fire(*clip, from, time_);
}

void Animator::Fire(const AnimationClip& clip, float from, float to) {
    for (const auto& e : clip.events) {
        // The range excludes `from` and includes `to`, so consecutive updates share no event: one
        // at 0.2 fires in the step 0.1 to 0.2, not in 0.2 to 0.3.
        if (!(e.time > from && e.time <= to)) continue;
        for (const auto& c : object().components())
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.get()))
                Guard("animation event", [&] { receiver->OnAnimationEvent(e.function); });
        if (Clip() != &clip || object().destroyed()) return;
    }
}

void Animator::Pose(const AnimationClip& clip, float time) {
    for (const auto& track : clip.tracks) {
        SceneObject* target = track.path.empty() ? &object() : object().Find(track.path);
        // A track whose path finds no object is skipped and the other tracks still apply.
        if (!target) continue;
        const float v = Sample(track.keys, time);
        LayoutRect& r = target->rect();
        switch (track.property) {
            // Each axis keeps the other's current value, so separate X and Y tracks can move one
            // object together.
            case AnimationClip::Property::AnchoredX: r.SetAnchoredPosition({v, r.anchoredPosition().y}); break;
            case AnimationClip::Property::AnchoredY: r.SetAnchoredPosition({r.anchoredPosition().x, v}); break;
            case AnimationClip::Property::Scale: r.SetLocalScale(v); break;
            case AnimationClip::Property::Rotation: r.SetRotation(v); break;
            case AnimationClip::Property::Alpha:
                // A canvas group takes precedence over a graphic on the same object; with neither,
                // the track has no effect.
                if (auto* group = target->GetComponent<CanvasGroup>())
                    group->alpha = v;
                else if (auto* g = target->GetComponent<Graphic>())
                    g->SetAlpha(std::clamp(v, 0.0f, 1.0f));
                break;
        }
    }
}

}  // namespace engine
