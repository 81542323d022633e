/*
 * Loads small JSON scripts into a Story and plays them as a caller would: Continue returns one
 * line of text at a time until canContinue turns false, then currentChoices offers the options and
 * ChooseChoiceIndex picks the branch. Functions named by a script's calls have to be bound before
 * the Continue that reaches them. The tests cover this cycle, calls, tags, variables, the loader's
 * refusals and white-space handling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/story/Story.h"

using services::story::Story;
using services::story::StoryError;

namespace {

// Partner choice that rejoins, calls with every argument kind, tags and a variable.
constexpr const char* kBranching = R"js({
  "variables": {"ManName": "Peter", "ManImage": "Peter_normal"},
  "start": "main",
  "blocks": {
    "main": [
      {"call": [["ShowPlayer", 2], ["Name", "Pemrose"], ["Icon", {"var": "ManImage"}]],
       "text": "Who comes with me?", "tags": ["Pemrose_think", "Pemrose_smile"]},
      {"choice": [{"text": "John", "goto": "john"}, {"text": "Peter", "goto": "peter"}]}
    ],
    "john": [{"text": "John it is.", "tags": ["John_happy"]}, {"goto": "rejoin"}],
    "peter": [{"text": "Peter it is."}, {"goto": "rejoin"}],
    "rejoin": [{"text": "Off we go, {ManName}."}, {"goto": "last"}],
    "last": [{"text": "(Dress up)"}, {"goto": "tail"}],
    "tail": [{"choice": [{"text": "Done", "goto": "main_end"}]}],
    "main_end": [{"goto": "done"}],
    "done": [{"text": "The end."}, {"goto": "stop"}],
    "stop": [{"choice": [{"text": "again {ManName}", "goto": "main"}]}]
  }
})js";

std::vector<std::string> Texts(const std::vector<services::story::Choice>& choices) {
    std::vector<std::string> out;
    for (const auto& c : choices) out.push_back(c.text);
    return out;
}

// Reads every line the player would see, taking choice `pick` at every choice point.
std::vector<std::string> ReadThrough(Story& story, int pick, int maxChoices) {
    std::vector<std::string> out;
    while (true) {
        while (story.canContinue()) out.push_back(story.Continue());
        // Returns at a point without choices or once the budget is spent. The post-decrement means
        // that maxChoices = 4 allows four choices and returns at the fifth choice point. Without a
        // limit kBranching would loop forever, because its last choice leads back to "main".
        if (story.currentChoices().empty() || maxChoices-- == 0) return out;
        story.ChooseChoiceIndex(pick);
    }
}

}  // namespace

TEST(StoryRuntime, LinesThenChoicesThenBranchRejoinAndEnd) {
    // "join" is a label inside the start block, and both branches jump back to it, so "Together."
    // must follow either one.
    constexpr const char* script = R"js({"start": "main", "blocks": {
      "main": [{"text": "One."}, {"text": "Two."},
               {"choice": [{"text": "Left", "goto": "l"}, {"text": "Right", "goto": "r"}]},
               {"label": "join"}, {"text": "Together."}],
      "l": [{"text": "Went left."}, {"goto": "join"}],
      "r": [{"text": "Went right."}, {"goto": "join"}]}})js";
    struct Case {
        int pick;
        const char* branchLine;
    };
    for (const Case c : {Case{0, "Went left."}, Case{1, "Went right."}}) {
        SCOPED_TRACE(c.branchLine);
        // A new Story per case, since playing moves it on.
        Story story(script);
        EXPECT_TRUE(story.currentChoices().empty());
        ASSERT_TRUE(story.canContinue());
        EXPECT_EQ(story.Continue(), "One.");
        EXPECT_EQ(story.Continue(), "Two.");
        EXPECT_FALSE(story.canContinue());
        const auto choices = story.currentChoices();
        ASSERT_EQ(choices.size(), 2u);
        EXPECT_EQ(choices[0].text, "Left");
        EXPECT_EQ(choices[1].index, 1);
        // At an open choice Continue throws; the caller has to choose first.
        EXPECT_THROW(story.Continue(), StoryError);
        story.ChooseChoiceIndex(c.pick);
        EXPECT_TRUE(story.currentChoices().empty());
        EXPECT_EQ(story.Continue(), c.branchLine);
        EXPECT_EQ(story.Continue(), "Together.");
        EXPECT_FALSE(story.canContinue());
        // Index 1 was valid at the choice above; with no choice open now it must be refused, as
        // must a negative one.
        EXPECT_THROW(story.ChooseChoiceIndex(1), StoryError);
        EXPECT_THROW(story.ChooseChoiceIndex(-1), StoryError);
    }

    // The end of the start block ends the story: nothing to continue, nothing to choose.
    Story plain(R"js({"start": "s", "blocks": {"s": [{"text": "only"}]}})js");
    EXPECT_EQ(plain.Continue(), "only");
    EXPECT_FALSE(plain.canContinue());
    EXPECT_TRUE(plain.currentChoices().empty());
    EXPECT_THROW(plain.Continue(), StoryError);
    EXPECT_THROW(plain.ChooseChoiceIndex(0), StoryError);
}

TEST(StoryRuntime, CallsRunInScriptOrderInsideContinueAndTagsBelongToTheirLine) {
    Story story(kBranching);
    std::vector<std::string> calls;
    story.BindExternalFunction(
        "ShowPlayer", std::function<void(int)>([&](int p) { calls.push_back("ShowPlayer " + std::to_string(p)); }));
    story.BindExternalFunction(
        "Name", std::function<void(const std::string&)>([&](const std::string& s) { calls.push_back("Name " + s); }));
    story.BindExternalFunction(
        "Icon", std::function<void(const std::string&)>([&](const std::string& s) { calls.push_back("Icon " + s); }));
    // Set before the first Continue, because variable arguments are resolved when the call runs:
    // Icon then receives "John_normal" in place of the declared "Peter_normal".
    story.SetVariable("ManImage", "John_normal");

    EXPECT_TRUE(story.canContinue());
    EXPECT_TRUE(calls.empty()) << "canContinue must not run calls";
    // This one Continue runs the three calls in script order and makes the line's tags current.
    EXPECT_EQ(story.Continue(), "Who comes with me?");
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowPlayer 2", "Name Pemrose", "Icon John_normal"}));
    EXPECT_EQ(story.currentTags(), (std::vector<std::string>{"Pemrose_think", "Pemrose_smile"}));
    story.ChooseChoiceIndex(0);
    EXPECT_EQ(story.Continue(), "John it is.");
    EXPECT_EQ(story.currentTags(), std::vector<std::string>{"John_happy"});
    // The jump to "rejoin" is followed silently. Peter appears although John was chosen, because
    // picking a choice does not change ManName.
    EXPECT_EQ(story.Continue(), "Off we go, Peter.");
    // This line has no tags, so "John_happy" from the line before must not linger.
    EXPECT_TRUE(story.currentTags().empty());
    EXPECT_EQ(calls.size(), 3u);
}

TEST(StoryRuntime, CallErrorsSurfaceFromContinue) {
    struct Case {
        const char* name;
        bool bindInt;  // bind every function with the wrong argument kind when true
    };
    for (const Case c : {Case{"unbound", false}, Case{"wrong kind", true}}) {
        SCOPED_TRACE(c.name);
        Story story(kBranching);
        // An int function still suits ShowPlayer, which is called with 2; the error has to come
        // from Name or Icon, which are called with strings.
        if (c.bindInt) {
            for (const char* fn : {"ShowPlayer", "Name", "Icon"}) {
                story.BindExternalFunction(fn, std::function<void(int)>([](int) {}));
            }
        }
        EXPECT_THROW(story.Continue(), StoryError);
    }
}

TEST(StoryRuntime, OnlyDeclaredVariablesCanBeSetAndTheyFillTexts) {
    Story story(kBranching);
    story.SetVariable("ManName", "John");
    EXPECT_EQ(story.GetVariable("ManName"), "John");
    // The script's "variables" object declares ManName and ManImage; another name is refused for
    // writing and reading alike.
    EXPECT_THROW(story.SetVariable("WomanName", "Ann"), StoryError);
    EXPECT_THROW(story.GetVariable("WomanName"), StoryError);

    // Unbound functions would make Continue throw, so empty ones are bound before the
    // read-through.
    for (const char* fn : {"Name", "Icon"})
        story.BindExternalFunction(fn, std::function<void(const std::string&)>([](const std::string&) {}));
    story.BindExternalFunction("ShowPlayer", std::function<void(int)>([](int) {}));
    // Four choices at index 0: John, Done, back to "main", John again. Reading stops at the fifth
    // choice point, after "(Dress up)".
    const auto lines = ReadThrough(story, 0, 4);
    EXPECT_EQ(lines, (std::vector<std::string>{"Who comes with me?", "John it is.", "Off we go, John.", "(Dress up)",
                                               "The end.", "Who comes with me?", "John it is.", "Off we go, John.",
                                               "(Dress up)"}));

    // Doubled braces stand for literal ones, so "{{v}}" gives "{v}" while "{v}" gives the value x.
    Story braces(R"js({"variables": {"v": "x"}, "start": "s", "blocks": {"s": [{"text": "{{v}} is {v}"}]}})js");
    EXPECT_EQ(braces.Continue(), "{v} is x");
}

TEST(StoryRuntime, LoaderRefusesBadScriptsNamingThePlace) {
    struct Case {
        const char* name;
        const char* script;
        const char* place;  // part of the message
    };
    // Rules these scripts break: the start block alone may run off its end, labels and block names
    // share one set of names, a call needs a text in the same item, and jumps may not come round
    // without reaching a text or choice. A call argument is an integer, a string or a variable, so
    // 1.5 is refused. Messages count items from 1, so the first item of "s" is "item 1".
    const Case cases[] = {
        {"malformed JSON", "{\"start\": \"s\",\n \"blocks\": {\"s\": [ {\"text\": \"a\"} ,, ]}}", "line 2"},
        {"unknown jump target", R"js({"start": "s", "blocks": {"s": [{"goto": "nowhere"}]}})js",
         "unknown target \"nowhere\""},
        {"unknown choice target", R"js({"start": "s", "blocks": {"s": [{"choice": [{"text": "a", "goto": "x"}]}]}})js",
         "unknown target \"x\""},
        {"unknown start", R"js({"start": "x", "blocks": {"s": [{"text": "a"}]}})js", "unknown block \"x\""},
        {"undeclared variable in text", R"js({"start": "s", "blocks": {"s": [{"text": "hi {who}"}]}})js",
         "undeclared variable \"who\""},
        {"undeclared variable in call",
         R"js({"start": "s", "blocks": {"s": [{"call": [["Icon", {"var": "img"}]], "text": "a"}]}})js",
         "undeclared variable \"img\""},
        {"undeclared variable in choice",
         R"js({"start": "s", "blocks": {"s": [{"choice": [{"text": "{n}", "goto": "s"}]}]}})js",
         "undeclared variable \"n\""},
        {"call without a text line",
         R"js({"start": "s", "blocks": {"s": [{"call": [["Name", "Pemrose"]]}, {"text": "a"}]}})js",
         "block \"s\", item 1: a call must be followed by a text line"},
        {"call argument of another kind",
         R"js({"start": "s", "blocks": {"s": [{"call": [["Name", 1.5]], "text": "a"}]}})js", "a call's argument"},
        {"other block falls off its end",
         R"js({"start": "s", "blocks": {"s": [{"goto": "b"}], "b": [{"text": "a"}]}})js", "block \"b\""},
        {"jumps in a circle", R"js({"start": "s", "blocks": {"s": [{"goto": "b"}], "b": [{"goto": "s"}]}})js",
         "circle"},
        {"unclosed brace", R"js({"start": "s", "blocks": {"s": [{"text": "a {b"}]}})js", "unclosed"},
        {"name used twice", R"js({"start": "s", "blocks": {"s": [{"label": "s"}, {"text": "a"}]}})js", "used twice"},
        {"label jump circle", R"js({"start": "s", "blocks": {"s": [{"label": "x"}, {"goto": "x"}]}})js", "circle"},
        {"unknown key", R"js({"start": "s", "blocks": {"s": [{"txt": "a"}]}})js", "unknown key \"txt\""},
        {"number too large to hold", "11e7777", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Constructing the Story must already throw, so a bad script is found before a line is
            // played.
            Story story(c.script);
            ADD_FAILURE() << "accepted";
        } catch (const StoryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << e.what();
        }
    }
}

TEST(StoryRuntime, SqueezedWhiteSpaceReadsTheSame) {
    // The same script as the story player's white-space pass leaves it: indentation gone, every
    // run of blanks and tabs inside a line (inside texts too) one blank.
    constexpr const char* spacious =
        "  {\n\t\"start\":   \"main\",\n    \"blocks\": {\n      \"main\": [\n"
        "        {\"call\": [[\"Name\",   \"Pemrose   Lane\"]],  \"text\": \"  Hello,\\t  there.  \", \"tags\": [\" "
        "Pemrose_smile \"]},\n"
        "        {\"choice\": [{\"text\": \"   John \", \"goto\": \"j\"}]}\n      ],\n"
        "      \"j\": [ {\"text\": \"Bye  now.\"},   {\"goto\": \"k\"} ],  \"k\": [{\"choice\": [{\"text\": \"x\", "
        "\"goto\": \"main\"}]}]\n    }\n  }  \n";
    // The "\\t" inside the text is a JSON escape, not a tab in the script, so it survives the
    // white-space pass and the story reader must fold it itself.
    constexpr const char* squeezed =
        "{\n\"start\": \"main\",\n\"blocks\": {\n\"main\": [\n"
        "{\"call\": [[\"Name\", \"Pemrose Lane\"]], \"text\": \" Hello,\\t there. \", \"tags\": [\" Pemrose_smile "
        "\"]},\n"
        "{\"choice\": [{\"text\": \" John \", \"goto\": \"j\"}]}\n],\n"
        "\"j\": [ {\"text\": \"Bye now.\"}, {\"goto\": \"k\"} ], \"k\": [{\"choice\": [{\"text\": \"x\", \"goto\": "
        "\"main\"}]}]\n}\n}";
    struct Reading {
        std::vector<std::string> lines, tags, names, choices;
    };
    // Plays a line with a call, a choice and the line it leads to, collecting what a player would
    // notice.
    auto read = [](const char* text) {
        Reading r;
        Story story(text);
        story.BindExternalFunction(
            "Name", std::function<void(const std::string&)>([&](const std::string& s) { r.names.push_back(s); }));
        r.lines.push_back(story.Continue());
        r.tags = story.currentTags();
        r.choices = Texts(story.currentChoices());
        story.ChooseChoiceIndex(0);
        r.lines.push_back(story.Continue());
        return r;
    };
    const Reading a = read(spacious), b = read(squeezed);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.tags, b.tags);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.choices, b.choices);
    // Fixed values are checked as well, since two readings could agree and both be wrong. The
    // spacious greeting has to come out as "Hello, there.", trimmed at both ends and with the tab
    // and blanks folded to one blank.
    EXPECT_EQ(a.lines, (std::vector<std::string>{"Hello, there.", "Bye now."}));
    EXPECT_EQ(a.names, std::vector<std::string>{"Pemrose Lane"});
    EXPECT_EQ(a.choices, std::vector<std::string>{"John"});
}
