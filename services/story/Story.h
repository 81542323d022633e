#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services::story {

// A script the loader refuses, or an operation the script's state does not allow.
class StoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One option of a choice point, as the player shows it.
struct Choice {
    std::string text;
    int index = 0;
};

// Our story runtime. A script is one JSON object:
//
//   {"variables": {"ManName": "Peter"},
//    "start": "main",
//    "blocks": {
//      "main": [
//        {"call": [["ShowPlayer", 1], ["Name", "Pemrose"], ["Icon", {"var": "ManImage"}]],
//         "text": "Hello, {ManName}.", "tags": ["Pemrose_smile"]},
//        {"choice": [{"text": "John", "goto": "john"}, {"text": "Peter", "goto": "peter"}]}],
//        {"label": "after"},
//        {"text": "Off we go, {ManName}."}],
//      "john": [{"text": "..."}, {"goto": "after"}],
//      ...}}
//
// A block is a list of lines (text with optional calls and tags), choice points, jumps and labels.
// A jump or an option targets a block's start or a label (names are unique across both), so
// branches can rejoin inside the start block. The story ends at the end of the start block; every
// other block must leave by a jump or a choice.
// "{name}" in a text names a declared variable ("{{" and "}}" are literal braces). Runs of blanks
// and tabs inside texts count as one blank and texts are trimmed, so squeezing the script's white
// space never changes what it says.
class Story {
public:
    using Argument = std::variant<int, std::string>;

    // Refuses malformed or inconsistent text with an error naming the place.
    explicit Story(std::string_view scriptText);

    void BindExternalFunction(const std::string& name, std::function<void(int)> fn);
    void BindExternalFunction(const std::string& name, std::function<void(const std::string&)> fn);

    // Only declared variables can be set.
    void SetVariable(const std::string& name, const std::string& value);
    const std::string& GetVariable(const std::string& name) const;

    bool canContinue() const;
    // The next line; its calls run in script order before it returns.
    std::string Continue();
    const std::vector<std::string>& currentTags() const { return tags_; }
    std::vector<Choice> currentChoices() const;
    void ChooseChoiceIndex(int index);

private:
    struct Call {
        std::string name;
        bool isVariable = false;
        Argument value;  // the variable's name when isVariable
    };
    struct Option {
        std::string text;
        std::string target;
    };
    enum class Kind { Line, ChoicePoint, Jump, Label };
    struct Item {
        Kind kind = Kind::Line;
        std::vector<Call> calls;
        std::string text;
        std::vector<std::string> tags;
        std::vector<Option> options;
        std::string target;
    };
    struct Position {
        const std::vector<Item>* block = nullptr;
        size_t index = 0;
    };

    void Load(std::string_view scriptText);
    Position Target(const std::string& name) const;
    // The next line or choice point from p, following jumps and passing labels; null at the end.
    const Item* Follow(Position& p) const;
    void CheckTexts(const std::string& text, const std::string& place) const;
    std::string Interpolate(const std::string& text) const;
    void RunCall(const Call& call);

    std::map<std::string, std::string> variables_;
    std::map<std::string, std::vector<Item>> blocks_;
    std::map<std::string, Position> labels_;
    std::string start_;
    std::map<std::string, std::function<void(int)>> intFunctions_;
    std::map<std::string, std::function<void(const std::string&)>> textFunctions_;
    Position at_;
    std::vector<std::string> tags_;
};

}  // namespace services::story
