/*
 * Runs the sample game data through two consumers: a headless start-up of the app, and a separate
 * checker program started through the shell. The start-up tests point the table root at the data,
 * step the app a few frames, then look at the loaded tables and the log. Most checker tests put a
 * fault into a temporary copy and compare the exit status and the printed file, line and reason
 * with what that fault should give. Table root, registered types, managers and log are shared by
 * the whole process, so the start-up tests set them up first and restore the previous root at the
 * end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameManagers.h"
#include "app/StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/CommonData.h"
#include "framework/GameLanuch.h"
#include "framework/LanguageManager.h"
#include "framework/TableText.h"
#include "framework/Tools.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line breaks exactly as stored, which matters because one rule under test is
// about the last byte of a table. A file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// on disk before the checker starts.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// `status` is the checker's exit code, or -1 if it did not exit normally, for instance when a
// signal ended it. `output` holds standard output and standard error together.
struct CheckerRun {
    int status;
    std::string output;
};

// Runs the checker on a resource folder and waits for it. The quotes keep a path with spaces as
// one argument, and `2>&1` brings error messages into the pipe, where the tests can search them.
CheckerRun Checker(const fs::path& resources) {
    std::string command = std::string(VESTRO_CHECKDATA) + " --resources '" + resources.string() + "' --text-ids '" +
                          VESTRO_TEXT_IDS + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // The output has been read to its end by now, so the checker cannot be stuck on a full pipe
    // while this call waits for it to exit.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A copy of the sample resources' tables to break.
class BrokenCopy {
public:
    // The process id separates test processes running side by side, and the counter separates
    // copies within one process. A leftover folder of the same name is cleared first, so no old
    // files mix in. Only Table and Story are copied; a test that needs another folder creates it
    // itself.
    BrokenCopy()
        : root_(fs::temp_directory_path() / ("sample-" + std::to_string(::getpid()) + "-" + std::to_string(n_++))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(VESTRO_RESOURCES_DIR) / "Table", root_ / "Table");
        fs::copy(fs::path(VESTRO_RESOURCES_DIR) / "Story", root_ / "Story");
    }
    // Also runs when a failed ASSERT returns early from a test, so no folder is left behind then.
    ~BrokenCopy() { fs::remove_all(root_); }
    fs::path Table(const std::string& name) const { return root_ / "Table" / (name + ".json"); }
    // Replaces line `number` (1-based) of a table.
    void SetLine(const std::string& name, std::size_t number, const std::string& text) const {
        std::vector<std::string> lines = Lines(name);
        // `at` throws if the table has fewer lines than `number`, so a shortened table fails the
        // test instead of being edited in the wrong place.
        lines.at(number - 1) = text;
        Save(name, lines);
    }
    // Edits only the first line that contains the text. If none does, the table is saved with its
    // rows unchanged, and the test notices through the checker finding no fault.
    void EditLine(const std::string& name, const std::string& containing,
                  const std::function<std::string(std::string)>& edit) const {
        std::vector<std::string> lines = Lines(name);
        for (std::string& line : lines)
            if (line.find(containing) != std::string::npos) {
                line = edit(line);
                break;
            }
        Save(name, lines);
    }
    // Returns the lines without their line breaks; a break at the very end of the file yields no
    // extra empty line.
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(Table(name)));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Puts a line break between lines but none after the last, because the checker rejects a table
    // that ends with one. Otherwise every edited copy would carry a second fault besides the
    // intended one.
    void Save(const std::string& name, const std::vector<std::string>& lines) const {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        WriteFile(Table(name), text);
    }
    const fs::path& Root() const { return root_; }

private:
    static inline int n_ = 0;
    fs::path root_;
};

// Changes the first occurrence only and returns the text as it was when `from` is absent.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Shows whether start-up got as far as launching the game. It must be set back to false before
// each start-up, or an earlier success would hide a failure.
bool g_gameStarted = false;
struct SampleGame : Zel::IGame {
    void InitGame() override { g_gameStarted = true; }
};

// Starts the app once per system language and checks the text chosen for id 10048. An unknown
// language is expected to give the English text.
TEST(SampleData, HeadlessStartUpLoadsItAllWithNoErrorLogged) {
    std::string previous = Zel::TableRoot();
    Zel::SetTableRoot(VESTRO_RESOURCES_DIR);
    // Clearing first leaves SampleGame as the only registered game, whatever ran earlier in the
    // process.
    Zel::Tools::ClearTypes<Zel::IGame>();
    Zel::Tools::RegisterType<Zel::IGame, SampleGame>("SampleGame");
    Zel::GameLanuch::Register({});
    struct Case {
        Zel::SystemLanguage language;
        const char* ok;
    };
    for (auto [language, ok] :
         {Case{Zel::SystemLanguage::English, "OK"}, Case{Zel::SystemLanguage::ChineseSimplified, "确定"},
          Case{Zel::SystemLanguage::ChineseTraditional, "確定"}, Case{Zel::SystemLanguage::Unknown, "OK"}}) {
        // Each round has to load everything again: managers kept from the previous language would
        // still hold its texts, and old log entries would be judged again below.
        ForgetGameManagers();
        engine::Log::Clear();
        g_gameStarted = false;
        // The init-capture makes a plain copy, since C++17 does not let a lambda capture a
        // structured binding directly.
        Zel::LanguageManager::SetSystemLanguageSource([language = language] { return language; });
        {
            // The app lives in its own block, so it is destroyed before the checks; the loaded
            // data is read from the `CommonData` instance afterwards.
            engine::App app(engine::AppConfig{});
            app::BuildStartScene(app);
            for (int i = 0; i < 3; ++i) app.Step(1.0f / 60);
        }
        EXPECT_TRUE(g_gameStarted);
        const Zel::CommonData& data = Zel::CommonData::Instance();
        EXPECT_GE(data.dic_PlayerNameData.Count(), 500u);
        EXPECT_FALSE(data.dic_PlotDataList.empty());
        EXPECT_EQ(data.LanguageData.at(10048).text, ok);
        for (const auto& entry : engine::Log::Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
    Zel::LanguageManager::SetSystemLanguageSource(nullptr);
    Zel::Tools::ClearTypes<Zel::IGame>();
    ForgetGameManagers();
    Zel::SetTableRoot(previous);
}

TEST(SampleData, ABrokenLineStopsStartUpWithTableLineAndReasonInTheLog) {
    BrokenCopy copy;
    copy.SetLine("country", 3, R"({"ID":"102"},)");
    std::string previous = Zel::TableRoot();
    Zel::SetTableRoot(copy.Root().string());
    Zel::Tools::ClearTypes<Zel::IGame>();
    Zel::Tools::RegisterType<Zel::IGame, SampleGame>("SampleGame");
    Zel::GameLanuch::Register({});
    ForgetGameManagers();
    engine::Log::Clear();
    g_gameStarted = false;
    {
        engine::App app(engine::AppConfig{});
        app::BuildStartScene(app);
        for (int i = 0; i < 3; ++i) app.Step(1.0f / 60);
    }
    EXPECT_TRUE(engine::Log::Contains("table \"Table/country\" line 3: field \"ID\"", engine::LogLevel::Error));
    EXPECT_FALSE(g_gameStarted);
    // Zero rows here shows that loading stopped at the broken table instead of skipping the row
    // and going on.
    EXPECT_EQ(Zel::CommonData::Instance().dic_PlayerNameData.Count(), 0u);  // later tables are not read
    EXPECT_EQ(Zel::CommonData::Instance().LanguageData.Count(), 0u);
    Zel::Tools::ClearTypes<Zel::IGame>();
    // Drops the partly loaded managers so that a later test does not start from them.
    ForgetGameManagers();
    Zel::SetTableRoot(previous);
}

TEST(SampleData, CheckerPassesOnTheShippedData) {
    CheckerRun run = Checker(VESTRO_RESOURCES_DIR);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(SampleData, CheckerNamesATemplatePictureThatIsNotDrawn) {
    BrokenCopy copy;
    fs::create_directories(copy.Root() / "Vestro" / "Prefabs");
    const fs::path panel = copy.Root() / "Vestro" / "Prefabs" / "Panel.json";
    WriteFile(
        panel,
        "{\"name\": \"Panel\",\n \"components\": [{\"type\": \"Image\", \"sprite\": \"Vestro/UI/Common/gold\"}],\n"
        " \"children\": [{\"name\": \"Icon\", \"components\": [{\"type\": \"Image\", \"sprite\": "
        "\"Vestro/UI/Common/nowhere\"}]}]}");
    CheckerRun run = Checker(copy.Root());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(panel.string() + ":3: picture \"Vestro/UI/Common/nowhere\" is not drawn"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Vestro/UI/Common/gold"), std::string::npos) << "a drawn picture is no fault\n"
                                                                           << run.output;
}

// Each case names the table to break, how to break it, and the words the checker must print. Where
// the expected text starts with a number, the line is checked too; the other cases check only the
// file and the reason.
TEST(SampleData, CheckerNamesFileAndLineOfEachFault) {
    struct Case {
        const char* what;
        std::function<void(const BrokenCopy&)> breakIt;
        std::string table;
        std::string expected;  // after "<file>:"
    };
    const std::vector<Case> cases = {
        {"broken line", [](const BrokenCopy& c) { c.SetLine("alldressup", 3, R"({"ID":1002,)"); }, "alldressup", "3: "},
        {"duplicate key", [](const BrokenCopy& c) { c.SetLine("profile", 3, R"({"ID":1,"unlock":0},)"); }, "profile",
         "3: duplicate key 1"},
        {"missing global key",
         [](const BrokenCopy& c) {
             c.EditLine("global", "\"winPoint\"", [](std::string l) { return Replace(l, "winPoint", "winPoints"); });
         },
         "global", "1: missing global key \"winPoint\""},
        {"unknown item of a customer",
         [](const BrokenCopy& c) {
             // The comma in the search text matters: without it, `"ID":1` would also match rows
             // such as 10 or 12.
             c.EditLine("studio_intro", "\"ID\":1,",
                        [](std::string l) { return Replace(l, "\"dress\":[", "\"dress\":[99999,"); });
         },
         "studio_intro", "2: customer 1 wears item 99999"},
        {"unknown default item",
         [](const BrokenCopy& c) {
             // Item 1000 stays valid and 98765 is added after '#', so the checker must split the
             // value and look up each part.
             c.EditLine("global", "origin_dressup",
                        [](std::string l) { return Replace(l, "\"1000\"", "\"1000#98765\""); });
         },
         "global", "names dress item 98765"},
        {"default item that the default look does not start on",
         [](const BrokenCopy& c) {
             // Here the fault is not an unknown item: 1001 is refused because the default has to
             // be the none item 1000.
             c.EditLine("global", "origin_dressup", [](std::string l) { return Replace(l, "\"1000\"", "\"1001\""); });
         },
         "global", "7: \"origin_dressup\" names item 1001, which is not the none item 1000"},
        {"unknown trophy-road item",
         [](const BrokenCopy& c) {
             c.EditLine("trophyRoadUnlock", "[1006]", [](std::string l) { return Replace(l, "[1006]", "[1999]"); });
         },
         "trophyRoadUnlock", "names 1999, which Table/alldressup lacks"},
        {"final line break", [](const BrokenCopy& c) { WriteFile(c.Table("pkbg"), ReadFile(c.Table("pkbg")) + "\n"); },
         "pkbg", "must not end with a line break"},
        {"missing text id",
         [](const BrokenCopy& c) {
             // Swapping the whole row for one with ID 1 keeps the table readable while text 10024
             // disappears from it.
             c.EditLine("language_Chinese", "\"ID\":10024,", [](std::string) { return R"({"ID":1,"text":"x"},)"; });
         },
         "language_Chinese", "1: missing text id 10024"},
        {"text without its placeholder",
         [](const BrokenCopy& c) {
             c.EditLine("language_English", "\"ID\":10133,", [](std::string l) { return Replace(l, "{0}", "some"); });
         },
         "language_English", "text 10133 needs the placeholder {0}"},
        {"category row keyed apart from its type",
         [](const BrokenCopy& c) {
             // Only `typeID` moves to 14 while the row's ID stays 13, so the two no longer agree.
             c.EditLine("makeup", "\"ID\":13,",
                        [](std::string l) { return Replace(l, "\"typeID\":13", "\"typeID\":14"); });
         },
         "makeup", "differs from its typeID"},
        {"background that is not drawn",
         [](const BrokenCopy& c) {
             c.EditLine("country", "\"bg_203\"", [](std::string l) { return Replace(l, "bg_203", "bg_299"); });
         },
         "country", "background \"bg_299\" is not drawn"},
        {"contest stage that is not drawn", [](const BrokenCopy& c) { c.SetLine("pkbg", 5, R"({"ID":7})"); }, "pkbg",
         "5: contest background \"7\" is not drawn"},
        {"road picture that is not drawn",
         [](const BrokenCopy& c) {
             c.EditLine("trophyRoadUnlock", "road_studio",
                        [](std::string l) { return Replace(l, "road_studio", "road_garden"); });
         },
         "trophyRoadUnlock", "road picture \"road_garden\" is not drawn in the group Road"},
        {"theme whose picture is not drawn",
         [](const BrokenCopy& c) {
             // A theme's picture goes by the theme's ID, so renumbering 503 to 504 is enough to
             // ask for a picture that does not exist.
             c.EditLine("country", "\"ID\":503,",
                        [](std::string l) { return Replace(l, "\"ID\":503,", "\"ID\":504,"); });
         },
         "country", "theme picture \"504\" is not drawn"},
        {"customer card numbered as a theme",
         [](const BrokenCopy& c) {
             // The picture 503 does exist, but it belongs to theme 503; a customer card may not
             // share that number.
             c.EditLine("studio_intro", "\"ID\":3,",
                        [](std::string l) { return Replace(l, "\"pic_name\":20003", "\"pic_name\":503"); });
         },
         "studio_intro", "4: card picture of a customer \"503\" is also the picture of theme 503"},
        {"category whose icons are not drawn",
         [](const BrokenCopy& c) {
             c.EditLine("dressup", "\"ID\":5,",
                        [](std::string l) { return Replace(l, "\"path\":\"Bag\"", "\"path\":\"Purse\""); });
         },
         "dressup", "category icon \"Purse\" is not drawn in the group DressUpMenuIcon"},
    };
    for (const Case& c : cases) {
        // A fresh copy for every case keeps the faults from adding up, so an exit status of 1
        // comes from this fault alone.
        BrokenCopy copy;
        c.breakIt(copy);
        CheckerRun run = Checker(copy.Root());
        EXPECT_EQ(run.status, 1) << c.what << "\n" << run.output;
        std::string where = copy.Table(c.table).string() + ":";
        bool found = false;
        std::istringstream lines(run.output);
        // Path and reason must stand on the same output line, with the path at its very start. A
        // reason printed for some other table does not count.
        for (std::string line; std::getline(lines, line);)
            found |= line.rfind(where, 0) == 0 && line.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": no line starting " << where << " with \"" << c.expected << "\" in\n"
                           << run.output;
    }
}

TEST(SampleData, CheckerHoldsEachChapterScriptToWhatTheStoryPlayerNeeds) {
    // `from` is replaced by `to` at its first occurrence in the script; `expected` is the wording
    // the checker must print for it.
    struct Case {
        const char* what;
        const char* script;  // under Story/
        const char* from;    // text replaced in it
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        {"script that does not load", "Story1_9001", "\"goto\"", "\"goto\"", ""},  // replaced below
        {"unknown jump target", "Story1_9003", "{\"goto\": \"rejoin\"}", "{\"goto\": \"rejion\"}",
         "unknown target \"rejion\""},
        {"marker line misspelt", "Story1_9004", "(Pemrose go home)", "(Pemrose goes home)", "in that order"},
        {"scene change after the dress-up", "Story1_9004", "(Change the Scene)", "(Dress up)", "in that order"},
        {"partner choice without Peter", "Story1_9003", "\"text\": \"Peter\", \"goto\"", "\"text\": \"Paul\", \"goto\"",
         "without a choice of \"John\" and \"Peter\""},
        {"chapter without its dress-up", "Story1_9002", "(Dress up)", "(Dress on)", "never reaches \"(Dress up)\""},
        {"dress-up where no strip opens", "Story1_9001", "All right. Let me find the right outfit.", "(Dress up)",
         "no outfit strip"},
        {"undeclared partner variable", "Story1_9004", "\"ManImage\": \"Peter_normal\"",
         "\"ManIcon\": \"Peter_normal\"", "undeclared variable \"ManImage\""},
        {"function the player does not bind", "Story1_9002", "\"DefaultScene\"", "\"Background\"",
         "\"Background\" is not bound"},
        {"position given as a text", "Story1_9001", "[\"ShowPlayer\", 1]", "[\"ShowPlayer\", \"1\"]", "takes an int"},
        {"tag without its group", "Story1_9002", "\"Grace_smile\"", "\"smile\"", "tag \"smile\""},
        {"portrait without its group", "Story1_9003", "\"Icon\", \"John_normal\"", "\"Icon\", \"John\"",
         "portrait \"John\""},
        {"tag from another speaker's group", "Story1_9003", "\"John_smile\"", "\"Peter_smile\"",
         "tag \"Peter_smile\" on the line \"I am John. I design the shoes everybody here is wearing.\" is not in the "
         "picture group \"John\" of its speaker \"John_normal\""},
        {"the heroine's tag on the partner's line", "Story1_9004",
         "\"Perfect. Now the star of the show needs her dress.\"",
         "\"Perfect. Now the star of the show needs her dress.\", \"tags\": [\"Pemrose_shy\"]",
         "is not in the picture group \"John\" of its speaker \"John_normal\""},
    };
    for (const Case& c : cases) {
        BrokenCopy copy;
        const fs::path script = copy.Root() / "Story" / (std::string(c.script) + ".json");
        std::string text = ReadFile(script);
        if (std::string(c.what) == "script that does not load") {
            // Cutting the script in half leaves JSON that cannot be parsed. This case makes no use
            // of its `from` and `to` texts.
            text = text.substr(0, text.size() / 2);
        } else {
            // Without this check, a reworded script would leave `Replace` with nothing to change,
            // and the case would fail later with a misleading message.
            ASSERT_NE(text.find(c.from), std::string::npos) << c.what;
            text = Replace(text, c.from, c.to);
        }
        WriteFile(script, text);
        CheckerRun run = Checker(copy.Root());
        EXPECT_EQ(run.status, 1) << c.what << "\n" << run.output;
        const std::string where = script.string() + ":1: ";
        // A case without wording of its own must show the loader's message directly after the
        // path; for the others the path is enough here, and their wording is checked next.
        EXPECT_NE(run.output.find(where + (*c.expected ? "" : "story script, line")), std::string::npos)
            << c.what << "\n"
            << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.what << "\n" << run.output;
    }

    BrokenCopy missing;
    fs::remove(missing.Root() / "Story" / "Story1_9002.json");
    CheckerRun run = Checker(missing.Root());
    EXPECT_NE(run.output.find(missing.Table("story").string() + ":3: chapter 2 has no script Story/Story1_9002"),
              std::string::npos)
        << run.output;
}

}  // namespace
