#pragma once
#include <memory>

// The feed of posted looks as far as the home screen's phone badge needs it: whether a post is
// new since the player last opened the feed.
class WatchDynamicsData {
public:
    static WatchDynamicsData& instance();
    static void Reset() { instance_.reset(); }

    bool IsNewPost();
    void IsNewPost(bool value);

    // Raises the new-post badge while a post is new; never lowers it (the phone button does).
    void InitRed();

private:
    WatchDynamicsData() = default;
    static inline std::unique_ptr<WatchDynamicsData> instance_;
};
