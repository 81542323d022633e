#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class App;
}

namespace services {

// Which of the player's files could not be written, and why. Every writer of saves, preferences,
// settings and records reports how each write went, so the game can tell the player once when
// writing begins to fail (and once more if it fails again after working) and can name at quit
// what was not saved. Reports may come from any thread.
class SaveHealth {
public:
    // Something failing, with the system's reason ("No space left on device").
    struct Failure {
        std::string what;  // the file, as the data folder names it ("prefs.json")
        std::string cause;
    };

    SaveHealth() = default;
    explicit SaveHealth(engine::App&) {}

    // A write of `what` worked (empty `cause`) or failed. A failure after a success, or the first
    // one, begins a streak: news for the player.
    void Report(const std::string& what, const std::string& cause);
    // A problem the player should hear of that no later write will clear (a data folder that
    // cannot be written at start, settings that could not be written): news, but not failing.
    void Alert(const std::string& cause);

    // The cause of the oldest news since the last call, or "" when there is none.
    std::string TakeNews();
    // What failed at its last write, in the order the failures began.
    std::vector<Failure> Failing() const;

    // Writers that write only when something new comes (the record files) hang a retry here;
    // Retry runs them all, with each flush of the saves.
    void AddRetry(std::function<void()> retry);
    void Retry();

private:
    mutable std::mutex mutex_;
    std::vector<Failure> failing_;
    std::vector<std::string> news_;
    std::vector<std::function<void()>> retries_;
};

}  // namespace services
