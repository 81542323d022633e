// The story script loader on any text; a script it accepts is played to its end, or for a
// bounded number of steps, with choices taken from the input's bytes; then the data checker's
// walk through every way of it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/story/Story.h"
#include "story/StoryScriptChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        services::story::Story story(text);
        // What the story player binds.
        story.BindExternalFunction("ShowPlayer", std::function<void(int)>([](int) {}));
        for (const char* name : {"Name", "Icon", "DefaultScene"})
            story.BindExternalFunction(name, std::function<void(const std::string&)>([](const std::string&) {}));
        std::size_t pick = 0;
        for (int step = 0; step < 2000; ++step) {
            if (story.canContinue()) {
                (void)story.Continue();
                (void)story.currentTags();
                continue;
            }
            const auto choices = story.currentChoices();
            if (choices.empty()) break;
            const unsigned char byte = size ? data[pick++ % size] : 0;
            story.ChooseChoiceIndex(static_cast<int>(byte % choices.size()));
        }
    } catch (const services::story::StoryError&) {
    }
    // The data checker plays every way through a chapter.
    (void)StoryScriptChecks::Chapter(std::string(text), 9001 + static_cast<int>(size % 4));
    return 0;
}
