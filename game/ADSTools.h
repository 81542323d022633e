#pragma once
#include <functional>
#include <string>

#include "engine/anim/Routine.h"
#include "framework/SingleTon.h"

// A request timer that re-arms the table hub's ad request flags, and a rewarded-video shortcut.
// Nothing in the game calls either.
class ADSTools : public Zel::SingleTon<ADSTools> {
public:
    // One tick, a second from now, on the launcher.
    void initTimer();
    void playVideo(std::function<void()> onRewarded, const std::string& scene);

private:
    static engine::Routine Tick();
};
