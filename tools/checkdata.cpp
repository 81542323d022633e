// Checks a resources folder's tables the way the game reads them, and the cross-references the
// screens rely on. Prints one "file:line: reason" per fault and exits 1 when there is any.
//
//   checkdata [--resources DIR] [--text-ids FILE] [--art DIR]
//
// Defaults: resources/ and tools/text-ids.txt, both from the repository root, and the pictures
// this build drew (its art folder, whose pictures.txt lists them).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/CommonData.h"
#include "framework/TableManager.h"
#include "framework/TableText.h"
#include "framework/TableValues.h"
#include "game/ContestTableChecks.h"
#include "game/GameConst.h"
#include "home/StoreTableData.h"
#include "services/story/Story.h"
#include "story/StoryScriptChecks.h"

namespace fs = std::filesystem;
using Zel::CommonData;

namespace {

struct Fault {
    std::string file;
    std::size_t line;
    std::string reason;
};

// Where a text id is asked for, so a missing one can be traced back.
struct TextUse {
    int id;
    std::string where;
};

// The game's own readers, so a value passes here exactly when the game can read it.
using Zel::ReadIdList;
using Zel::ReadWholeNumber;

template <class K, class V>
std::map<K, std::size_t> LinesOf(const jsonmap::OrderedDict<K, V>& dict) {
    std::map<K, std::size_t> lines;
    std::size_t line = 2;  // rows start below the "[" line, one per line, in table order
    for (const auto& row : dict) lines[row.first] = line++;
    return lines;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Loads the tables into CommonData and three members of its own, then follows the links between
// them. A check adds to faults_ and goes on, so one run shows many faults. Text ids are gathered
// in textUses_ on the way and compared with the language files near the end.
class Checker {
public:
    Checker(fs::path resources, fs::path textIds, fs::path art)
        : resources_(std::move(resources)), textIds_(std::move(textIds)), art_(std::move(art)) {}

    // Returns the exit code for main: 1 with faults, 0 without. The table root has to be set
    // before the first Load, as the tables are named relative to it.
    int Run() {
        Zel::SetTableRoot(resources_.string());
        CommonData::Reset();
        CommonData& d = CommonData::Instance();
        // Every table is loaded, so one run reports the faults of all of them.
        const bool loaded[] = {Load("default_language", d.LanguageTable),
                               Load("profile", d.dic_HeadImgSelectData),
                               Load("global", d.GlobalTable),
                               Load("country", d.dic_ThemeData),
                               Load("name", d.dic_PlayerNameData),
                               Load("dressup", d.dic_DressUpEquipTypeData),
                               Load("makeup", d.dic_MakeUpEquipTypeData),
                               Load("alldressup", d.dic_DressUpData),
                               Load("faceDressup", d.dic_MakeUpData),
                               Load("win_lose_count", d.dic_WinLose),
                               Load("NPC_dress", d.dic_NPCDress),
                               Load("trophyRoadUnlock", d.dic_TrophyRoad),
                               Load("Comment", d.dic_DialogData),
                               Load("pkbg", d.dic_PKBG),
                               Load("reward", d.dic_Reward),
                               Load("studio_intro", d.dic_StudioData),
                               Load("makeup_tool", d.dic_FaceSpaData),
                               Load("story", d.dic_StoryData),
                               Load("story_script", d.dic_PlotData),
                               Load("store", store_),
                               Load("rank_reward", rankRewards_),
                               Load("theme_match", themeMatch_)};
        // The array has run each Load by now; a chain of && would have stopped at the first
        // failure. With a table missing, the checks below would report links into it as broken, so
        // they wait until the loads have succeeded.
        bool ok = std::all_of(std::begin(loaded), std::end(loaded), [](bool b) { return b; });
        if (ok) {
            // The checks read groupings such as dic_DressData, dic_ThemeNPCDress, dic_PlotDataList
            // and dic_Chapter_storyData, none of which is among the tables loaded above, so the
            // index calls come before them.
            d.IndexNPCDress();
            d.IndexCountries();
            d.IndexItems();
            d.IndexChapters();
            d.IndexPlots();
            CheckCountryUseMembers();
            CheckGlobals();
            CheckCategories();
            CheckItems();
            CheckThemes();
            CheckOutfits();
            CheckStudio();
            CheckTrophyRoad();
            CheckSmallTables();
            CheckContestTables();
            CheckStory();
            // Has to follow the checks that call Text, since it goes through the ids they
            // recorded. An id noted later would not be looked up.
            CheckTexts();
            CheckPictures();
        }
        for (const Fault& f : faults_) std::cout << f.file << ":" << f.line << ": " << f.reason << "\n";
        if (!faults_.empty()) {
            std::cout << "checkdata: " << faults_.size() << " fault(s)\n";
            return 1;
        }
        std::cout << "checkdata: " << tables_ << " tables, no faults\n";
        return 0;
    }

private:
    std::string File(const std::string& table) const { return (resources_ / "Table" / (table + ".json")).string(); }
    // For faults in tables, given by bare name. Faults in scripts, templates and lists are pushed
    // to faults_ directly with their own path.
    void Add(const std::string& table, std::size_t line, std::string reason) {
        faults_.push_back({File(table), line, std::move(reason)});
    }

    // The line format first, then the game's own reader.
    template <class Dict>
    bool Load(const std::string& table, Dict& dict) {
        std::optional<std::string> text = Zel::ReadTableText("Table/" + table);
        if (!text) {
            Add(table, 0, "the table is missing");
            return false;
        }
        // The lines are views into text, so text has to outlive them.
        std::vector<std::string_view> lines = Zel::TableManager::SplitLines(*text);
        bool ok = true;
        if (lines.size() < 2) {
            Add(table, 1, "a table needs a \"[\" line and a \"]\" line");
            return false;
        }
        // The comma does both things: it clears ok, then reports. The first and the last line are
        // both looked at before giving up, so faults at both ends show in one run.
        if (lines.front() != "[") ok = false, Add(table, 1, "the first line must be \"[\"");
        // Tested ahead of the last line, so a file that merely ends with a line break gets that
        // reason and not a complaint about the "]".
        if (!text->empty() && text->back() == '\n')
            ok = false, Add(table, lines.size(), "the file must not end with a line break");
        else if (lines.back() != "]")
            ok = false, Add(table, lines.size(), "the last line must be \"]\"");
        if (!ok) return false;
        try {
            // The error brings its own line and reason, so the fault points at the row that could
            // not be read. A table that fails here is not counted, and its rows are not to be
            // relied on.
            Zel::TableManager::Instance().LoadTable("Table/" + table, dict);
        } catch (const Zel::TableLoadError& e) {
            Add(table, e.Line(), e.Reason());
            return false;
        }
        ++tables_;
        return true;
    }

    // Only records the need. The lookup waits for CheckTexts, which is where the language files
    // are loaded.
    void Text(int id, std::string where) { textUses_.push_back({id, std::move(where)}); }

    // Faults found by the checks the game itself makes when the table loads.
    void Report(const std::vector<TableFault>& faults) {
        // Cuts the part up to the slash, so "Table/country" becomes "country", the form File
        // expects. Without a slash find gives npos, npos + 1 wraps to 0, and the name is kept
        // whole.
        for (const TableFault& f : faults) Add(f.table.substr(f.table.find('/') + 1), f.line, f.reason);
    }

    // Works on the raw text, because the question is whether the key is written at all, not which
    // list the loaded row ended up with. The table has loaded by now, so there is a text to take
    // out of the optional.
    void CheckCountryUseMembers() {
        std::string text = *Zel::ReadTableText("Table/country");
        std::vector<std::string_view> lines = Zel::TableManager::SplitLines(text);
        // Leaves out the "[" and "]" lines. With five lines i runs from 1 to 3, and i + 1 is the
        // line number counted from 1.
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            // The game's mapper stops after the object; a plain parse needs the comma gone.
            std::string_view line = lines[i];
            while (!line.empty() && (line.back() == ',' || line.back() == '\r' || line.back() == ' '))
                line.remove_suffix(1);
            // The false turns exceptions off. Text that cannot be parsed gives a discarded value,
            // which is no object, so it is reported like a row without the key.
            nlohmann::json row = nlohmann::json::parse(line, nullptr, false);
            if (!row.is_object() || !row.contains("use"))
                Add("country", i + 1, "a theme row needs a \"use\" list (it may be empty)");
        }
    }

    // Reports a missing key itself, so the callers just test for null and move on. The pointer
    // leads into GlobalTable.
    const Zel::GlobalJsonObject* Global(const std::string& key) {
        const Zel::GlobalJsonObject* row = CommonData::Instance().GlobalTable.Find(key);
        if (!row) Add("global", 1, "missing global key \"" + key + "\"");
        return row;
    }

    void CheckGlobals() {
        CommonData& d = CommonData::Instance();
        auto lines = LinesOf(d.GlobalTable);
        // Call it only for a key whose row was found, since the message quotes the row's value.
        auto bad = [&](const std::string& key, const std::string& form) {
            Add("global", lines[key],
                "\"" + key + "\" must be " + form + ", not \"" + d.GlobalTable.at(key).paraml + "\"");
        };
        // The league's and the practice draw's values are checked with the contest tables.
        for (const char* key : {"body", "face", "profile", "winPoint", "losePoint", "the_coming_country",
                                "studio_unlock", "post_reward_top"}) {
            if (const auto* row = Global(key); row && !ReadWholeNumber(row->paraml)) bad(key, "a whole number");
        }
        if (const auto* row = Global("playerName"); row && row->paraml.empty()) bad("playerName", "a name");
        if (const auto* row = Global("profile"); row) {
            auto id = ReadWholeNumber(row->paraml);
            // A value that is no whole number was already reported by the loop above, so an empty
            // id is passed over here.
            if (id && !d.dic_HeadImgSelectData.ContainsKey(*id)) bad("profile", "a key of Table/profile");
        }
        // Limits on how many numbers a value may hold. Equal limits mean an exact count, and the
        // message then names it: studio_reward wants three, so "5#9" is refused with "3 whole
        // numbers joined by" the hash sign.
        struct ListKey {
            const char* key;
            std::size_t minCount, maxCount;
        };
        for (ListKey k :
             {ListKey{"origin_other", 1, 99}, ListKey{"origin_dressup", 1, 99}, ListKey{"origin_upper_lower", 1, 99},
              ListKey{"rating_reward", 1, 99}, ListKey{"studio_refreshtime", 1, 99}, ListKey{"studio_score", 3, 99},
              ListKey{"studio_reward", 3, 3}, ListKey{"post_reward_count", 2, 2}}) {
            const auto* row = Global(k.key);
            if (!row) continue;
            auto list = ReadIdList(row->paraml);
            if (!list || list->size() < k.minCount || list->size() > k.maxCount) {
                bad(k.key, k.minCount == k.maxCount ? std::to_string(k.minCount) + " whole numbers joined by \"#\""
                                                    : "whole numbers joined by \"#\"");
                continue;
            }
            std::string key = k.key;
            for (int id : *list) {
                if (key == "origin_other" && !d.dic_MakeUpData.ContainsKey(id))
                    Add("global", lines[key],
                        "\"" + key + "\" names make-up item " + std::to_string(id) + ", which Table/faceDressup lacks");
                if ((key == "origin_dressup" || key == "origin_upper_lower" || key == "rating_reward") &&
                    !d.dic_DressUpData.ContainsKey(id))
                    Add("global", lines[key],
                        "\"" + key + "\" names dress item " + std::to_string(id) + ", which Table/alldressup lacks");
                // The preview rule counts the worn items against these ids, and the default look
                // starts every category on its none item: any other id is never worn at the start.
                const GameItemBase* item = nullptr;
                const GameBigTypeDataBase* category = nullptr;
                if (key == "origin_other") {
                    item = d.dic_MakeUpData.Find(id);
                    if (item) category = d.dic_MakeUpEquipTypeData.Find(static_cast<int>(item->BigEquipTypeID));
                } else if (key != "rating_reward") {
                    item = d.dic_DressUpData.Find(id);
                    if (item) category = d.dic_DressUpEquipTypeData.Find(static_cast<int>(item->BigEquipTypeID));
                }
                if (category && category->DeleteID != id)
                    Add("global", lines[key],
                        "\"" + key + "\" names item " + std::to_string(id) + ", which is not the none item " +
                            std::to_string(category->DeleteID) + " that the default look starts its category on");
            }
        }
    }

    // The two kinds have separate tables but the same rules, so one generic lambda serves both.
    // Dress categories are numbered 1 to 10 and make-up categories 11 to 17; since the ranges do
    // not overlap, IsCategory and OfferedCount can take a bare number.
    void CheckCategories() {
        CommonData& d = CommonData::Instance();
        auto check = [&](const std::string& table, auto& categories, auto& items, int first, int last) {
            auto lines = LinesOf(categories);
            for (int type = first; type <= last; ++type)
                if (!categories.ContainsKey(type)) Add(table, 1, "category " + std::to_string(type) + " is missing");
            for (auto& [id, row] : categories) {
                std::size_t line = lines[id];
                if (static_cast<int>(row.typeID) != id)
                    Add(table, line, "row key " + std::to_string(id) + " differs from its typeID");
                if (id < first || id > last)
                    Add(table, line, "category " + std::to_string(id) + " does not belong in this table");
                // The none item must be of this kind, of this category and offered everywhere. The
                // tests are chained, so one bad id gives one fault. Listing the themes one by one
                // does not satisfy the last test: 999 itself has to be in appearScene.
                const auto* none = items.Find(row.DeleteID);
                if (!none)
                    Add(table, line, "DeleteID " + std::to_string(row.DeleteID) + " is no item of this kind");
                else if (static_cast<int>(none->BigEquipTypeID) != id)
                    Add(table, line, "DeleteID " + std::to_string(row.DeleteID) + " is an item of another category");
                else if (!Contains(none->appearScene, GameConst::ALLID))
                    Add(table, line,
                        "DeleteID " + std::to_string(row.DeleteID) + " must be offered in every theme (999)");
                // The name is recorded even for a row with other faults, so a missing text shows
                // in the same run.
                Text(row.language, "language of " + File(table) + ":" + std::to_string(line));
            }
        };
        check("dressup", d.dic_DressUpEquipTypeData, d.dic_DressUpData, 1, 10);
        check("makeup", d.dic_MakeUpEquipTypeData, d.dic_MakeUpData, 11, 17);
    }

    void CheckItems() {
        CommonData& d = CommonData::Instance();
        auto check = [&](const std::string& table, auto& items, auto& categories, auto& other) {
            auto lines = LinesOf(items);
            for (auto& [id, row] : items) {
                std::size_t line = lines[id];
                if (!categories.ContainsKey(static_cast<int>(row.BigEquipTypeID)))
                    Add(table, line,
                        "item " + std::to_string(id) + " has category " +
                            std::to_string(static_cast<int>(row.BigEquipTypeID)) + ", which its category table lacks");
                // Ids have to be unique over both tables because items are also looked up by bare
                // id. CheckStudio, for one, tries the dress table first and would not reach a
                // make-up item with the same id. A shared id is reported twice, once at each
                // table's row.
                if (other.ContainsKey(id))
                    Add(table, line, "item id " + std::to_string(id) + " is used by both item tables");
                if (row.appearScene.empty()) Add(table, line, "item " + std::to_string(id) + " is offered in no theme");
                // The id for all themes is let through before the lookup, so it needs no row in
                // Table/country.
                for (int theme : row.appearScene)
                    if (theme != GameConst::ALLID && !d.dic_ThemeData.ContainsKey(theme))
                        Add(table, line,
                            "item " + std::to_string(id) + " names theme " + std::to_string(theme) +
                                ", which Table/country lacks");
            }
        };
        check("alldressup", d.dic_DressUpData, d.dic_DressUpEquipTypeData, d.dic_MakeUpData);
        check("faceDressup", d.dic_MakeUpData, d.dic_MakeUpEquipTypeData, d.dic_DressUpData);
    }

    // An item of either table offered in the theme.
    bool Offered(const GameItemBase& item, int theme) const {
        return Contains(item.appearScene, GameConst::ALLID) || Contains(item.appearScene, theme);
    }
    // Looks in both groupings, because the caller has just a number and not the kind. A category
    // without a list adds nothing, and an offered item adds 1 through the bool.
    int OfferedCount(int category, int theme) const {
        CommonData& d = CommonData::Instance();
        int count = 0;
        if (auto* list = d.dic_DressData.Find(static_cast<BigEquipType>(category)))
            for (auto* item : *list) count += Offered(*item, theme);
        if (auto* list = d.dic_MakeData.Find(static_cast<BigEquipType>(category)))
            for (auto* item : *list) count += Offered(*item, theme);
        return count;
    }
    bool IsCategory(int type) const {
        CommonData& d = CommonData::Instance();
        return d.dic_DressUpEquipTypeData.ContainsKey(type) || d.dic_MakeUpEquipTypeData.ContainsKey(type);
    }

    void CheckThemes() {
        CommonData& d = CommonData::Instance();
        auto lines = LinesOf(d.dic_ThemeData);
        Report(ContestTableChecks::Countries(d));
        if (const ThemeData* tutorial = d.dic_ThemeData.Find(102); !tutorial || tutorial->cityID != 0)
            Add("country", 1, "the tutorial's theme 102 must be a theme of country 0");
        for (auto& [id, row] : d.dic_ThemeData) {
            std::size_t line = lines[id];
            // A theme needs a category of each kind: types 1 and 11 pass, types 1 and 2 do not. An
            // unknown number is reported, then skipped, and counts for neither.
            bool dress = false, makeup = false;
            for (int type : row.type) {
                if (!IsCategory(type)) {
                    Add("country", line,
                        "theme " + std::to_string(id) + " names category " + std::to_string(type) +
                            ", which no category table holds");
                    continue;
                }
                dress |= d.dic_DressUpEquipTypeData.ContainsKey(type);
                makeup |= d.dic_MakeUpEquipTypeData.ContainsKey(type);
                // Counts items that list 999 as well as those that name this theme, so a category
                // can be filled by the general items alone.
                if (OfferedCount(type, id) == 0)
                    Add("country", line,
                        "theme " + std::to_string(id) + " offers no item of category " + std::to_string(type));
            }
            if (!dress || !makeup)
                Add("country", line, "theme " + std::to_string(id) + " needs a dress and a make-up category");
            Text(row.topicName, "topicName of " + File("country") + ":" + std::to_string(line));
        }
    }

    // Looks from both sides: first the outfits against their theme, then the themes against their
    // outfits. The second pass is needed because a theme without outfits has no row in NPC_dress
    // that the first could stumble on.
    void CheckOutfits() {
        CommonData& d = CommonData::Instance();
        auto lines = LinesOf(d.dic_NPCDress);
        for (auto& [id, row] : d.dic_NPCDress) {
            std::size_t line = lines[id];
            const ThemeData* theme = d.dic_ThemeData.Find(row.Scene);
            if (!theme) {
                Add("NPC_dress", line,
                    "outfit " + std::to_string(id) + " names theme " + std::to_string(row.Scene) +
                        ", which Table/country lacks");
                // Without the theme there is nothing to compare the categories with, so the rest
                // of this row is left out.
                continue;
            }
            for (int type : row.part) {
                // The count is asked for only when the theme has the category, so one wrong number
                // gives one fault and not two.
                if (!Contains(theme->type, type))
                    Add("NPC_dress", line,
                        "outfit " + std::to_string(id) + " uses category " + std::to_string(type) + ", which theme " +
                            std::to_string(row.Scene) + " does not offer");
                else if (OfferedCount(type, row.Scene) < 2)
                    Add("NPC_dress", line,
                        "outfit " + std::to_string(id) + " needs two items of category " + std::to_string(type) +
                            " in theme " + std::to_string(row.Scene));
            }
        }
        for (auto& [id, theme] : d.dic_ThemeData) {
            // Themes that are not used in the main line may do without opponents.
            if (std::find(theme.use.begin(), theme.use.end(), DressSceneType::MainLine) == theme.use.end()) continue;
            const auto* outfits = d.dic_ThemeNPCDress.Find(id);
            bool best = false;
            if (outfits)
                for (const NPCDress* o : *outfits) best |= o->wheterBestOrNot;
            if (!outfits || !best)
                Add("NPC_dress", 1,
                    "main-line theme " + std::to_string(id) + " needs opponent outfits with one marked best");
        }
    }

    void CheckStudio() {
        CommonData& d = CommonData::Instance();
        auto lines = LinesOf(d.dic_StudioData);
        if (const auto* row = d.GlobalTable.Find("studio_refreshtime")) {
            auto intervals = ReadIdList(row->paraml);
            // With four customers three intervals pass, 3 + 1 = 4, and four do not. Adding on the
            // left avoids subtracting from a count of 0. A missing or malformed value was reported
            // by CheckGlobals and is passed over here.
            if (intervals && intervals->size() + 1 > d.dic_StudioData.Count())
                Add("global", LinesOf(d.GlobalTable)["studio_refreshtime"],
                    "\"studio_refreshtime\" may hold at most one interval fewer than there are customers");
        }
        // The first row in table order has to be customer 1; a row with ID 1 further down does not
        // satisfy this. The test for an empty table comes first, as begin() could not be read
        // then.
        if (d.dic_StudioData.empty() || d.dic_StudioData.begin()->first != 1)
            Add("studio_intro", 2, "the first customer must have ID 1");
        for (auto& [id, row] : d.dic_StudioData) {
            std::size_t line = lines[id];
            const ThemeData* theme = d.dic_ThemeData.Find(row.themeId);
            if (!theme) {
                Add("studio_intro", line,
                    "customer " + std::to_string(id) + " names theme " + std::to_string(row.themeId) +
                        ", which Table/country lacks");
                continue;
            }
            // A worn item must meet two rules: the item is offered in the theme, and the theme
            // lists the item's category. One alone is not enough. An item marked 999 is still
            // refused in a theme whose type list lacks its category.
            for (int item : row.dress) {
                const GameItemBase* found = d.dic_DressUpData.Find(item);
                if (!found) found = d.dic_MakeUpData.Find(item);
                if (!found)
                    Add("studio_intro", line,
                        "customer " + std::to_string(id) + " wears item " + std::to_string(item) +
                            ", which no item table defines");
                else if (!Offered(*found, row.themeId) ||
                         !Contains(theme->type, static_cast<int>(found->BigEquipTypeID)))
                    Add("studio_intro", line,
                        "customer " + std::to_string(id) + " wears item " + std::to_string(item) + ", which theme " +
                            std::to_string(row.themeId) + " does not offer");
            }
            Text(row.intro, "intro of " + File("studio_intro") + ":" + std::to_string(line));
        }
    }

    void CheckTrophyRoad() {
        CommonData& d = CommonData::Instance();
        auto lines = LinesOf(d.dic_TrophyRoad);
        if (d.dic_TrophyRoad.Count() < 2) Add("trophyRoadUnlock", 1, "the road needs at least two rows");
        int previous = 0;
        const TrophyRoad* last = nullptr;
        for (auto& [id, row] : d.dic_TrophyRoad) {
            std::size_t line = lines[id];
            std::string name = "road row " + std::to_string(id);
            // Equal thresholds are allowed: 0, 50, 50, 100 passes, while in 0, 50, 40, 60 the
            // third row is reported. previous then takes the lower value, so the 60 after it is
            // accepted and one dip gives one fault.
            if (row.trophyRoadPoint < previous) Add("trophyRoadUnlock", line, name + " comes before a lower threshold");
            previous = row.trophyRoadPoint;
            last = &row;
            for (int rewardId : row.unlockPartSpecific) {
                std::string what = name + " names " + std::to_string(rewardId);
                // Looks the reward up in the table of its kind. City and game model ids are not
                // looked up; for them the switch below asks merely that the list is not empty.
                switch (row.unlockPartType) {
                    case ThroyRewardType::dressitem:
                        if (!d.dic_DressUpData.ContainsKey(rewardId))
                            Add("trophyRoadUnlock", line, what + ", which Table/alldressup lacks");
                        break;
                    case ThroyRewardType::makeitem:
                        if (!d.dic_MakeUpData.ContainsKey(rewardId))
                            Add("trophyRoadUnlock", line, what + ", which Table/faceDressup lacks");
                        break;
                    case ThroyRewardType::bigtype:
                        if (!IsCategory(rewardId)) Add("trophyRoadUnlock", line, what + ", which is no category");
                        break;
                    case ThroyRewardType::headitem:
                        if (!d.dic_HeadImgSelectData.ContainsKey(rewardId))
                            Add("trophyRoadUnlock", line, what + ", which Table/profile lacks");
                        break;
                    default: break;
                }
            }
            // Judges the row as a whole, because the loop above does nothing for an empty reward
            // list. Diamond and None rows may leave the list empty, and a number that matches no
            // known kind ends in default.
            switch (row.unlockPartType) {
                case ThroyRewardType::dressitem:
                case ThroyRewardType::makeitem:
                case ThroyRewardType::bigtype:
                case ThroyRewardType::headitem:
                case ThroyRewardType::city:
                case ThroyRewardType::gameModel:
                    if (row.unlockPartSpecific.empty()) Add("trophyRoadUnlock", line, name + " names no reward");
                    break;
                case ThroyRewardType::diamond:
                case ThroyRewardType::None: break;
                default: Add("trophyRoadUnlock", line, name + " has an unknown kind");
            }
            // The two kinds keep their text id in different members, city rows in language and
            // game model rows in languageid. For other kinds neither member is checked.
            if (row.unlockPartType == ThroyRewardType::city)
                Text(row.language, "language of " + File("trophyRoadUnlock") + ":" + std::to_string(line));
            if (row.unlockPartType == ThroyRewardType::gameModel)
                Text(row.languageid, "languageid of " + File("trophyRoadUnlock") + ":" + std::to_string(line));
        }
        // last is still null for an empty road, which the row count at the top has reported. The
        // final threshold must equal the constant, not merely reach it.
        if (last && last->trophyRoadPoint != GameConst::TrophyCountEnd)
            Add("trophyRoadUnlock", lines[last->ID],
                "the road must end at " + std::to_string(GameConst::TrophyCountEnd) + " trophies");
        if (!d.dic_TrophyRoad.empty() && d.dic_TrophyRoad.begin()->second.trophyRoadPoint != 0)
            Add("trophyRoadUnlock", 2, "the road must start at 0 trophies");
    }

    void CheckSmallTables() {
        CommonData& d = CommonData::Instance();
        auto rewardLines = LinesOf(d.dic_Reward);
        // Says which amounts of a reward have to be above 0. Where a flag is false, as for the
        // coins of gain_unlock and post_reward, that amount is not checked.
        struct Need {
            const char* key;
            bool coin, diamond;
        };
        for (Need n : {Need{"win_gain", true, true}, Need{"lose_gain", true, true}, Need{"prac_match", true, true},
                       Need{"gain_unlock", false, true}, Need{"post_reward", false, true}}) {
            const Reward* r = d.dic_Reward.Find(n.key);
            if (!r) {
                Add("reward", 1, std::string("missing reward key \"") + n.key + "\"");
                continue;
            }
            if ((n.coin && r->Coin <= 0) || (n.diamond && r->Diamond <= 0))
                Add("reward", rewardLines[n.key], std::string("reward \"") + n.key + "\" needs a base amount above 0");
        }
        auto consecutive = [&](const std::string& table, const auto& dict) {
            int expected = 1;
            for (const auto& row : dict) {
                if (row.first != expected) {
                    Add(table, static_cast<std::size_t>(expected + 1), "keys must run from 1 upward without gaps");
                    return;
                }
                ++expected;
            }
        };
        consecutive("name", d.dic_PlayerNameData);
        consecutive("win_lose_count", d.dic_WinLose);
        if (d.dic_WinLose.empty()) Add("win_lose_count", 1, "the table needs at least one play");
        if (d.dic_HeadImgSelectData.Count() < 2) Add("profile", 1, "the profile window needs two pictures");
        if (d.dic_DialogData.Count() < 10) Add("Comment", 1, "the chat shows ten comments at once");
        if (d.dic_PKBG.empty()) Add("pkbg", 1, "the contest needs a background");
        // Several tools may share a step and their order does not matter, as long as each step
        // from 1 to 5 has at least one.
        for (int step = 1; step <= 5; ++step) {
            bool found = false;
            for (const auto& tool : d.dic_FaceSpaData) found |= static_cast<int>(tool.second.SPAType) == step;
            if (!found) Add("makeup_tool", 1, "face-spa step " + std::to_string(step) + " has no tool");
        }
        if (d.LanguageTable.Count() != 43)
            Add("default_language", 1, "the language list needs 43 rows, one per system language");
        // Keys are one above the system language number: key 1 is language 0 and key 43 is
        // language 42. Together with the count of 43 this rules out stray keys, since an extra row
        // would have to take the place of one of these.
        for (int key = 1; key <= 43; ++key)
            if (!d.LanguageTable.ContainsKey(key))
                Add("default_language", 1, "no row for system language " + std::to_string(key - 1));
    }

    // The shared League and ThemeBanners checks are handed the checker's own tables beside
    // CommonData, because rank_reward and theme_match are not loaded into it.
    void CheckContestTables() {
        CommonData& d = CommonData::Instance();
        auto storeLines = LinesOf(store_);
        bool gift = false;
        for (const auto& [key, row] : store_) {
            // One row of Type 2 anywhere in the table is enough.
            gift |= row.Type == 2;
            Text(row.PanelTitle, "PanelTitle of " + File("store") + ":" + std::to_string(storeLines[key]));
        }
        if (!gift) Add("store", 1, "the store needs a daily free gift (Type 2)");

        Report(ContestTableChecks::League(rankRewards_, d));
        Report(ContestTableChecks::ThemeBanners(themeMatch_, d));
    }

    void CheckStory() {
        CommonData& d = CommonData::Instance();
        auto lines = LinesOf(d.dic_StoryData);
        // Chapters are referred to by flag and not by row ID, so the flags are gathered first.
        // They are then used both ways: flags 9001 to 9004 each need a chapter and strip choices,
        // and a choice must name a flag that some chapter has.
        std::set<int> flags;
        for (const auto& [id, row] : d.dic_StoryData) {
            flags.insert(row.flag);
            Text(row.story_name, "story_name of " + File("story") + ":" + std::to_string(lines[id]));
        }
        for (int flag = 9001; flag <= 9004; ++flag) {
            if (!flags.count(flag)) Add("story", 1, "no chapter with flag " + std::to_string(flag));
            if (!d.dic_PlotDataList.ContainsKey(flag))
                Add("story_script", 1, "chapter " + std::to_string(flag) + " has no strip choices");
        }
        auto plotLines = LinesOf(d.dic_PlotData);
        for (const auto& [id, row] : d.dic_PlotData)
            if (!flags.count(row.FlagNumber))
                Add("story_script", plotLines[id],
                    "choice " + std::to_string(id) + " names chapter " + std::to_string(row.FlagNumber) +
                        ", which Table/story lacks");
        // Passes the line numbers on, so a chapter without a script is reported at its row in the
        // story table.
        CheckStoryScripts(lines);
    }

    // Each playable chapter's script is held to what the story player needs; any other script
    // in Story/ must at least load.
    void CheckStoryScripts(std::map<int, std::size_t>& lines) {
        CommonData& d = CommonData::Instance();
        std::set<fs::path> checked;
        for (const auto& [storyId, rows] : d.dic_Chapter_storyData) {
            // The first row speaks for the whole story: when it is marked as coming soon, the
            // scripts of the story's other rows are not asked for either.
            if (rows.empty() || rows.front()->isComingSoonOrNot) continue;
            for (const StoryData* row : rows) {
                // Story 1 with flag 9002 gives Story1_9002. The .json file is preferred, and the
                // .txt file of the same name is tried when there is none.
                const std::string name = "Story" + std::to_string(storyId) + "_" + std::to_string(row->flag);
                fs::path script = resources_ / "Story" / (name + ".json");
                if (!fs::exists(script)) script.replace_extension(".txt");
                if (!fs::exists(script)) {
                    Add("story", lines[row->ID], "chapter " + std::to_string(row->ID) + " has no script Story/" + name);
                    continue;
                }
                // Matches the paths of the folder walk below because both start from resources_ /
                // "Story". Spelling the folder differently in one place would make the walk load
                // these scripts again.
                checked.insert(script);
                for (std::string& reason : StoryScriptChecks::Chapter(ReadAll(script), row->flag))
                    faults_.push_back({script.string(), 1, std::move(reason)});
            }
        }
        // directory_iterator throws on a missing folder, so the walk is left out when there is
        // none. Playable chapters without a script were reported above.
        if (!fs::is_directory(resources_ / "Story")) return;
        for (const auto& entry : fs::directory_iterator(resources_ / "Story")) {
            if (checked.count(entry.path()) || !entry.is_regular_file()) continue;
            try {
                // Built for its constructor alone, which throws when the script cannot be loaded.
                // The object itself is not used.
                services::story::Story story(ReadAll(entry.path()));
            } catch (const services::story::StoryError& e) {
                faults_.push_back({entry.path().string(), 1, e.what()});
            }
        }
    }

    // Gives an empty string, not an error, when the file cannot be opened.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Adds the ids from the list file to those the tables recorded, then holds the whole lot
    // against each language's texts. If the list cannot be read, the language files are not looked
    // at.
    void CheckTexts() {
        std::ifstream in(textIds_);
        if (!in) {
            faults_.push_back({textIds_.string(), 0, "the list of text ids cannot be read"});
            return;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            if (auto id = ReadWholeNumber(line)) Text(*id, "the screens");
        }
        std::set<std::string> tables;
        // Languages may share a text file; the set makes sure it is loaded and reported once.
        for (const auto& [id, row] : CommonData::Instance().LanguageTable) tables.insert(row.jsonName);
        for (const std::string& name : tables) {
            Zel::IntTable<Zel::LanguageJsonObject> texts;
            // Load has reported the reason. Going on with an empty table would add a fault for
            // each text id in use.
            if (!Load(name, texts)) continue;
            // An id that is used in many places is reported once for each text file, with the
            // place recorded first. The tables record theirs before the list file is read, so a
            // table row is named ahead of "the screens".
            std::set<int> reported;
            for (const TextUse& use : textUses_)
                if (!texts.ContainsKey(use.id) && reported.insert(use.id).second)
                    Add(name, 1, "missing text id " + std::to_string(use.id) + " (used by " + use.where + ")");
            // Texts that the screens fill in with numbers or names.
            struct Placeholders {
                int id;
                int count;
            };
            auto lines = LinesOf(texts);
            for (Placeholders p :
                 {Placeholders{10018, 1}, Placeholders{10111, 2}, Placeholders{10118, 1}, Placeholders{10119, 1},
                  Placeholders{10133, 1}, Placeholders{10140, 1}, Placeholders{10143, 1}}) {
                const Zel::LanguageJsonObject* row = texts.Find(p.id);
                if (!row) continue;
                // Text 10111 has a count of 2 and needs both {0} and {1}. Where they stand in the
                // text, and in which order, does not matter.
                for (int k = 0; k < p.count; ++k)
                    if (row->text.find("{" + std::to_string(k) + "}") == std::string::npos)
                        Add(name, lines[p.id],
                            "text " + std::to_string(p.id) + " needs the placeholder {" + std::to_string(k) + "}");
            }
        }
    }

    // Every picture a table or a template names must be drawn (or lie among the resources), so a
    // missing one fails here instead of showing a labelled box.
    void CheckPictures() {
        std::ifstream list(art_ / "pictures.txt");
        if (!list) {
            faults_.push_back({(art_ / "pictures.txt").string(), 0,
                               "the list of drawn pictures cannot be read (build the art step)"});
            return;
        }
        std::set<std::string> items, thumbs, loose;
        // The first word decides how many names follow: two for a thumb, one for an item or a
        // loose picture. Reading by words works because the art tool splits its recipe lines at
        // spaces, so its names contain none.
        for (std::string kind, a, b; list >> kind;) {
            if (kind == "thumb" && list >> a >> b)
                thumbs.insert(a + "/" + b);
            else if (kind == "item" && list >> a)
                items.insert(a);
            else if (kind == "loose" && list >> a)
                loose.insert(a);
        }
        CommonData& d = CommonData::Instance();
        // Names are compared with their case, so a picture whose name differs in case alone counts
        // as not drawn.
        auto item = [&](const std::string& table, std::size_t line, const std::string& name, const std::string& what) {
            if (!items.count(name))
                Add(table, line, what + " \"" + name + "\" is not drawn (bundle item/" + name + ")");
        };
        auto thumb = [&](const std::string& table, std::size_t line, const std::string& group, const std::string& name,
                         const std::string& what) {
            std::string file = group;  // bundle files are named in lower case
            std::transform(file.begin(), file.end(), file.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (!thumbs.count(file + "/" + name))
                Add(table, line, what + " \"" + name + "\" is not drawn in the group " + group);
        };
        // Both wardrobes follow the same picture rules. menu is "DressUp" or "MakeUp": it begins
        // the names of the icon groups, as in DressUpMenuIcon, and also picks the category table
        // under which faults are filed.
        auto wardrobe = [&](const std::string& table, auto& items, auto& categories, const char* menu) {
            auto lines = LinesOf(items);
            for (auto& [id, row] : items) {
                const std::string name = std::to_string(id);
                item(table, lines[id], name, "item picture");
                // The category's path names the group that holds the cell icon. For an item whose
                // category is unknown there is no group to look in; CheckItems has reported that
                // item already.
                if (const auto* category = categories.Find(static_cast<int>(row.BigEquipTypeID)))
                    thumb(table, lines[id], category->path, name, "cell icon");
                // Lip items need one more picture under their id, in a group of its own.
                if (row.BigEquipTypeID == BigEquipType::Lip) thumb(table, lines[id], "lipstick_tool", name, "lipstick");
            }
            const std::string categoryTable = std::string(menu) == "DressUp" ? "dressup" : "makeup";
            auto categoryLines = LinesOf(categories);
            for (auto& [id, row] : categories) {
                thumb(categoryTable, categoryLines[id], std::string(menu) + "MenuIcon", row.path, "category icon");
                thumb(categoryTable, categoryLines[id], std::string(menu) + "MenuIconBG", row.path,
                      "category background");
            }
        };
        wardrobe("alldressup", d.dic_DressUpData, d.dic_DressUpEquipTypeData, "DressUp");
        wardrobe("faceDressup", d.dic_MakeUpData, d.dic_MakeUpEquipTypeData, "MakeUp");

        auto profileLines = LinesOf(d.dic_HeadImgSelectData);
        for (auto& [id, row] : d.dic_HeadImgSelectData)
            thumb("profile", profileLines[id], "profile", std::to_string(id), "profile picture");
        auto commentLines = LinesOf(d.dic_DialogData);
        for (auto& [id, row] : d.dic_DialogData)
            for (int emoji : row.emoji) thumb("Comment", commentLines[id], "Emjoi", std::to_string(emoji), "emoji");
        auto roadLines = LinesOf(d.dic_TrophyRoad);
        for (auto& [id, row] : d.dic_TrophyRoad) {
            thumb("trophyRoadUnlock", roadLines[id], "Road", row.docName, "road picture");
            if (row.unlockPartType == ThroyRewardType::city)
                thumb("trophyRoadUnlock", roadLines[id], "Road", row.docName + "_Shadow", "city shadow");
        }
        auto countryLines = LinesOf(d.dic_ThemeData);
        for (auto& [id, row] : d.dic_ThemeData) item("country", countryLines[id], row.SceneID, "background");
        auto matchLines = LinesOf(themeMatch_);
        for (auto& [id, row] : themeMatch_)
            for (const std::string& scene : row.SceneID) item("theme_match", matchLines[id], scene, "background");
        auto pkLines = LinesOf(d.dic_PKBG);
        for (auto& [id, row] : d.dic_PKBG) item("pkbg", pkLines[id], std::to_string(id), "contest background");
        // The matching wheel and the theme banners show a theme by the picture named by its id; a
        // practice banner also by its group picture.
        for (auto& [id, row] : d.dic_ThemeData) {
            item("country", countryLines[id], std::to_string(id), "theme picture");
            if (std::find(row.use.begin(), row.use.end(), DressSceneType::Theme) == row.use.end())
                thumb("country", countryLines[id], "PractiseTextures", std::to_string(id), "practice banner");
        }
        // Pictures named by a number share one bundle namespace: two kinds of picture must not
        // claim the same number, or one of them shows the other's picture.
        std::map<std::string, std::string> numbered;
        auto claim = [&](const std::string& table, std::size_t line, const std::string& name, const std::string& what) {
            // emplace keeps the first claim, so the fault falls on the later row. With a theme 300
            // and an item 300, the theme claims the number first and the item is reported. Equal
            // descriptions do not clash, which lets two customers share a card picture.
            auto [at, fresh] = numbered.emplace(name, what);
            if (!fresh && at->second != what) Add(table, line, what + " \"" + name + "\" is also the " + at->second);
        };
        for (auto& [id, row] : d.dic_ThemeData)
            claim("country", countryLines[id], std::to_string(id), "picture of theme " + std::to_string(id));
        auto dressLines = LinesOf(d.dic_DressUpData);
        for (auto& [id, row] : d.dic_DressUpData)
            claim("alldressup", dressLines[id], std::to_string(id), "picture of item " + std::to_string(id));
        auto makeLines = LinesOf(d.dic_MakeUpData);
        for (auto& [id, row] : d.dic_MakeUpData)
            claim("faceDressup", makeLines[id], std::to_string(id), "picture of item " + std::to_string(id));
        for (auto& [id, row] : d.dic_PKBG) claim("pkbg", pkLines[id], std::to_string(id), "contest background");
        auto studioLines = LinesOf(d.dic_StudioData);
        for (auto& [id, row] : d.dic_StudioData)
            claim("studio_intro", studioLines[id], std::to_string(row.pic_name), "card picture of a customer");
        for (auto& [id, row] : d.dic_StudioData) {
            item("studio_intro", studioLines[id], row.background, "background");
            item("studio_intro", studioLines[id], row.body, "body");
            item("studio_intro", studioLines[id], row.face, "face");
            item("studio_intro", studioLines[id], std::to_string(row.pic_name), "card picture");
        }
        auto storyLines = LinesOf(d.dic_StoryData);
        for (auto& [id, row] : d.dic_StoryData) {
            // Chapter pictures are grouped by story: story_id 2 looks in the group Chapter2, whose
            // bundle is listed as chapter2.
            const std::string group = "Chapter" + std::to_string(row.story_id);
            item("story", storyLines[id], row.story_panel, "story cover");
            thumb("story", storyLines[id], group, row.chapter_panel, "chapter picture");
            thumb("story", storyLines[id], group, row.chapter_number, "chapter number");
        }
        auto plotLines = LinesOf(d.dic_PlotData);
        for (auto& [id, row] : d.dic_PlotData) {
            item("story_script", plotLines[id], std::to_string(row.ChooseImg), "choice picture");
            thumb("story_script", plotLines[id], "plotitem", std::to_string(row.ChooseImg), "choice icon");
        }
        auto toolLines = LinesOf(d.dic_FaceSpaData);
        for (auto& [id, row] : d.dic_FaceSpaData)
            thumb("makeup_tool", toolLines[id], "FaceSpa", row.Tool, "tool picture");

        // Templates: every image's "sprite" path.
        for (auto& entry : fs::recursive_directory_iterator(resources_)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Compares the first part of the relative path, so files in deeper folders under Table
            // are left out as well. The tables were checked row by row above.
            if (fs::relative(entry.path(), resources_).begin()->string() == "Table") continue;
            std::ifstream in(entry.path());
            std::size_t line = 0;
            // Searches the text line by line instead of parsing it, which gives the fault its line
            // number. A key and its value have to stand on the same line to be seen; several on
            // one line are found in turn.
            for (std::string text; std::getline(in, text);) {
                ++line;
                for (std::size_t at = text.find("\"sprite\""); at != std::string::npos;
                     at = text.find("\"sprite\"", at + 1)) {
                    // Goes from the colon to the opening quote, then to the closing one. When the
                    // colon or a quote is missing, find gives npos, a search from npos gives npos
                    // again, and the place is skipped.
                    auto open = text.find('"', text.find(':', at));
                    auto close = open == std::string::npos ? open : text.find('"', open + 1);
                    if (close == std::string::npos) continue;
                    const std::string path = text.substr(open + 1, close - open - 1);
                    // With an error code exists returns false instead of throwing for a path the
                    // system cannot look up, so an odd sprite text becomes a fault and does not
                    // end the run.
                    std::error_code ec;
                    const bool shipped =
                        fs::exists(resources_ / (path + ".png"), ec) || fs::exists(resources_ / (path + ".jpg"), ec);
                    if (!path.empty() && !shipped && !loose.count(path))
                        faults_.push_back({entry.path().string(), line, "picture \"" + path + "\" is not drawn"});
                }
            }
        }
    }

    fs::path resources_;
    fs::path textIds_;
    fs::path art_;
    std::vector<Fault> faults_;
    std::vector<TextUse> textUses_;
    // Counts the tables that loaded, text files of the languages included, so the number in the
    // last line grows with the languages.
    int tables_ = 0;
    Zel::TextTable<StoreTableData> store_;
    Zel::IntTable<Rank_RewardData> rankRewards_;
    Zel::IntTable<Theme_match> themeMatch_;
};

}  // namespace

int main(int argc, char** argv) {
    fs::path resources = "resources";
    fs::path textIds = "tools/text-ids.txt";
#ifdef VESTRO_ART_DIR
    // The macro, when the build defines it, sets the default; otherwise the folder is taken
    // relative to the working directory, like the two defaults above. --art overrides either.
    fs::path art = VESTRO_ART_DIR;
#else
    fs::path art = "build/art";
#endif
    // An unknown word, or an option with no value after it, ends in the usage text with exit code
    // 2, so a wrong call can be told from faults in the data, which give 1.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--resources" && i + 1 < argc)
            resources = argv[++i];
        else if (arg == "--text-ids" && i + 1 < argc)
            textIds = argv[++i];
        else if (arg == "--art" && i + 1 < argc)
            art = argv[++i];
        else {
            std::cerr << "usage: checkdata [--resources DIR] [--text-ids FILE] [--art DIR]\n";
            return 2;
        }
    }
    return Checker(resources, textIds, art).Run();
}
