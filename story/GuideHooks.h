#pragma once

// The tutorial's story hooks, as the story screens call them. The tutorial itself lands on its
// own; until then its hooks have nothing to raise.
namespace storyguide {

struct GuideCtr {
    static GuideCtr& Instance() {
        static GuideCtr hooks;
        return hooks;
    }
    void Guide_story_ChapterSelect() {}
};

}  // namespace storyguide
