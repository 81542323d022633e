#pragma once
#include <string>
#include <vector>

#include "framework/LanguageRecords.h"
#include "framework/SingleTon.h"
#include "framework/TableRecords.h"
#include "records/ContestTables.h"
#include "records/DialogData.h"
#include "records/FaceSpaTables.h"
#include "records/NPCDress.h"
#include "records/PKBG.h"
#include "records/StoryTables.h"
#include "records/TrophyRoad.h"
#include "records/WardrobeRecords.h"
#include "services/jsonmap/OrderedDict.h"

namespace Zel {

template <class V>
using IntTable = jsonmap::OrderedDict<int, V>;
template <class V>
using TextTable = jsonmap::OrderedDict<std::string, V>;

// The table hub: every static table, read once at start-up and kept for the run, and the
// indexes grouped from them. Index lists point at the rows of their source tables.
class CommonData : public SingleTon<CommonData> {
public:
    IntTable<LanguageInfoJsonObject> LanguageTable;
    TextTable<GlobalJsonObject> GlobalTable;
    IntTable<LanguageJsonObject> LanguageData;
    IntTable<StudioData> dic_StudioData;
    IntTable<TrophyRoad> dic_TrophyRoad;
    IntTable<DressUpData> dic_DressUpData;
    jsonmap::OrderedDict<BigEquipType, std::vector<DressUpData*>> dic_DressData;
    IntTable<DressUpEquipTypeData> dic_DressUpEquipTypeData;
    IntTable<MakeUpData> dic_MakeUpData;
    jsonmap::OrderedDict<BigEquipType, std::vector<MakeUpData*>> dic_MakeData;
    IntTable<MakeUpEquipTypeData> dic_MakeUpEquipTypeData;
    IntTable<HeadImgSelectData> dic_HeadImgSelectData;
    IntTable<ThemeData> dic_ThemeData;
    IntTable<std::vector<ThemeData*>> dic_Country;
    IntTable<PlayerNameData> dic_PlayerNameData;
    IntTable<WinLoseCount> dic_WinLose;
    IntTable<NPCDress> dic_NPCDress;
    IntTable<std::vector<NPCDress*>> dic_ThemeNPCDress;
    IntTable<DialogData> dic_DialogData;
    IntTable<PKBG> dic_PKBG;
    TextTable<Reward> dic_Reward;
    IntTable<FaceSpaData> dic_FaceSpaData;
    IntTable<StoryData> dic_StoryData;
    IntTable<std::vector<StoryData*>> dic_Chapter_storyData;
    IntTable<PlotData> dic_PlotData;
    IntTable<std::vector<PlotData*>> dic_PlotDataList;

    // Run-time ad and analytics switches.
    bool analyzeCountry = true;
    bool canPlayInsert = true;
    float insertTimer = 0;
    float repetitiontime = 2;
    float adstime = 0;
    bool adsrequire = true;
    float inserttime = 0;
    bool insertrequire = true;

    // The first start-up listener: the tables, then the save files. A table that fails to load
    // throws a TableLoadError, which ends start-up there.
    void Init();
    void LoadTables();
    void InitSaves();

    void IndexNPCDress();
    void IndexCountries();
    void IndexItems();
    void IndexChapters();
    void IndexPlots();

    // The "Table/global" value under `key` read as ReadWholeNumber reads it (the data checker
    // refuses what fails); a missing key is std::out_of_range, a bad value std::invalid_argument.
    int GlobalInt(const std::string& key) const;
    // The same for a '#'-joined list of whole numbers, as ReadIdList reads it.
    std::vector<int> GlobalIds(const std::string& key) const;

    // The row of a wardrobe category: make-up when the make-up table has it, else the dress table.
    // Null when neither has it.
    const GameBigTypeDataBase* CategoryRow(BigEquipType type) const;

    // A check of the loaded tables that a reader relies on; it throws a TableLoadError naming the
    // fault. The folders that own the readers register theirs, so the hub need not know them; they
    // run in the order given, after the indexes. A check given twice runs once.
    using LoadCheck = void (*)(const CommonData&);
    static void AddLoadCheck(LoadCheck check);

private:
    static std::vector<LoadCheck>& LoadChecks();
};

}  // namespace Zel
