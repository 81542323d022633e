/*
 * Keeps two lists under one lock: failing_ holds what is broken now, and news_ holds causes not
 * yet handed out. Report moves an entry in and out of failing_ and adds news only when a streak
 * begins, while Alert adds news alone.
 */
#include "services/SaveHealth.h"

#include <algorithm>

namespace services {

void SaveHealth::Report(const std::string& what, const std::string& cause) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(failing_.begin(), failing_.end(), [&what](const Failure& f) { return f.what == what; });
    if (cause.empty()) {
        if (it != failing_.end()) failing_.erase(it);
        return;
    }
    if (it != failing_.end()) {
        // A streak that goes on takes the latest cause but keeps its place in the list and makes
        // no further news.
        it->cause = cause;
        return;
    }
    failing_.push_back({what, cause});
    news_.push_back(cause);
}

void SaveHealth::Alert(const std::string& cause) {
    std::lock_guard lock(mutex_);
    news_.push_back(cause);
}

std::string SaveHealth::TakeNews() {
    std::lock_guard lock(mutex_);
    if (news_.empty()) return {};
    std::string oldest = news_.front();
    // Failures that begin together are one piece of news: the player hears of them once.
    news_.clear();
    return oldest;
}

std::vector<SaveHealth::Failure> SaveHealth::Failing() const {
    std::lock_guard lock(mutex_);
    return failing_;
}

void SaveHealth::AddRetry(std::function<void()> retry) {
    std::lock_guard lock(mutex_);
    retries_.push_back(std::move(retry));
}

void SaveHealth::Retry() {
    std::vector<std::function<void()>> retries;
    {
        std::lock_guard lock(mutex_);
        // Run from a copy, so a retry may itself call AddRetry without disturbing the loop.
        retries = retries_;
    }
    // Outside the lock: a retry reports how it went.
    for (const auto& retry : retries) retry();
}

}  // namespace services
