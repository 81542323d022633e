/*
 * Damages one thing at a time in a copy of the contest tables and checks that the game's loader
 * and the separate checker program both refuse the data, naming the same table, line and reason.
 * Each case edits its copy, starts the game on it, catches the load error, then runs the checker
 * on the same folder and searches its output. The game is forgotten between cases so that the next
 * one reads its own tables. A second test loads the undamaged tables and shows that a failed load
 * does not block a later good one, provided the tables are announced again.
 */
#include "game/ContestTableChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "ContestDataSupport.h"
#include "framework/TableManager.h"

namespace {

using namespace contestdata;

// status is the checker's exit code, or -1 if it did not end by exiting; output holds its normal
// and error streams together.
struct CheckerRun {
    int status;
    std::string output;
};

// The single quotes keep a path with spaces as one argument, and 2>&1 brings error messages into
// the pipe too.
CheckerRun RunChecker(const std::filesystem::path& resources) {
    const std::string command = std::string(VESTRO_CHECKDATA) + " --resources '" + resources.string() +
                                "' --text-ids '" + VESTRO_TEXT_IDS + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // The pipe has been read to its end first, so the checker is not left waiting on a full one.
    // pclose returns a wait status, from which the exit code has to be extracted.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Everything the contest data reads when the game loads it: the hub's tables, then the league's.
struct ContestTablesLoad : ContestData {
    // An empty result means the tables loaded. Only table errors are turned into a value; another
    // exception passes through and fails the test.
    std::optional<Zel::TableLoadError> Load(const TableCopy& tables) {
        try {
            UseTables(tables.Root());
            Start();
        } catch (const Zel::TableLoadError& e) {
            return e;
        }
        return std::nullopt;
    }
};

TEST_F(ContestTablesLoad, DataThatWouldBreakAReaderStopsTheGameAndTheChecker) {
    struct Case {
        const char* what;
        std::function<void(const TableCopy&)> breakIt;
        std::string table;
        std::size_t line;
        // A fragment that must occur in the message, not its full wording.
        std::string reason;
    };
    // Ranges include their lower end and exclude the upper one. [300,500] covers slots 300 to 499,
    // so starting at 301 loses slot 300 and ending at 499 loses slot 499; [95,95] holds nothing at
    // all.
    const std::vector<Case> cases = {
        {"a gap between brackets",
         [](const TableCopy& t) { t.Replace("rank_reward", "\"ranking\":[300,500]", "\"ranking\":[301,500]"); },
         "rank_reward", 1, "no bracket covers league slot 300"},
        {"a bracket short of the last slot",
         [](const TableCopy& t) { t.Replace("rank_reward", "\"ranking\":[300,500]", "\"ranking\":[300,499]"); },
         "rank_reward", 1, "no bracket covers league slot 499"},
        {"a score range with min equal to max",
         [](const TableCopy& t) { t.Replace("rank_reward", "[95,98]", "[95,95]"); }, "rank_reward", 3,
         "rankingScore [95, 95) holds no score"},
        {"a bracket of one number",
         [](const TableCopy& t) { t.Replace("rank_reward", "\"ranking\":[1,5]", "\"ranking\":[1]"); }, "rank_reward", 3,
         "must be two numbers each"},
        {"499 names",
         [](const TableCopy& t) {
             std::vector<std::string> lines = t.Lines("name");
             // The last line is the closing bracket, so the last name is the one before it. Once
             // it is erased, the row now in its place must lose its comma to stay valid JSON;
             // otherwise the parser would object before the count is checked.
             lines.erase(lines.end() - 2);
             lines[lines.size() - 2].pop_back();  // the comma of the new last row
             t.Save("name", lines);
         },
         "name", 1, "the league needs 500 names, one a row, not 499"},
        {"no practice theme open from the start",
         [](const TableCopy& t) {
             // All three themes that open at 0 are raised to 5, since a single one left at 0 would
             // still be open from the start.
             for (const char* id : {"\"ID\":101,", "\"ID\":102,", "\"ID\":103,"}) {
                 std::vector<std::string> lines = t.Lines("country");
                 for (std::string& line : lines)
                     if (line.find(id) != std::string::npos)
                         line.replace(line.find("\"unlock\":0"), 10, "\"unlock\":5");
                 t.Save("country", lines);
             }
         },
         "country", 1, "open from 0 trophies"},
        {"a theme-contest row in no country",
         [](const TableCopy& t) {
             t.Replace("country", "\"SceneID\":\"bg_902\",\"use\":[1],\"cityID\":0",
                       "\"SceneID\":\"bg_902\",\"use\":[1],\"cityID\":7");
         },
         "country", 18, "theme 902 names country 7, which has no theme"},
        {"countries numbered with a hole",
         [](const TableCopy& t) {
             std::vector<std::string> lines = t.Lines("country");
             for (std::string& line : lines)
                 if (auto at = line.find("\"cityID\":4"); at != std::string::npos) line.replace(at, 10, "\"cityID\":5");
             t.Save("country", lines);
         },
         "country", 14, "theme 501 names country 5, but the 5 countries must be numbered 0 to 4"},
        {"a period of zero hours",
         [](const TableCopy& t) {
             t.Replace("global", "\"ranking_refreshtime\",\"paraml\":\"72\"",
                       "\"ranking_refreshtime\",\"paraml\":\"0\"");
         },
         "global", 13, "\"ranking_refreshtime\" must be a whole number of hours above 0"},
        {"a banner without a background",
         [](const TableCopy& t) { t.Replace("theme_match", "[\"theme_bg_902_a\",\"theme_bg_902_b\"]", "[]"); },
         "theme_match", 3, "banner 2 has no background"},
        {"an opponent outfit in a category its theme lacks",
         [](const TableCopy& t) {
             t.Replace("NPC_dress", "{\"ID\":1,\"Scene\":101,\"part\":[1,4,5,11,12]",
                       "{\"ID\":1,\"Scene\":101,\"part\":[1,4,5,11,12,2]");
         },
         "NPC_dress", 2, "outfit 1 uses category 2, which theme 101 does not offer"},
        {"an opponent outfit category with one item in its theme",
         [](const TableCopy& t) {
             // Moves six items of category 6 from scene 999 to theme 102, which leaves theme 101
             // too few for outfit 2. There are two loops because the rows differ in isUnlock and
             // the replaced text must match exactly.
             for (const char* id : {"6000", "6001", "6002"})
                 t.Replace("alldressup",
                           std::string("\"ID\":") + id +
                               ",\"BigEquipTypeID\":6,\"layerIndex01\":36,\"isUnlock\":true,\"appearScene\":[999]",
                           std::string("\"ID\":") + id +
                               ",\"BigEquipTypeID\":6,\"layerIndex01\":36,\"isUnlock\":true,\"appearScene\":[102]");
             for (const char* id : {"6005", "6006", "6007"})
                 t.Replace("alldressup",
                           std::string("\"ID\":") + id +
                               ",\"BigEquipTypeID\":6,\"layerIndex01\":36,\"isUnlock\":false,\"appearScene\":[999]",
                           std::string("\"ID\":") + id +
                               ",\"BigEquipTypeID\":6,\"layerIndex01\":36,\"isUnlock\":false,\"appearScene\":[102]");
         },
         "NPC_dress", 3, "outfit 2 needs two items of category 6 in theme 101"},
        {"a main-line theme whose outfits have no best one",
         [](const TableCopy& t) {
             t.Replace("NPC_dress",
                       "{\"ID\":3,\"Scene\":101,\"part\":[1,4,5,6,7,11,12,13,14,15,16],\"wheterBestOrNot\":true}",
                       "{\"ID\":3,\"Scene\":101,\"part\":[1,4,5,6,7,11,12,13,14,15,16],\"wheterBestOrNot\":false}");
         },
         "NPC_dress", 1, "main-line theme 101 needs opponent outfits with one marked best"},
        {"a main-line theme without outfits",
         [](const TableCopy& t) {
             // Without its rows the theme has no best outfit either, so the message is the same as
             // in the case before.
             std::vector<std::string> lines = t.Lines("NPC_dress");
             std::erase_if(lines,
                           [](const std::string& line) { return line.find("\"Scene\":101,") != std::string::npos; });
             t.Save("NPC_dress", lines);
         },
         "NPC_dress", 1, "main-line theme 101 needs opponent outfits with one marked best"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, so that damage does not add up and hide which fault was
        // reported.
        TableCopy tables;
        c.breakIt(tables);
        std::optional<Zel::TableLoadError> error = Load(tables);
        ASSERT_TRUE(error) << "the game loaded it";
        EXPECT_EQ(error->Path(), "Table/" + c.table);
        EXPECT_EQ(error->Line(), c.line);
        EXPECT_NE(error->Reason().find(c.reason), std::string::npos) << error->what();
        // A failed load must not leave a half-filled instance that later code would take for
        // loaded data.
        EXPECT_FALSE(ThemeAndPractiseData::HasInstance());

        const CheckerRun run = RunChecker(tables.Root());
        EXPECT_EQ(run.status, 1) << run.output;
        const std::string where = tables.File(c.table).string() + ":" + std::to_string(c.line) + ":";
        // The checker may print other lines as well; one line must both start with the place and
        // contain the reason.
        bool found = false;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);)
            found |= line.rfind(where, 0) == 0 && line.find(c.reason) != std::string::npos;
        EXPECT_TRUE(found) << "no line starting " << where << " with \"" << c.reason << "\" in\n" << run.output;
        Forget();
    }
}

TEST_F(ContestTablesLoad, TheSampleDataPassesAndAFailedLoadIsTriedAgain) {
    TableCopy tables;
    EXPECT_FALSE(Load(tables));
    // The good load left an instance behind; it is dropped so that the next Load has to build one
    // from the damaged table.
    ThemeAndPractiseData::Reset();
    tables.Replace("rank_reward", "[98,100]", "[98,98]");
    ASSERT_TRUE(Load(tables));
    tables.Replace("rank_reward", "[98,98]", "[98,100]");
    UseTables(tables.Root());  // the table text is read again
    // All 500 opponents are present, so the second attempt filled the league completely and kept
    // nothing of the failed one.
    EXPECT_EQ(Start().NPCDataList.size(), 500u);
}

}  // namespace
