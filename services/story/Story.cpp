/*
 * Loads a branching story from JSON and plays it one line or choice at a time. Load checks the
 * whole script first, in the order variables, items, labels, targets and jump chains, so the
 * playing methods can follow targets and fill in texts without checks of their own. Playing moves
 * one position, at_: Continue takes it past a line and ChooseChoiceIndex to an option's target,
 * both using Follow to skip labels and jumps. Functions must be bound before Continue reaches a
 * line that calls them.
 */
#include "services/story/Story.h"

#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace services::story {

namespace {

using nlohmann::json;

// Blanks and tabs collapse to one blank and the ends are trimmed, as the script's white-space
// pass would leave them.
std::string Squeeze(const std::string& text) {
    // A gap is only noted here and written when the next other character comes, so gaps at either
    // end vanish: "  a \t b " gives "a b". Line breaks do not count as blanks and stay.
    std::string out;
    out.reserve(text.size());
    bool pending = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            pending = true;
            continue;
        }
        if (pending && !out.empty()) out += ' ';
        pending = false;
        out += c;
    }
    return out;
}

std::string LineAndColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

[[noreturn]] void Refuse(const std::string& place, const std::string& what) {
    throw StoryError("story script, " + place + ": " + what);
}

std::string TextOf(const json& value, const std::string& place, const char* what) {
    if (!value.is_string()) Refuse(place, std::string(what) + " must be a text");
    return Squeeze(value.get<std::string>());
}

}  // namespace

Story::Story(std::string_view scriptText) { Load(scriptText); }

void Story::Load(std::string_view scriptText) {
    json root;
    try {
        root = json::parse(scriptText.begin(), scriptText.end());
    } catch (const json::parse_error& e) {
        // parse_error is a json::exception too, so this handler must stand first; in the general
        // one the byte position would be lost.
        Refuse(LineAndColumn(scriptText, e.byte), "not valid JSON");
    } catch (const json::exception& e) {
        // A number too large for any type reads as JSON but cannot be held.
        Refuse("top level", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) Refuse("top level", "must be an object");
    for (const auto& [key, value] : root.items()) {
        if (key != "variables" && key != "start" && key != "blocks") Refuse("top level", "unknown key \"" + key + "\"");
    }
    // Read before the blocks wherever it stands in the script, since CheckTexts and the call
    // arguments look names up in variables_.
    if (root.contains("variables")) {
        const json& vars = root["variables"];
        if (!vars.is_object()) Refuse("variables", "must be an object");
        for (const auto& [name, value] : vars.items()) {
            variables_[name] = TextOf(value, "variable \"" + name + "\"", "its initial value");
        }
    }
    if (!root.contains("start")) Refuse("top level", "no \"start\" block named");
    start_ = TextOf(root["start"], "start", "the start block");
    if (!root.contains("blocks") || !root["blocks"].is_object()) Refuse("top level", "\"blocks\" must be an object");

    for (const auto& [name, itemsJson] : root["blocks"].items()) {
        const std::string blockPlace = "block \"" + name + "\"";
        if (!itemsJson.is_array()) Refuse(blockPlace, "must be a list");
        // The entry is made even for an empty list, so its name counts as a known block. Map
        // entries do not move when others are added, so pointers to this vector stay good.
        std::vector<Item>& items = blocks_[name];
        for (size_t i = 0; i < itemsJson.size(); ++i) {
            const json& j = itemsJson[i];
            const std::string place = blockPlace + ", item " + std::to_string(i + 1);
            if (!j.is_object()) Refuse(place, "must be an object");
            Item item;
            // The first of "choice", "label" and "goto" that is present sets the kind, and the
            // size checks refuse an item that mixes it with other keys. An item with none of them
            // is a line.
            if (j.contains("choice")) {
                item.kind = Kind::ChoicePoint;
                if (j.size() != 1) Refuse(place, "a choice point holds only \"choice\"");
                const json& options = j["choice"];
                if (!options.is_array() || options.empty()) Refuse(place, "a choice needs at least one option");
                for (const json& o : options) {
                    if (!o.is_object() || !o.contains("text") || !o.contains("goto") || o.size() != 2) {
                        Refuse(place, "an option is {\"text\": ..., \"goto\": ...}");
                    }
                    item.options.push_back(
                        {TextOf(o["text"], place, "an option's text"), TextOf(o["goto"], place, "a target")});
                    CheckTexts(item.options.back().text, place);
                }
            } else if (j.contains("label")) {
                item.kind = Kind::Label;
                if (j.size() != 1) Refuse(place, "a label holds only \"label\"");
                item.target = TextOf(j["label"], place, "a label");
            } else if (j.contains("goto")) {
                item.kind = Kind::Jump;
                if (j.size() != 1) Refuse(place, "a jump holds only \"goto\"");
                item.target = TextOf(j["goto"], place, "a target");
            } else {
                for (const auto& [key, value] : j.items()) {
                    if (key != "call" && key != "text" && key != "tags") Refuse(place, "unknown key \"" + key + "\"");
                }
                if (!j.contains("text")) {
                    Refuse(place,
                           j.contains("call") ? "a call must be followed by a text line" : "a line needs a text");
                }
                item.text = TextOf(j["text"], place, "a line's text");
                CheckTexts(item.text, place);
                if (j.contains("tags")) {
                    if (!j["tags"].is_array()) Refuse(place, "tags must be a list");
                    for (const json& t : j["tags"]) item.tags.push_back(TextOf(t, place, "a tag"));
                }
                if (j.contains("call")) {
                    if (!j["call"].is_array()) Refuse(place, "calls must be a list");
                    for (const json& c : j["call"]) {
                        if (!c.is_array() || c.size() != 2 || !c[0].is_string()) {
                            Refuse(place, "a call is [name, argument]");
                        }
                        Call call{c[0].get<std::string>(), false, 0};
                        const json& arg = c[1];
                        if (arg.is_number_integer()) {
                            call.value = arg.get<int>();
                        } else if (arg.is_string()) {
                            call.value = Squeeze(arg.get<std::string>());
                        } else if (arg.is_object() && arg.size() == 1 && arg.contains("var") &&
                                   arg["var"].is_string()) {
                            const std::string var = arg["var"].get<std::string>();
                            if (!variables_.count(var)) Refuse(place, "undeclared variable \"" + var + "\"");
                            call.isVariable = true;
                            // Only the name is kept; RunCall looks the value up when the line
                            // plays, so a SetVariable made in between counts.
                            call.value = var;
                        } else {
                            Refuse(place, "a call's argument is an int, a text or {\"var\": name}");
                        }
                        item.calls.push_back(std::move(call));
                    }
                }
            }
            items.push_back(std::move(item));
        }
    }

    // Labels wait until every block is in, because a label may not share its name with a block,
    // whichever comes first.
    for (const auto& [name, items] : blocks_) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].kind != Kind::Label) continue;
            const std::string& label = items[i].target;
            if (blocks_.count(label) || labels_.count(label)) {
                Refuse("block \"" + name + "\", item " + std::to_string(i + 1),
                       "the name \"" + label + "\" is used twice");
            }
            // The position is that of the item after the label. For a label that ends its block it
            // equals the block's size, which Follow reads as the end of the story.
            labels_[label] = {&items, i + 1};
        }
    }
    if (!blocks_.count(start_)) Refuse("start", "unknown block \"" + start_ + "\"");
    auto known = [&](const std::string& t) { return blocks_.count(t) || labels_.count(t); };
    for (const auto& [name, items] : blocks_) {
        const std::string blockPlace = "block \"" + name + "\"";
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string place = blockPlace + ", item " + std::to_string(i + 1);
            const Item& item = items[i];
            if (item.kind == Kind::Jump && !known(item.target)) Refuse(place, "unknown target \"" + item.target + "\"");
            for (const Option& o : item.options) {
                if (!known(o.target)) Refuse(place, "unknown target \"" + o.target + "\"");
            }
        }
        // Trailing labels are passed over so that the last item that does something is judged: in
        // [text, label] last falls from 2 to 1, and the block is refused for ending in a line. An
        // empty block leaves last at 0 and is refused too.
        size_t last = items.size();
        while (last > 0 && items[last - 1].kind == Kind::Label) --last;
        if (name != start_ && (last == 0 || items[last - 1].kind == Kind::Line)) {
            Refuse(blockPlace, "only the start block may end the story; end it with a jump or a choice");
        }
    }
    // A chain of jumps that never reaches a line or a choice would hang canContinue.
    for (const auto& [name, items] : blocks_) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].kind != Kind::Jump) continue;
            // Each jump is walked with a fresh set of visited places. If block a holds only a jump
            // to b, and b only a jump to a, the walk from a visits b, then a, then b again, and
            // the failed insert reveals the circle. Reaching a block's end stops the walk without
            // an error.
            std::set<std::pair<const void*, size_t>> seen;
            Position p = Target(items[i].target);
            while (p.index < p.block->size()) {
                const Item& next = (*p.block)[p.index];
                if (!seen.insert({p.block, p.index}).second) {
                    Refuse("block \"" + name + "\", item " + std::to_string(i + 1), "jumps in a circle without a line");
                }
                if (next.kind == Kind::Label) {
                    ++p.index;
                } else if (next.kind == Kind::Jump) {
                    p = Target(next.target);
                } else {
                    break;
                }
            }
        }
    }
    // Both at_ and labels_ point into blocks_, so blocks_ must not change from here on.
    at_ = {&blocks_.at(start_), 0};
}

// Lets through only texts that Interpolate can expand, so the two must scan braces in the same
// way. Doubled braces are tested first: in "{{x}}" the x need not be declared, while "{x}" needs
// the variable and a lone "}" is refused.
void Story::CheckTexts(const std::string& text, const std::string& place) const {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            if (i + 1 < text.size() && text[i + 1] == '{') {
                ++i;
                continue;
            }
            const size_t close = text.find('}', i);
            if (close == std::string::npos) Refuse(place, "unclosed \"{\" in a text");
            const std::string name = text.substr(i + 1, close - i - 1);
            if (!variables_.count(name)) Refuse(place, "undeclared variable \"" + name + "\"");
            i = close;
        } else if (text[i] == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            Refuse(place, "unmatched \"}\" in a text");
        }
    }
}

// Relies on CheckTexts having passed the text, so a missing brace or name is not handled here.
// Values go in as they are and are not scanned again: with x set to "{y}", the text "{x}!" gives
// "{y}!".
std::string Story::Interpolate(const std::string& text) const {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{') {
            const size_t close = text.find('}', i);
            out += variables_.at(text.substr(i + 1, close - i - 1));
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

void Story::BindExternalFunction(const std::string& name, std::function<void(int)> fn) {
    textFunctions_.erase(name);
    intFunctions_[name] = std::move(fn);
}

// Erasing from the other map keeps a name in one map at most. RunCall looks in intFunctions_
// first, so an entry left there would hide the new text function.
void Story::BindExternalFunction(const std::string& name, std::function<void(const std::string&)> fn) {
    intFunctions_.erase(name);
    textFunctions_[name] = std::move(fn);
}

void Story::SetVariable(const std::string& name, const std::string& value) {
    auto it = variables_.find(name);
    if (it == variables_.end()) throw StoryError("story variable \"" + name + "\" is not declared");
    it->second = value;
}

const std::string& Story::GetVariable(const std::string& name) const {
    auto it = variables_.find(name);
    if (it == variables_.end()) throw StoryError("story variable \"" + name + "\" is not declared");
    return it->second;
}

// An unknown name would throw std::out_of_range, which Load has ruled out for the script's
// targets. Labels and blocks share no names, so the order of the two lookups does not matter.
Story::Position Story::Target(const std::string& name) const {
    if (auto it = labels_.find(name); it != labels_.end()) return it->second;
    return {&blocks_.at(name), 0};
}

// Leaves p on the item it returns, or at the block's end when it returns null. The loop ends
// because Load refuses circles of jumps.
const Story::Item* Story::Follow(Position& p) const {
    while (p.index < p.block->size()) {
        const Item& item = (*p.block)[p.index];
        if (item.kind == Kind::Label) {
            ++p.index;
        } else if (item.kind == Kind::Jump) {
            p = Target(item.target);
        } else {
            return &item;
        }
    }
    return nullptr;
}

bool Story::canContinue() const {
    // Works on a copy, so asking does not move the story. False means either a choice or the end;
    // currentChoices, empty at the end, tells which.
    Position p = at_;
    const Item* next = Follow(p);
    return next && next->kind == Kind::Line;
}

std::string Story::Continue() {
    const Item* line = Follow(at_);
    if (!line || line->kind != Kind::Line) throw StoryError("story cannot continue: it is at a choice or at its end");
    // The position passes the line before its calls run, so a call that throws leaves the line
    // used up. The tags are set by then too, and a bound function can already read them.
    ++at_.index;
    tags_ = line->tags;
    for (const Call& call : line->calls) RunCall(call);
    // Expanded after the calls, so a function that sets a variable changes this very line.
    return Interpolate(line->text);
}

void Story::RunCall(const Call& call) {
    // Variables hold texts, so a call with {"var": ...} fits only a function bound for text, even
    // when the value is "12".
    Argument value = call.isVariable ? Argument(variables_.at(std::get<std::string>(call.value))) : call.value;
    if (auto it = intFunctions_.find(call.name); it != intFunctions_.end()) {
        if (!std::holds_alternative<int>(value)) throw StoryError("story function \"" + call.name + "\" takes an int");
        it->second(std::get<int>(value));
    } else if (auto jt = textFunctions_.find(call.name); jt != textFunctions_.end()) {
        if (!std::holds_alternative<std::string>(value))
            throw StoryError("story function \"" + call.name + "\" takes a text");
        jt->second(std::get<std::string>(value));
    } else {
        // Loading does not look at bindings, so a missing one shows up only when its line plays.
        throw StoryError("story function \"" + call.name + "\" is not bound");
    }
}

std::vector<Choice> Story::currentChoices() const {
    std::vector<Choice> out;
    Position p = at_;
    const Item* next = Follow(p);
    if (!next || next->kind != Kind::ChoicePoint) return out;
    for (size_t i = 0; i < next->options.size(); ++i)
        out.push_back({Interpolate(next->options[i].text), static_cast<int>(i)});
    return out;
}

void Story::ChooseChoiceIndex(int index) {
    const Item* point = Follow(at_);
    if (!point || point->kind != Kind::ChoicePoint) throw StoryError("story has no choice to make");
    if (index < 0 || static_cast<size_t>(index) >= point->options.size()) {
        throw StoryError("story choice " + std::to_string(index) + " is out of range");
    }
    at_ = Target(point->options[static_cast<size_t>(index)].target);
    // The tags belonged to the line before the choice; the next Continue sets new ones.
    tags_.clear();
}

}  // namespace services::story
