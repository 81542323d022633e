/*
 * Binds the tab pictures and attention effects of the home template to fields, using keys equal to
 * the field names.
 */
#include "home/HomeComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"

void HomeComponent::ReadTemplate(const nlohmann::json& s, engine::TemplateReader& reader) {
    auto bind = [&](const char* key, auto& slot) {
        // A key absent from the settings leaves its reference empty, so code using the field has
        // to test it.
        if (auto it = s.find(key); it != s.end()) reader.BindRef(*it, slot);
    };
    bind("studio_select", studio_select);
    bind("studio_Lock", studio_Lock);
    bind("studio_red", studio_red);
    bind("StudioGuideFx", StudioGuideFx);
    bind("StoryGuideFx", StoryGuideFx);
    bind("story_select", story_select);
    bind("story_Lock", story_Lock);
    bind("story_red", story_red);
    bind("event_select", event_select);
    bind("event_Lock", event_Lock);
    bind("practice_select", practice_select);
    bind("practice_Lock", practice_Lock);
}
