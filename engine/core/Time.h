#pragma once
// The clocks: scaled game time, unscaled time, real time since start, and the frame count.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    float time() const { return static_cast<float>(time_); }                        // scaled seconds since start
    float deltaTime() const { return static_cast<float>(delta_); }                  // scaled seconds of this frame
    float timeScale() const { return timeScale_; }                                  // factor from unscaled to scaled
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }        // unscaled seconds since start
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }  // unscaled seconds of this frame
    float realTime() const { return static_cast<float>(RealSeconds()); }  // real seconds since start, read now
    std::uint64_t frameCount() const { return frameCount_; }              // frames begun so far

    // The same clocks in double, for code that compares deadlines.
    double preciseTime() const { return time_; }
    double preciseUnscaledTime() const { return unscaledTime_; }
    double RealSeconds() const;

    void SetTimeScale(float scale);  // negative scales count as 0

    // Real time source in seconds; with none set, real time advances by each frame's unscaled delta
    // (what tests and headless runs want). Desktop runs pass a wall clock.
    void SetRealClock(std::function<double()> clock);
    void UseWallClock();  // real time from the system's steady clock, counted from this call

    static Time& Get();  // the running app's clocks

    // Begins a frame of `unscaledDelta` seconds; App::Step calls this.
    void BeginFrame(double unscaledDelta);

private:
    double time_ = 0, delta_ = 0, unscaledTime_ = 0, unscaledDelta_ = 0, manualReal_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    std::function<double()> realClock_;
};

}  // namespace engine
