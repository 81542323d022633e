/*
 * Exercises the path from JSON table files on disk to typed rows, ordered dictionaries and the
 * pointer indexes built over them. Text is parsed first through TableManager::ReadRecords and
 * LoadTable, then through CommonData, which fills its tables in a fixed order and groups some of
 * them afterwards. Lookup, language selection and the parsing of number strings are covered last.
 * The hub tests share singletons and a process-wide table root, so the fixture resets the managers
 * around each test and TableFolder swaps the root in and out. HubTables and RowCounts must list
 * the tables in the same order, because the tests match them by position.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameManagers.h"
#include "engine/core/Log.h"
#include "framework/CommonData.h"
#include "framework/LanguageManager.h"
#include "framework/TableManager.h"
#include "framework/TableText.h"
#include "framework/TableTools.h"
#include "framework/TableValues.h"

namespace fs = std::filesystem;
using Zel::CommonData;
using Zel::TableLoadError;
using Zel::TableManager;

namespace {

// A table file in the game's line format: "[" line, one object per line, "]" line, no final break.
std::string TableText(const std::vector<std::string>& rows) {
    // Two rows "a" and "b" give "[\na,\nb\n]", and an empty list gives "[\n]". The closing bracket
    // must stay the last line, since the reader drops the first and last lines and parses what
    // lies between.
    std::string text = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) text += rows[i] + (i + 1 < rows.size() ? ",\n" : "\n");
    return text + "]";
}

// A throw-away resources folder that the hub reads its tables from.
class TableFolder {
public:
    // The process id keeps parallel runs apart and the counter keeps folders within one process
    // apart. Leftovers under the same name are deleted first, because a process id can be reused.
    // The current root is saved before it is replaced, which lets one folder be nested inside
    // another's lifetime.
    TableFolder()
        : root_(fs::temp_directory_path() /
                ("tables-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "Table");
        previous_ = Zel::TableRoot();
        Zel::SetTableRoot(root_.string());
    }
    // Puts the earlier root back before deleting the files, so the global root doesn't point at a
    // removed folder. Nested folders must be destroyed in reverse order of creation, as scoping
    // does here.
    ~TableFolder() {
        Zel::SetTableRoot(previous_);
        fs::remove_all(root_);
    }
    // Binary mode keeps "\n" and "\r\n" exactly as given on any platform. The stream is a
    // temporary that closes at the end of the statement, so the file is complete when this
    // returns.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(root_ / "Table" / (name + ".json"), std::ios::binary) << text;
    }
    void Rows(const std::string& name, const std::vector<std::string>& rows) const { Write(name, TableText(rows)); }

private:
    static inline int counter_ = 0;
    fs::path root_;
    std::string previous_;
};

// The hub's 19 tables, in its load order, each with a small valid body.
const std::vector<std::pair<std::string, std::vector<std::string>>>& HubTables() {
    // The position of an entry matters: entry i is compared with element i of RowCounts, and the
    // failure test breaks the tables by index. Several bodies are out of key order on purpose,
    // such as 2001 before 1000 in "alldressup", so that a sorted result would differ from file
    // order.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> tables = {
        {"default_language", {R"({"ID":11,"jsonName":"lang_en"})", R"({"ID":43,"jsonName":"lang_other"})"}},
        {"profile", {R"({"ID":1,"unlock":0})"}},
        {"global", {R"({"stringID":"face","paraml":"10"})"}},
        {"country",
         {R"({"ID":102,"use":[0],"cityID":0,"type":[1,12]})", R"({"ID":201,"use":[1],"cityID":0})",
          R"({"ID":103,"use":[],"cityID":1})", R"({"ID":104,"use":[0,2],"cityID":0})"}},
        {"name", {R"({"ID":1,"Name":"Ada"})"}},
        {"dressup", {R"({"ID":1,"typeID":1,"DeleteID":1000})", R"({"ID":2,"typeID":2,"DeleteID":2000})"}},
        {"makeup", {R"({"ID":12,"typeID":12,"DeleteID":12000})"}},
        {"alldressup",
         {R"({"ID":2001,"BigEquipTypeID":2})", R"({"ID":1000,"BigEquipTypeID":1})", R"({"ID":2000,"BigEquipTypeID":2})",
          R"({"ID":1001,"BigEquipTypeID":1})"}},
        {"faceDressup", {R"({"ID":12000,"BigEquipTypeID":12})"}},
        {"win_lose_count", {R"({"ID":1,"result":true})"}},
        {"NPC_dress",
         {R"({"ID":1,"Scene":104,"part":[1]})", R"({"ID":2,"Scene":102,"part":[2]})",
          R"({"ID":3,"Scene":104,"part":[1],"wheterBestOrNot":true})"}},
        {"trophyRoadUnlock", {R"({"ID":1,"trophyRoadPoint":0,"unlockPartType":10})"}},
        {"Comment", {R"({"ID":1,"text":"Wow","emoji":[1,2]})"}},
        {"pkbg", {R"({"ID":7})"}},
        {"reward", {R"({"stringID":"win_gain","Coin":50})"}},
        {"studio_intro", {R"({"ID":1,"name":"Mia","dress":[1001]})"}},
        {"makeup_tool", {R"({"ID":1,"SPAType":1})"}},
        {"story",
         {R"({"ID":1,"story_id":2,"flag":9001})", R"({"ID":2,"story_id":1,"flag":9002})",
          R"({"ID":3,"story_id":2,"flag":9003})"}},
        {"story_script",
         {R"({"ID":1,"FlagNumber":9002})", R"({"ID":2,"FlagNumber":9001})", R"({"ID":3,"FlagNumber":9002})"}},
    };
    return tables;
}

// The folder member is constructed before SetUp and destroyed after TearDown, so both manager
// resets happen while the temporary root is still in place.
class TableHub : public ::testing::Test {
protected:
    void SetUp() override { ForgetGameManagers(); }
    void TearDown() override { ForgetGameManagers(); }
    void WriteHubTables() const {
        for (const auto& [name, rows] : HubTables()) folder.Rows(name, rows);
    }
    TableFolder folder;
};

// How many rows each hub table holds, in load order.
std::vector<std::size_t> RowCounts(const CommonData& d) {
    // Must follow the order of HubTables exactly. For example, element 3 is dic_ThemeData, filled
    // from "country" with 4 rows, and element 7 is dic_DressUpData, filled from "alldressup".
    return {d.LanguageTable.Count(),
            d.dic_HeadImgSelectData.Count(),
            d.GlobalTable.Count(),
            d.dic_ThemeData.Count(),
            d.dic_PlayerNameData.Count(),
            d.dic_DressUpEquipTypeData.Count(),
            d.dic_MakeUpEquipTypeData.Count(),
            d.dic_DressUpData.Count(),
            d.dic_MakeUpData.Count(),
            d.dic_WinLose.Count(),
            d.dic_NPCDress.Count(),
            d.dic_TrophyRoad.Count(),
            d.dic_DialogData.Count(),
            d.dic_PKBG.Count(),
            d.dic_Reward.Count(),
            d.dic_StudioData.Count(),
            d.dic_FaceSpaData.Count(),
            d.dic_StoryData.Count(),
            d.dic_PlotData.Count()};
}

// A minimal row type with both an int and a string key candidate. The default of 42 is not zero,
// so a member missing from the JSON can be told apart from one that was zeroed.
struct HubRow {
    int ID = 0;
    std::string stringID;
    int value = 42;
    static constexpr auto JsonFields() {
        return jsonmap::Fields(jsonmap::Field{"ID", &HubRow::ID}, jsonmap::Field{"stringID", &HubRow::stringID},
                               jsonmap::Field{"value", &HubRow::value});
    }
};

TableLoadError LoadError(const std::string& text) {
    jsonmap::OrderedDict<int, HubRow> dict;
    try {
        TableManager::ReadRecords<HubRow>("Table/t", text, [&](HubRow&& r) {
            // The key is copied out first so that it doesn't depend on the row, which is handed
            // over as an rvalue in the same call.
            int id = r.ID;
            dict.Add(id, std::move(r));
        });
    } catch (const TableLoadError& e) {
        return e;
    }
    return TableLoadError("", 0, "no error");
}

TEST(TableLines, ShapesOfFileGiveTheirRows) {
    jsonmap::OrderedDict<int, HubRow> dict;
    // Clears the dictionary before each text, so the returned keys come from that text alone, in
    // the order its rows were read.
    auto read = [&](const std::string& text) {
        dict.Clear();
        TableManager::ReadRecords<HubRow>("Table/t", text, [&](HubRow&& r) {
            int id = r.ID;
            dict.Add(id, std::move(r));
        });
        return dict.Keys();
    };
    EXPECT_EQ(read("[\n]"), std::vector<int>{});
    EXPECT_EQ(read(R"([{"ID":1}])"), std::vector<int>{});  // one line is both first and last
    // Shows that the comma and carriage return after a row are tolerated, that the unknown member
    // "extra" is ignored, and that keys keep file order: 3 before 1.
    EXPECT_EQ(read("[\n{\"ID\":3,\"extra\":true},\r\n{\"ID\":1}\r\n]"), (std::vector<int>{3, 1}));
    EXPECT_EQ(dict.at(3).value, 42);  // missing member keeps its default
}

TEST(TableLines, FailuresNameTheLineAndReason) {
    // The break after "]" leaves an empty fourth line, which now counts as the last one and is
    // dropped in place of the bracket.
    TableLoadError finalBreak = LoadError("[\n{\"ID\":1}\n]\n");
    EXPECT_EQ(finalBreak.Line(), 3u);  // the "]" became a record line
    TableLoadError duplicate = LoadError("[\n{\"ID\":1}\n{\"ID\":2}\n{\"ID\":1}\n]");
    EXPECT_EQ(duplicate.Line(), 4u);
    EXPECT_NE(duplicate.Reason().find("duplicate key 1"), std::string::npos);
    TableLoadError wrongType = LoadError("[\n{\"ID\":1,\"value\":\"x\"}\n]");
    EXPECT_EQ(wrongType.Line(), 2u);
    EXPECT_NE(std::string(wrongType.what()).find("\"Table/t\" line 2: field \"value\""), std::string::npos)
        << wrongType.what();
}

TEST_F(TableHub, DuplicateKeyKeepsTheFirstRowAndLaterRowsOfTheFileAreNotRead) {
    // Rows 1 and 2 are added, the third row repeats key 1 and throws, and row 4 is never reached.
    // The load isn't rolled back, so a caller that catches the error holds a partly filled
    // dictionary.
    folder.Rows("t", {R"({"ID":1,"value":1})", R"({"ID":2})", R"({"ID":1,"value":3})", R"({"ID":4})"});
    jsonmap::OrderedDict<int, HubRow> dict;
    dict.Add(9, HubRow{9, "", 0});
    EXPECT_THROW(TableManager::Instance().LoadTable("Table/t", dict), TableLoadError);
    EXPECT_EQ(dict.Keys(), (std::vector<int>{9, 1, 2}));  // rows already held stay too
    EXPECT_EQ(dict.at(1).value, 1);

    // With a string key the rows are filed under stringID. Neither row gives an ID, so both hold 0
    // and would collide if that were the key.
    jsonmap::OrderedDict<std::string, HubRow> byText;
    folder.Rows("texts", {R"({"stringID":"b"})", R"({"stringID":"a"})"});
    TableManager::Instance().LoadTable("Table/texts", byText);
    EXPECT_EQ(byText.Keys(), (std::vector<std::string>{"b", "a"}));
    std::vector<HubRow> list;
    TableManager::Instance().LoadTable("Table/t", list);  // the list form has no keys to refuse
    EXPECT_EQ(list.size(), 4u);
    EXPECT_THROW(TableManager::Instance().LoadTable("Table/missing", list), TableLoadError);
}

TEST_F(TableHub, LoadsEveryTableAndBuildsTheIndexesInTableOrder) {
    WriteHubTables();
    CommonData& d = CommonData::Instance();
    d.LoadTables();
    EXPECT_EQ(RowCounts(d), (std::vector<std::size_t>{2, 1, 1, 4, 1, 2, 1, 4, 1, 1, 3, 1, 1, 1, 1, 1, 1, 3, 3}));

    // Groups appear in the order their key is first met: scenes 104, 102, 104 give the keys 104
    // and 102, with two rows under 104. The index stores pointers into dic_NPCDress, so it is
    // usable only while those rows stay where they are.
    EXPECT_EQ(d.dic_ThemeNPCDress.Keys(), (std::vector<int>{104, 102}));
    ASSERT_EQ(d.dic_ThemeNPCDress.at(104).size(), 2u);
    EXPECT_EQ(d.dic_ThemeNPCDress.at(104)[1], &d.dic_NPCDress.at(3));  // the same row, not a copy

    // The theme-contest row 201 is in no country; the row with an empty use list is.
    EXPECT_EQ(d.dic_Country.Keys(), (std::vector<int>{0, 1}));
    std::vector<int> country0;
    for (ThemeData* t : d.dic_Country.at(0)) country0.push_back(t->ID);
    EXPECT_EQ(country0, (std::vector<int>{102, 104}));
    EXPECT_EQ(d.dic_Country.at(1).at(0)->ID, 103);
    // Row 201 was loaded and has cityID 0 like the two rows listed above, so it was left out while
    // the index was built, not while the table was read.
    EXPECT_EQ(d.dic_ThemeData.at(201).cityID, 0);

    // The first row, 2001, has type 2 and opens the UpCoat group, then 1000 with type 1 opens
    // Dress. Within UpCoat the rows stay in file order, 2001 before 2000, and a type without rows
    // gets no key at all.
    EXPECT_EQ(d.dic_DressData.Keys(), (std::vector<BigEquipType>{BigEquipType::UpCoat, BigEquipType::Dress}));
    std::vector<int> coats;
    for (DressUpData* item : d.dic_DressData.at(BigEquipType::UpCoat)) coats.push_back(item->ID);
    EXPECT_EQ(coats, (std::vector<int>{2001, 2000}));
    EXPECT_FALSE(d.dic_DressData.ContainsKey(BigEquipType::Shoes));
    EXPECT_EQ(d.dic_MakeData.Keys(), (std::vector<BigEquipType>{BigEquipType::Lip}));

    // The story_id values 2, 1, 2 give the keys 2 and 1, and the second entry under 2 is the third
    // row, with flag 9003. The plot rows are grouped the same way by FlagNumber.
    EXPECT_EQ(d.dic_Chapter_storyData.Keys(), (std::vector<int>{2, 1}));
    EXPECT_EQ(d.dic_Chapter_storyData.at(2).at(1)->flag, 9003);
    EXPECT_EQ(d.dic_PlotDataList.Keys(), (std::vector<int>{9002, 9001}));
    EXPECT_EQ(d.dic_PlotDataList.at(9002).at(1)->ID, 3);

    EXPECT_EQ(d.GlobalTable.at("face").paraml, "10");
    EXPECT_EQ(d.dic_Reward.at("win_gain").Coin, 50);
    EXPECT_THROW(d.GlobalTable.at("missing"), jsonmap::KeyNotFoundError);
}

TEST_F(TableHub, AFailingTableStopsLoadingThereAndNoIndexIsBuilt) {
    const auto& tables = HubTables();
    for (std::size_t broken = 0; broken < tables.size(); ++broken) {
        // Drops the rows loaded in the previous round, which would otherwise be counted in this
        // one. The instance is fetched again after the reset.
        CommonData::Reset();
        TableFolder copy;  // a fresh folder each time: resources are read once per path
        for (const auto& [name, rows] : tables) copy.Rows(name, rows);
        copy.Write(tables[broken].first, "[\n{\"ID\":\n]");
        CommonData& d = CommonData::Instance();
        try {
            d.Init();
            ADD_FAILURE() << tables[broken].first << " did not fail";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.Path(), "Table/" + tables[broken].first);
            EXPECT_EQ(e.Line(), 2u);
        }
        // With the fourth table broken (index 3), the first three keep their 2, 1 and 1 rows and
        // the rest stay at 0. The indexes must be empty even when only the last table fails, which
        // shows they are built after the whole load.
        std::vector<std::size_t> counts = RowCounts(d);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (i < broken)
                EXPECT_EQ(counts[i], tables[i].second.size()) << tables[i].first << " before " << broken;
            else
                EXPECT_EQ(counts[i], 0u) << tables[i].first << " after " << tables[broken].first;
        }
        EXPECT_TRUE(d.dic_ThemeNPCDress.empty() && d.dic_Country.empty() && d.dic_DressData.empty() &&
                    d.dic_Chapter_storyData.empty() && d.dic_PlotDataList.empty());
    }
}

// Unlike at(), which throws on a missing key, getDataByID logs an error and returns the first row
// of the table. Callers therefore get a valid pointer to a row they didn't ask for, and null when
// the table is empty.
TEST_F(TableHub, ForgivingLookupFallsBackToTheFirstRow) {
    WriteHubTables();
    CommonData& d = CommonData::Instance();
    d.LoadTables();
    Zel::TableTools& tools = Zel::TableTools::Instance();
    EXPECT_EQ(tools.getDataByID(104, d.dic_ThemeData), &d.dic_ThemeData.at(104));
    // Empties the log so that the message found below must come from the failed lookup and not
    // from loading.
    engine::Log::Clear();
    EXPECT_EQ(tools.getDataByID(999, d.dic_ThemeData), &d.dic_ThemeData.at(102));
    EXPECT_TRUE(engine::Log::Contains("Did not find the value of key is ThemeData", engine::LogLevel::Error));
    EXPECT_EQ(tools.getDataByID(std::string("nope"), d.dic_Reward), &d.dic_Reward.at("win_gain"));
    Zel::IntTable<PKBG> empty;
    EXPECT_EQ(tools.getDataByID(1, empty), nullptr);
}

TEST_F(TableHub, TextTableFollowsTheSystemLanguageNumber) {
    WriteHubTables();
    folder.Rows("lang_en", {R"({"ID":10001,"text":"Start"})"});
    folder.Rows("lang_other", {R"({"ID":10001,"text":"Begin"})"});
    struct Case {
        Zel::SystemLanguage language;
        const char* text;
    };
    // Both language files use id 10001 with different words, so the text read back tells which
    // file was chosen. The hub tables are loaded and the language source is set before Init, since
    // Init has to pick a file from them.
    for (Case c : {Case{Zel::SystemLanguage::English, "Start"}, Case{Zel::SystemLanguage::Unknown, "Begin"}}) {
        CommonData::Reset();
        CommonData::Instance().LoadTables();
        Zel::LanguageManager::SetSystemLanguageSource([&] { return c.language; });
        Zel::LanguageManager::Instance().Init();
        EXPECT_EQ(CommonData::Instance().LanguageData.at(10001).text, c.text);
    }
    // The installed lambda captures the loop variable by reference, so it must not remain in place
    // once the loop has ended.
    Zel::LanguageManager::SetSystemLanguageSource(nullptr);

    // A text id the table lacks fails the step that asks for it.
    bool stepFinished = false;
    // The lookup throws before the flag is set, so the rest of the step is skipped instead of
    // running with an empty label.
    auto step = [&] {
        std::string label = CommonData::Instance().LanguageData.at(10999).text;
        stepFinished = true;
    };
    EXPECT_THROW(step(), jsonmap::KeyNotFoundError);
    EXPECT_FALSE(stepFinished);
}

}  // namespace

// An empty optional means the text was refused as a whole. A single number such as "5" is also a
// list of one id, while "2000#3000" is a list but not a number. Spaces, a plus sign and trailing
// characters are refused, as is 99999999999, which doesn't fit a 32-bit int. An empty piece, as in
// "1##2" or "1#", rejects the entire list and isn't skipped.
TEST(TableValues, WholeNumbersAndIdListsAreReadStrictly) {
    struct Case {
        const char* text;
        std::optional<int> number;
        std::optional<std::vector<int>> ids;
    };
    const std::vector<Case> cases = {
        {"5", 5, std::vector<int>{5}},
        {"-10", -10, std::vector<int>{-10}},
        {"0", 0, std::vector<int>{0}},
        {"2000#3000", std::nullopt, std::vector<int>{2000, 3000}},
        {"30#60#120", std::nullopt, std::vector<int>{30, 60, 120}},
        {"", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"5x", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt},
        {"1##2", std::nullopt, std::nullopt},
        {"1#", std::nullopt, std::nullopt},
        {"#1", std::nullopt, std::nullopt},
        {"1# 2", std::nullopt, std::nullopt},
    };
    for (const Case& k : cases) {
        // The text is printed in quotes on failure, so the empty case and those with spaces can be
        // told apart.
        EXPECT_EQ(Zel::ReadWholeNumber(k.text), k.number) << '"' << k.text << '"';
        EXPECT_EQ(Zel::ReadIdList(k.text), k.ids) << '"' << k.text << '"';
    }
}
