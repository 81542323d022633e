#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class CanvasGroup;
}

namespace Zel {

// Small shared helpers: showing and hiding panels by their canvas group, and the new-day test.
class Helper {
public:
    // Shows (alpha 1, catches touches) or hides (alpha 0, lets touches through) a whole panel;
    // it stays interactable either way and its objects stay active.
    static void SetActive(engine::CanvasGroup& group, bool show);

    // True when the calendar date stored under `key` (ISO 8601 local date and time) is before
    // today's. A missing key stores yesterday and counts as a new day; so does unreadable text.
    static bool IsNewDay(const std::string& key);
    // Stores the current local date and time under `key`.
    static void SetNewDay(const std::string& key);

    // The decision itself, for a given local "today".
    static bool IsNewDay(std::string_view stored, const std::tm& today);
    // Local date and time as "YYYY-MM-DDTHH:MM:SS", and back (nullopt when it does not read).
    static std::string LocalDateTimeText(std::time_t when);
    static std::optional<std::tm> ParseLocalDateTime(std::string_view text);
};

}  // namespace Zel
