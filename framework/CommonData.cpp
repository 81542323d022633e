/*
 * Fills the hub's tables, groups their rows into indexes and reads single values back for callers.
 * Init runs LoadTables and then the save manager; LoadTables loads, indexes and checks in that
 * order, as the later stages read what the earlier ones filled. The index lists hold plain
 * pointers to rows, so a source table must not be refilled or lose rows while its index is in use.
 */
#include "framework/CommonData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/LocalDataManager.h"
#include "framework/TableManager.h"
#include "framework/TableValues.h"

namespace Zel {

namespace {
// Appends each row to its group's list; groups appear in order of their first row.
template <class K, class Row, class Source, class KeyOf>
void Group(Source& source, jsonmap::OrderedDict<K, std::vector<Row*>>& index, KeyOf keyOf) {
    // Bound by reference, so &row is the address of the table's own row; a copy would leave a
    // dangling pointer in the list.
    for (auto& [id, row] : source) {
        K key = keyOf(row);
        // Rows keyed 5, 3, 5 give a list of two under 5 and then a list of one under 3.
        std::vector<Row*>* list = index.Find(key);
        if (!list) list = &index.Add(key, {});
        list->push_back(&row);
    }
}
}  // namespace

int CommonData::GlobalInt(const std::string& key) const {
    const std::string& text = GlobalTable.at(key).paraml;
    if (std::optional<int> value = ReadWholeNumber(text)) return *value;
    throw std::invalid_argument("global value \"" + key + "\" is not a whole number: " + text);
}

std::vector<int> CommonData::GlobalIds(const std::string& key) const {
    const std::string& text = GlobalTable.at(key).paraml;
    if (std::optional<std::vector<int>> ids = ReadIdList(text)) return std::move(*ids);
    throw std::invalid_argument("global value \"" + key + "\" is not whole numbers joined by '#': " + text);
}

const GameBigTypeDataBase* CommonData::CategoryRow(BigEquipType type) const {
    // Both tables are searched by the enum member's number. The returned row still belongs to its
    // table, so the pointer must not outlive the hub.
    const int key = static_cast<int>(type);
    if (const auto* make = dic_MakeUpEquipTypeData.Find(key)) return make;
    return dic_DressUpEquipTypeData.Find(key);
}

void CommonData::Init() {
    // A failed load or check throws out of here, so the save manager is started only once the
    // tables stand.
    LoadTables();
    InitSaves();
}

void CommonData::LoadTables() {
    TableManager& tables = TableManager::Instance();
    tables.LoadTable("Table/default_language", LanguageTable);
    tables.LoadTable("Table/profile", dic_HeadImgSelectData);
    tables.LoadTable("Table/global", GlobalTable);
    tables.LoadTable("Table/country", dic_ThemeData);
    tables.LoadTable("Table/name", dic_PlayerNameData);
    tables.LoadTable("Table/dressup", dic_DressUpEquipTypeData);
    tables.LoadTable("Table/makeup", dic_MakeUpEquipTypeData);
    tables.LoadTable("Table/alldressup", dic_DressUpData);
    tables.LoadTable("Table/faceDressup", dic_MakeUpData);
    tables.LoadTable("Table/win_lose_count", dic_WinLose);
    tables.LoadTable("Table/NPC_dress", dic_NPCDress);
    tables.LoadTable("Table/trophyRoadUnlock", dic_TrophyRoad);
    tables.LoadTable("Table/Comment", dic_DialogData);
    tables.LoadTable("Table/pkbg", dic_PKBG);
    tables.LoadTable("Table/reward", dic_Reward);
    tables.LoadTable("Table/studio_intro", dic_StudioData);
    tables.LoadTable("Table/makeup_tool", dic_FaceSpaData);
    tables.LoadTable("Table/story", dic_StoryData);
    tables.LoadTable("Table/story_script", dic_PlotData);
    IndexNPCDress();
    IndexCountries();
    IndexItems();
    IndexChapters();
    IndexPlots();
    for (LoadCheck check : LoadChecks()) check(*this);
}

// Kept for the process, as the component registry is: a forgotten hub is checked as the first was.
std::vector<CommonData::LoadCheck>& CommonData::LoadChecks() {
    // Built on the first call, so a check can be registered from another file's static
    // initialiser, whatever the order.
    static std::vector<LoadCheck> checks;
    return checks;
}

void CommonData::AddLoadCheck(LoadCheck check) {
    std::vector<LoadCheck>& checks = LoadChecks();
    // Checks are compared by function address. One added after LoadTables has run waits for the
    // next LoadTables.
    if (std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
}

void CommonData::InitSaves() { LocalDataManager::Instance().init(); }

void CommonData::IndexNPCDress() {
    Group(dic_NPCDress, dic_ThemeNPCDress, [](const NPCDress& row) { return row.Scene; });
}

void CommonData::IndexCountries() {
    for (auto& [id, row] : dic_ThemeData) {
        // A row whose uses include Theme is left out. If all rows of city 4 are such, dic_Country
        // gets no key 4 at all, not an empty list.
        if (std::find(row.use.begin(), row.use.end(), DressSceneType::Theme) != row.use.end()) continue;
        std::vector<ThemeData*>* list = dic_Country.Find(row.cityID);
        if (!list) list = &dic_Country.Add(row.cityID, {});
        list->push_back(&row);
    }
}

void CommonData::IndexItems() {
    Group(dic_DressUpData, dic_DressData, [](const DressUpData& row) { return row.BigEquipTypeID; });
    Group(dic_MakeUpData, dic_MakeData, [](const MakeUpData& row) { return row.BigEquipTypeID; });
}

void CommonData::IndexChapters() {
    Group(dic_StoryData, dic_Chapter_storyData, [](const StoryData& row) { return row.story_id; });
}

void CommonData::IndexPlots() {
    Group(dic_PlotData, dic_PlotDataList, [](const PlotData& row) { return row.FlagNumber; });
}

}  // namespace Zel
