/*
 * Plays a chapter's script to collect sentences about what the story player could not handle. A
 * probe first loads the script and, for 9004, tests two variables; a failure there returns at
 * once. Then a queue of choice lists drives the walk: each entry starts a new story, replays its
 * picks and, at the first choice beyond them, queues one longer list per option. Tags and
 * portraits are checked while lines are read, but marker order only afterwards, from the recorded
 * ways. Faults gather in a set, so a sentence met on several ways is returned once, in sorted
 * order.
 */
#include "story/StoryScriptChecks.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "services/story/Story.h"

namespace StoryScriptChecks {

namespace {

// A marker counts only when it is the whole trimmed line, letter for letter.
constexpr const char* kDressUp = "(Dress up)";
constexpr const char* kChangeScene = "(Change the Scene)";
constexpr const char* kGoHome = "(Pemrose go home)";
// Loops in a script are fine; the walk just stops following a way after this many choices.
constexpr size_t kMaxChoices = 8;
// Prefixes count as ways too: two options at every choice give 1 + 2 + 4 + ... + 256 = 511 ways
// for one partner.
constexpr size_t kMaxWays = 512;

// For "  Hi \t" the first kept position is 2 and the last is 3, so 3 - 2 + 1 = 2 characters
// remain. Text of blanks and tabs alone gives an empty string.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Both sides of the first underscore must hold text: "John_normal" passes, while "John", "_normal"
// and "John_" do not.
bool GroupForm(const std::string& name) {
    const size_t underscore = name.find('_');
    return underscore != std::string::npos && underscore > 0 && underscore + 1 < name.size();
}

// Without an underscore the whole name comes back, so callers test GroupForm first or pass a
// portrait to compare against.
std::string Group(const std::string& name) { return name.substr(0, name.find('_')); }

// What one way through the script met, in order.
struct Way {
    std::vector<std::string> lines;
    bool offeredPartners = false;  // before any "(Dress up)"
    // Set only when the story stops with no choices left; a way that was just a prefix for longer
    // ones keeps false.
    bool ended = false;
};

}  // namespace

std::vector<std::string> Chapter(const std::string& scriptText, int flag) {
    std::set<std::string> faults;
    auto fault = [&](std::string s) { faults.insert(std::move(s)); };
    try {
        services::story::Story probe(scriptText);
        if (flag == 9004) {
            for (const char* var : {"ManName", "ManImage"}) {
                try {
                    // Writing the variable's own value back tests reading and writing without
                    // changing the story; a StoryError from either call becomes the fault.
                    probe.SetVariable(var, probe.GetVariable(var));
                } catch (const services::story::StoryError&) {
                    fault(std::string("chapter 9004 must declare the variable \"") + var + "\"");
                }
            }
        }
    } catch (const services::story::StoryError& e) {
        return {e.what()};
    }
    // The walk sets these variables for 9004, so it must not start when one of them failed the
    // test.
    if (!faults.empty()) return {faults.begin(), faults.end()};

    // Chapter 9004's partner is the one saved in 9003: each of the two the player can have chosen.
    std::vector<std::pair<std::string, std::string>> partners{{}};
    if (flag == 9004) partners = {{"John", "John_normal"}, {"Peter", "Peter_normal"}};
    std::vector<Way> ways;
    std::deque<std::pair<std::size_t, std::vector<int>>> todo;
    for (std::size_t p = 0; p < partners.size(); ++p) todo.push_back({p, {}});
    while (!todo.empty() && ways.size() < kMaxWays) {
        const std::size_t partner = todo.front().first;
        const std::vector<int> picks = todo.front().second;
        todo.pop_front();
        services::story::Story story(scriptText);
        // Chapters other than 9004 have a single entry with empty names and skip this. The values
        // are set before the first Continue so that they apply from the opening line.
        if (!partners[partner].first.empty()) {
            story.SetVariable("ManName", partners[partner].first);
            story.SetVariable("ManImage", partners[partner].second);
        }
        // The speaking side and the portrait each side shows, as the story player keeps them: a
        // line's tags are expressions of the speaker, found in the speaker's own picture group.
        int side = 0;
        // Indexed directly by side: 1 and 2 are used, and 0 stays empty.
        std::string portraits[3];
        story.BindExternalFunction("ShowPlayer", std::function<void(int)>([&side](int position) { side = position; }));
        story.BindExternalFunction("Name", std::function<void(const std::string&)>([](const std::string&) {}));
        story.BindExternalFunction("DefaultScene", std::function<void(const std::string&)>([](const std::string&) {}));
        story.BindExternalFunction("Icon", std::function<void(const std::string&)>([&](const std::string& icon) {
                                       if (!GroupForm(icon))
                                           fault("portrait \"" + icon + "\" is not of the form <group>_<name>");
                                       // A portrait belongs to the side speaking at that moment,
                                       // so ShowPlayer has to come before Icon in the script for
                                       // it to be remembered.
                                       if (side == 1 || side == 2) portraits[side] = icon;
                                   }));
        Way way;
        size_t used = 0;
        try {
            while (true) {
                while (story.canContinue()) {
                    way.lines.push_back(Trim(story.Continue()));
                    for (const std::string& tag : story.currentTags()) {
                        if (!GroupForm(tag)) fault("tag \"" + tag + "\" is not of the form <group>_<name>");
                        // Any side other than 1 or 2 reads as no speaker, which keeps the index in
                        // range and skips the group comparison below.
                        const std::string& speaker = side == 1 || side == 2 ? portraits[side] : std::string();
                        // With the portrait "John_normal" speaking, "John_happy" passes and
                        // "Peter_happy" is a fault. A malformed tag was already reported above and
                        // is not compared.
                        if (GroupForm(tag) && !speaker.empty() && Group(tag) != Group(speaker))
                            fault("tag \"" + tag + "\" on the line \"" + way.lines.back() +
                                  "\" is not in the picture group \"" + Group(speaker) + "\" of its speaker \"" +
                                  speaker + "\"");
                    }
                }
                const auto choices = story.currentChoices();
                if (choices.empty()) {
                    way.ended = true;
                    break;
                }
                // Looks at all lines so far on this way, so partners offered after the outfit
                // marker do not count.
                const bool beforeDress = std::find(way.lines.begin(), way.lines.end(), kDressUp) == way.lines.end();
                bool john = false, peter = false;
                for (const auto& c : choices) {
                    john |= Trim(c.text) == "John";
                    peter |= Trim(c.text) == "Peter";
                }
                if (beforeDress && john && peter) way.offeredPartners = true;
                // With picks {1, 0} the first two choices are answered 1 and 0, and the third one
                // falls through to the branching below.
                if (used < picks.size()) {
                    story.ChooseChoiceIndex(picks[used++]);
                    continue;
                }
                // Three options after {1, 0} queue three lists of three picks. At eight picks
                // nothing more is queued, but the way is still recorded for the checks on what it
                // met.
                if (picks.size() < kMaxChoices) {
                    for (const auto& c : choices) {
                        std::vector<int> next = picks;
                        next.push_back(c.index);
                        todo.push_back({partner, std::move(next)});
                    }
                }
                break;
            }
        } catch (const services::story::StoryError& e) {
            fault(e.what());
            // Leaves the outer loop, so one runtime error ends the whole walk and the failing way
            // is not recorded.
            break;
        }
        ways.push_back(std::move(way));
    }

    const bool dressChapter = flag == 9002 || flag == 9003 || flag == 9004;
    bool anyEnd = false;
    for (const Way& way : ways) {
        anyEnd |= way.ended;
        // A missing marker yields the number of lines, n, which is why "< n" means found and "==
        // n" means absent.
        auto at = [&](const char* marker) {
            return static_cast<size_t>(std::find(way.lines.begin(), way.lines.end(), marker) - way.lines.begin());
        };
        const size_t n = way.lines.size();
        const size_t dress = at(kDressUp), scene = at(kChangeScene), home = at(kGoHome);
        if (!dressChapter && dress < n)
            fault("chapter " + std::to_string(flag) + " has no outfit strip for \"(Dress up)\"");
        if (flag != 9004 && (scene < n || home < n)) {
            fault("only chapter 9004 handles \"(Change the Scene)\" and \"(Pemrose go home)\"");
        }
        if (!way.ended) continue;  // a way cut short is judged only by what it met
        if (dressChapter && dress == n)
            fault("a way through chapter " + std::to_string(flag) + " never reaches \"(Dress up)\"");
        if (flag == 9003 && !way.offeredPartners)
            fault("a way through chapter 9003 reaches \"(Dress up)\" without a choice of \"John\" and \"Peter\"");
        // With ten lines and markers at 2, 5 and 9, 2 < 5 < 9 < 10 holds. If the outfit marker is
        // missing, dress is 10 and 10 < 9 fails, so this one chain covers presence and order.
        if (flag == 9004 && !(scene < dress && dress < home && home < n)) {
            fault(
                "chapter 9004 must meet \"(Change the Scene)\", \"(Dress up)\" and \"(Pemrose go home)\" in that "
                "order");
        }
    }
    if (!anyEnd) fault("the script never reaches its end");
    return {faults.begin(), faults.end()};
}

}  // namespace StoryScriptChecks
