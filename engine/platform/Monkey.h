#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class App;

// Plays the running app at random: taps and drags at random points and taps on random buttons
// that a touch can reach, for a given time of play. A run fails on an exception reaching the frame
// loop or caught and logged around a callback (a listener, a component step, a routine), and on
// a soft lock: the screen not changing for `lockSeconds` of play, whatever is tapped. The same
// seed plays the same moves.
class Monkey {
public:
    struct Result {
        bool ok = true;
        double playedSeconds = 0;
        int moves = 0;
        std::string message;  // why it failed, or how the run ended
    };

    Monkey(App& app, std::uint32_t seed, float frameSeconds = 1.0f / 60.0f)
        : app_(app), seed_(seed), dt_(frameSeconds) {}
    Result Run(double seconds, double lockSeconds = 60.0);

    // Called with each move's description before it is played, for a log of the run.
    std::function<void(const std::string&)> onMove;

private:
    App& app_;
    std::uint32_t seed_;
    float dt_;
};

}  // namespace engine
