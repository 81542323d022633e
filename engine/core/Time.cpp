/*
 * Advances the scaled and unscaled clocks once per frame, and reads real time from an installed
 * source or, without one, from the summed frame deltas.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/App.h"

namespace engine {

double Time::RealSeconds() const { return realClock_ ? realClock_() : manualReal_; }

void Time::SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

void Time::SetRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }

void Time::UseWallClock() {
    auto start = std::chrono::steady_clock::now();
    // Carries on from the real time counted so far: called at 2.5 seconds, the clock goes on from
    // 2.5 instead of falling back to 0.
    double offset = manualReal_;
    realClock_ = [start, offset] {
        return offset + std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

void Time::BeginFrame(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    delta_ = unscaledDelta * timeScale_;
    time_ += delta_;
    manualReal_ += unscaledDelta;
}

Time& Time::Get() { return App::Current().time(); }

}  // namespace engine
