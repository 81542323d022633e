#pragma once
#include <optional>
#include <string>

// What the game reads of an impression's information text (JSON): its eCPM as decimal text.
struct AdImpressionInfo {
    std::string ecpm;

    // Nothing when the text is not a JSON object with a text "ecpm".
    static std::optional<AdImpressionInfo> Read(const std::string& info);
};
