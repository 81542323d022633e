// What a chosen item does to each category, checked against cells that record the operations
// the rules ask of them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DollTestSupport.h"
#include "dressup/DressUpMananger.h"
#include "dressup/LittleItem.h"
#include "framework/CommonData.h"

namespace {

// Points at the running test's own list. The cells are made by AddComponent and take no arguments,
// so they reach the list through this pointer. It must be set before a rule is called, because
// Note writes through it without a check.
std::vector<std::string>* g_calls = nullptr;

// Each override writes down the item's id and the operation, such as "1001 OnSelect", and does not
// call the base, so a cell's own effects stay out of the test. The list keeps the order of the
// calls, and the cases compare that order too.
struct RecordingCell : LittleItem {
    void Note(const std::string& op) { g_calls->push_back(std::to_string(gameItemBase->ID) + " " + op); }
    void OnSelect() override { Note("OnSelect"); }
    void OnDefaultSelect() override { Note("OnDefaultSelect"); }
    void OnDisSelect() override { Note("OnDisSelect"); }
    void WearOut() override { Note("WearOut"); }
    void WearOutFaceOrShadow() override { Note("WearOutFaceOrShadow"); }
    void DeleteID(bool selected) override { Note(selected ? "DeleteID(true)" : "DeleteID(false)"); }
};

// One call of OnClickItem: with isDefault it is the default look being put on, without it a
// player's tap.
struct Step {
    int id;
    bool isDefault = false;
};

// One row of the table below. The rows fill the fields by position, so a new field belongs at the
// end with a default value, as clearInstead has, or every row must change.
struct WearingCase {
    const char* name;
    std::vector<Step> setUp;  // run first, their calls not checked
    std::vector<Step> taps;
    std::vector<std::string> calls;  // "column" marks the tool column sliding out
    int wornAfter;                   // 0: the category is empty
    BigEquipType type;
    bool clearInstead = false;  // the last step empties the category directly
};

class WearingRules : public ::testing::TestWithParam<WearingCase> {};

// Registers a recording cell for each item the cases use, runs the set-up steps, forgets their
// calls, then runs the checked steps. Both the calls and the item left in ThumbItemDic must match
// the row.
TEST_P(WearingRules, CallsTheCellsAndRecordsTheWornItem) {
    const WearingCase& c = GetParam();
    dolltest::DollRun run;
    std::vector<std::string> calls;
    g_calls = &calls;
    auto& hub = Zel::CommonData::Instance();
    // Clothing and make-up sit in separate tables, so the id is looked for among the clothes
    // first: 1000 is found there, while 12000 falls through to the make-up.
    auto record = [&](int id) -> GameItemBase& {
        if (auto* d = hub.dic_DressUpData.Find(id)) return *d;
        return hub.dic_MakeUpData.at(id);
    };
    // One object carries all the recording cells, since the rules are given cells through
    // dic_LittleItem and not through the scene.
    engine::SceneObject* holder =
        engine::Instantiate(*engine::Resources::Load<engine::Template>("Test/Item"), run.Canvas());
    // Every case gets all nine cells, whichever categories it uses, so a call that strays to
    // another category's cell also lands in the list and fails the comparison. An id used in a new
    // row has to be added here.
    for (int id : {1000, 1001, 11000, 11001, 12000, 12001, 12002, 14000, 14001}) {
        auto& cell = holder->AddComponent<RecordingCell>();
        cell.gameItemBase = &record(id);
        run.game().dic_LittleItem[id] = &cell;
    }
    // The column's event goes into the same list as the cells' calls, so a row can also check when
    // it comes between them. The token must be kept for as long as the listener is wanted.
    auto token = Zel::EventCenter::AddListener(GameEventType::MakeUpContentAni,
                                               [&](bool show) { calls.push_back(show ? "column in" : "column"); });
    auto& rules = DressUpMananger::Instance();
    for (const Step& s : c.setUp) rules.OnClickItem(record(s.id), s.isDefault);
    // Only what follows is compared; the worn items left by the set-up remain.
    calls.clear();
    // Runs before the taps, so a row that sets clearInstead and also has taps would empty the
    // category first. The one row that uses it has no taps.
    if (c.clearInstead) rules.ClearByType(c.type);
    for (const Step& s : c.taps) rules.OnClickItem(record(s.id), s.isDefault);
    // The listener holds a reference to the local list, so it is cut off before that list goes out
    // of scope.
    token.Disconnect();
    g_calls = nullptr;

    EXPECT_EQ(calls, c.calls);
    auto& worn = run.game().ThumbItemDic;
    // An empty category must have no entry at all; an entry holding null would fail. In the other
    // branch -1 stands for a missing entry, so the failure prints a readable value.
    if (c.wornAfter == 0)
        EXPECT_FALSE(worn.contains(c.type));
    else
        EXPECT_EQ(worn.contains(c.type) ? worn.at(c.type)->ID : -1, c.wornAfter);
}

// The same tap on a none item differs by category. With 1001 worn, tapping 1000 leaves Dress empty
// (0). With 12002 worn, tapping 12000 leaves Lip wearing 12000, reached through WearOut and not
// OnSelect. Hair also ends on its first item, 11000, but through OnSelect and without moving the
// tool column. Each name becomes part of a test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, WearingRules,
    ::testing::Values(WearingCase{"DefaultLookOfAnOptionalCategoryLeavesItEmpty",
                                  {},
                                  {{1000, true}},
                                  {"1000 DeleteID(true)"},
                                  0,
                                  BigEquipType::Dress},
                      WearingCase{"DefaultLookOfAWornCategoryWearsItsNoneItem",
                                  {},
                                  {{12000, true}},
                                  {"12000 DeleteID(false)", "12000 OnDefaultSelect"},
                                  12000,
                                  BigEquipType::Lip},
                      WearingCase{"TheSameItemTappedTwiceChangesNothingTheSecondTime",
                                  {{1000, true}, {1001}},
                                  {{1001}},
                                  {},
                                  1001,
                                  BigEquipType::Dress},
                      WearingCase{"NoneOfAnOptionalCategoryTakesTheWornItemOff",
                                  {{1000, true}, {1001}},
                                  {{1000}},
                                  {"1000 DeleteID(true)", "1001 OnDisSelect"},
                                  0,
                                  BigEquipType::Dress},
                      WearingCase{"NoneOnAnEmptyOptionalCategoryOnlyMarksItsCell",
                                  {{1000, true}},
                                  {{1000}},
                                  {"1000 DeleteID(true)"},
                                  0,
                                  BigEquipType::Dress},
                      WearingCase{"TwoLipsticksStackOnTheDefaultOne",
                                  {{12000, true}},
                                  {{12001}, {12002}},
                                  {"12000 OnDisSelect", "12001 OnSelect", "12001 OnDisSelect", "12002 OnSelect"},
                                  12002,
                                  BigEquipType::Lip},
                      WearingCase{"NoneOfAPaintedWornCategoryWipesAndWearsItAgain",
                                  {{12000, true}, {12001}, {12002}},
                                  {{12000}},
                                  {"column", "12002 OnDisSelect", "12000 WearOut"},
                                  12000,
                                  BigEquipType::Lip},
                      WearingCase{"EmptyingFaceWipesItsMasksAndHidesTheToolColumn",
                                  {{14000, true}, {14001}},
                                  {{14000}},
                                  {"14000 DeleteID(true)", "column", "14001 WearOutFaceOrShadow", "14001 OnDisSelect"},
                                  0,
                                  BigEquipType::Face},
                      WearingCase{"EmptyingLipKeepsItsMasks",
                                  {{12000, true}, {12001}},
                                  {},
                                  {"12000 DeleteID(true)", "12001 OnDisSelect"},
                                  0,
                                  BigEquipType::Lip,
                                  true},
                      WearingCase{"HairFollowsTheClothingRules",
                                  {{11000, true}, {11001}},
                                  {{11000}},
                                  {"11001 OnDisSelect", "11000 OnSelect"},
                                  11000,
                                  BigEquipType::Hair}),
    [](const auto& info) { return std::string(info.param.name); });

// A category the theme offers nothing of has no cells: its default look is skipped and named in
// the log, and the next category still dresses.
TEST(WearingRulesSkip, ACategoryWithoutCellsIsSkippedAndTheRestStillDresses) {
    dolltest::DollRun run;
    std::vector<std::string> calls;
    g_calls = &calls;
    auto& hub = Zel::CommonData::Instance();
    engine::SceneObject* holder =
        engine::Instantiate(*engine::Resources::Load<engine::Template>("Test/Item"), run.Canvas());
    auto& cell = holder->AddComponent<RecordingCell>();
    cell.gameItemBase = &hub.dic_MakeUpData.at(12000);
    // Only the lip item gets a cell; 1000 has none, which is what a category left out of the theme
    // looks like to the rules.
    run.game().dic_LittleItem[12000] = &cell;
    // Emptied so that the warning found at the end can only come from the calls below.
    engine::Log::Clear();
    EXPECT_NO_THROW(DressUpMananger::Instance().OnClickItem(hub.dic_DressUpData.at(1000), true));
    DressUpMananger::Instance().OnClickItem(hub.dic_MakeUpData.at(12000), true);
    g_calls = nullptr;
    // Nothing is recorded for 1000, and the lip item gets the same two calls as in the default
    // look case above.
    EXPECT_EQ(calls, (std::vector<std::string>{"12000 DeleteID(false)", "12000 OnDefaultSelect"}));
    EXPECT_TRUE(engine::Log::Contains("Dress", engine::LogLevel::Warning));
}

}  // namespace
