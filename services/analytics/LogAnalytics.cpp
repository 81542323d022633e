/*
 * Runs dependency checks on worker threads and writes analytics records as JSON lines. A check
 * goes from CheckDependencies through a worker into finished_, and DeliverChecks, run by the app's
 * hook or by WaitForChecks, hands the answer to the caller's function. One mutex guards both
 * checks_ and finished_. Logged events pass through Record, which needs collection switched on and
 * the default instance fetched first.
 */
#include "services/analytics/LogAnalytics.h"

#include "engine/core/App.h"
#include "engine/core/Ref.h"

namespace services::analytics {

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "available";
        case DependencyStatus::Missing: return "missing";
        case DependencyStatus::Disabled: return "disabled";
        case DependencyStatus::UpdateRequired: return "update-required";
        case DependencyStatus::Other: return "other";
    }
    return "other";
}

std::optional<DependencyStatus> ParseDependencyStatus(const std::string& text) {
    // Matching against ToString keeps one spelling for both directions; a new status has to join
    // this list too, or its text gives nullopt.
    for (auto s : {DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::Disabled,
                   DependencyStatus::UpdateRequired, DependencyStatus::Other})
        if (ToString(s) == text) return s;
    return std::nullopt;
}

LogAnalytics::LogAnalytics(engine::App& app) {
    // The app frees its hooks before its services; the hook checks the service is still there.
    app.AddHook(engine::App::Hook::AfterInput, [self = engine::Ref<LogAnalytics>(this)] {
        if (LogAnalytics* analytics = self.get()) analytics->DeliverChecks();
    });
    // A check under way when the game goes (a short headless run) still reports before the files close.
    focus_ = app.AddFocusListener([self = engine::Ref<LogAnalytics>(this)](bool hasFocus) {
        if (LogAnalytics* analytics = self.get(); analytics && !hasFocus) analytics->WaitForChecks();
    });
}

// Workers reach finished_ through `this`, so they must end before the members go. Answers not yet
// delivered are dropped.
LogAnalytics::~LogAnalytics() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(threadsMutex_);
        threads.swap(checks_);
    }
    // Joined outside the lock: a worker needs the same mutex to post its answer, so joining under
    // it could wait forever.
    for (auto& t : threads)
        if (t.joinable()) t.join();
}

void LogAnalytics::SetCollectionEnabled(bool enabled) {
    collection_ = enabled;
    lines_.Append({{"kind", "collection"}, {"enabled", enabled}});
}

void LogAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // Read at the call, so a later SetDependencyStatus does not change a check under way.
    DependencyStatus status = status_;
    std::lock_guard lock(threadsMutex_);
    checks_.emplace_back([this, status, done = std::move(done)]() mutable {
        std::lock_guard lock(threadsMutex_);
        finished_.emplace_back(std::move(done), status);
    });
}

void LogAnalytics::DeliverChecks() {
    std::vector<std::pair<std::function<void(DependencyStatus)>, DependencyStatus>> due;
    {
        std::lock_guard lock(threadsMutex_);
        // Taken out under the lock and called without it, so `done` may start another check.
        due.swap(finished_);
    }
    for (auto& [done, status] : due) {
        lines_.Append({{"kind", "dependencyCheck"}, {"status", ToString(status)}});
        if (done) done(status);
    }
}

void LogAnalytics::WaitForChecks() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(threadsMutex_);
        threads.swap(checks_);
    }
    for (auto& t : threads)
        if (t.joinable()) t.join();
    DeliverChecks();
}

void LogAnalytics::FetchDefaultInstance() {
    started_ = true;
    lines_.Append({{"kind", "instance"}});
}

void LogAnalytics::Record(nlohmann::ordered_json parameters, const std::string& name) {
    if (!collection_ || !started_) return;
    lines_.Append({{"kind", "event"}, {"name", name}, {"parameters", std::move(parameters)}});
}

void LogAnalytics::LogEvent(const std::string& name) { Record(nlohmann::ordered_json::object(), name); }

void LogAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    // The nested braces make an object of one pair, such as {"insertscene":"level"}.
    Record({{parameter, value}}, name);
}

}  // namespace services::analytics
