/*
 * Pins down how the player's saved settings behave: the key each accessor uses, its default,
 * whether a read saves that default, and what a write stores or announces. Each test starts with a
 * new preference store and reset common data, calls the static accessors, then looks at the raw
 * store beside them. Going around the accessors matters, because some getters write their default
 * and would change the very state being checked. Dates are compared by shape or replaced with
 * fixed texts, so no test depends on the current time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/AudioSetting.h"
#include "framework/CommonData.h"
#include "framework/EventCenter.h"
#include "framework/MordaData.h"
#include "game/PlayerPrefsData.h"
#include "records/GameEventType.h"

using P = PlayerPrefsData;
using Zel::EventCenter;

namespace {

// Decides how a row is checked. Bool and Int live in the store as integers, the others as text;
// Bool, Text and Date also save their default on the first read.
enum class Kind { Bool, Int, Text, IntList, Date };

std::string Join(const std::vector<int>& list) {
    std::string text;
    // Produces the same form as the stored lists: {7, 7} becomes "7,7" and an empty list becomes
    // "". No number prints as empty text, so an empty result reliably marks the first item.
    for (int v : list) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

bool LooksLikeLocalIso(const std::string& text) {
    // Checks the shape only, so an impossible month would pass. The whole text must match, which
    // rules out a time zone suffix or fractions of a second.
    return std::regex_match(text, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})"));
}

class PlayerPrefsDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new store for each test, so nothing saved by an earlier test can look like a default.
        Zel::SingleTon<Zel::MordaData>::Instance().UseStore(std::make_unique<engine::Preferences>());
        Zel::SingleTon<Zel::CommonData>::Reset();  // no tables left over from an earlier test
        // This is where the fresh "3" of the CurrentHeadImg row comes from. It must follow the
        // reset, which would otherwise drop it.
        SetDefaultHeadImg("3");
    }
    // Resets the singletons so that the test's store and tables do not carry over into whatever
    // runs next.
    void TearDown() override {
        Zel::SingleTon<Zel::CommonData>::Reset();
        Zel::SingleTon<Zel::MordaData>::Reset();
    }
    // Static, so that the captureless lambdas in the damage cases can call it.
    static void SetDefaultHeadImg(const std::string& value) {
        auto& global = Zel::SingleTon<Zel::CommonData>::Instance().GlobalTable;
        // Emptied first so that a second call replaces the profile row instead of adding to it.
        global.Clear();
        Zel::GlobalJsonObject row;
        row.stringID = "profile";
        row.paraml = value;
        global.Add("profile", row);
    }
    engine::Preferences& store() { return Zel::SingleTon<Zel::MordaData>::Instance().Store(); }
};

// One row per key: how it reads on a fresh install, whether that read writes it, and what a
// write through its member leaves in the store.
TEST_F(PlayerPrefsDataTest, EveryKeyHasItsKindAndDefault) {
    struct Row {
        std::string key;
        Kind kind;
        std::string fresh;  // the fresh read, as text ("true", "0", "Peter", "")
        std::function<std::string()> read;
        std::function<void()> write;
        std::string stored;  // the store's value after the write (bools as "1" or "0")
    };
    // These helpers take a plain function pointer, and its type picks the getter where a setter
    // shares the name: b(P::Music) can only mean the overload without arguments that returns bool.
    auto b = [](bool (*get)()) { return [get] { return std::string(get() ? "true" : "false"); }; };
    auto i = [](int (*get)()) { return [get] { return std::to_string(get()); }; };
    auto l = [](std::vector<int> (*get)()) { return [get] { return Join(get()); }; };
    auto t = [](std::string (*get)()) { return [get] { return get(); }; };
    // Keys must match to the letter, since values already saved are found by them: note the double
    // underscore in Guide_Studio__Completed, and ChapterComplete1_9003 without one before the
    // chapter. The stored column is not always the argument: StudioButtonClicked(false) leaves "1"
    // and IsFirstPlayInsert(true) leaves "0". GuideStepFlag5, RedMenuItemHair and the chapter keys
    // are built from the accessor's arguments.
    const std::vector<Row> rows = {
        {"MUSIC", Kind::Bool, "true", b(P::Music), [] { P::Music(false); }, "0"},
        {"SOUND", Kind::Bool, "true", b(P::Sound), [] { P::Sound(false); }, "0"},
        {"HeadImgUnLock", Kind::IntList, "", l(P::GetHeadImgItem), [] { P::SetHeadImgItem(3); }, "3"},
        {"CurrentHeadImg", Kind::Int, "3", i(P::CurrentHeadImg), [] { P::CurrentHeadImg(5); }, "5"},
        {"TrophyCount", Kind::Int, "0", i(P::TrophyCount), [] { P::TrophyCount(17); }, "17"},
        {"DressItemUnlock", Kind::IntList, "", l(P::GetDressItemUnlock), [] { P::SetDressItemUnLock(7); }, "7"},
        {"MakeItemUnlock", Kind::IntList, "", l(P::GetMakeItemUnlock), [] { P::SetMakeItemUnLock(8); }, "8"},
        {"DressNeedTrophyItemUnLock", Kind::IntList, "", l(P::GetDressNeedTrophyItemUnLock),
         [] { P::SetDressNeedTrophyItemUnLock(9); }, "9"},
        {"MakeNeddTrophyItemUnLock", Kind::IntList, "", l(P::GetMakeNeddTrophyItemUnLock),
         [] { P::SetMakeNeddTrophyItemUnLock(10); }, "10"},
        {"PlayCount", Kind::Int, "1", i(P::PlayCount), [] { P::PlayCount(4); }, "4"},
        {"RewardID", Kind::Int, "1", i(P::GetRewardID), [] { P::GetRewardID(6); }, "6"},
        {"HavedRate", Kind::Bool, "false", b(P::HavedRate), [] { P::HavedRate(true); }, "1"},
        {"IsGuide", Kind::Bool, "true", b(P::IsGuide), [] { P::IsGuide(false); }, "0"},
        {"IsGuideComplete", Kind::Bool, "false", b(P::IsGuideComplete), [] { P::IsGuideComplete(true); }, "1"},
        {"GuideStepFlag5", Kind::Bool, "false", [] { return std::string(P::GuideStepFlag(5) ? "true" : "false"); },
         [] { P::SetGuideStepFlag(5); }, "1"},
        {"IsFirstPlayInsert", Kind::Bool, "true", b(P::IsFirstPlayInsert), [] { P::IsFirstPlayInsert(true); }, "0"},
        {"RedMenuItemHair", Kind::Bool, "false",
         [] { return std::string(P::GetRedMenuItem("Hair") ? "true" : "false"); },
         [] { P::SetRedMenuItem("Hair", true); }, "1"},
        {"RedMenuItemClickHair", Kind::Bool, "false",
         [] { return std::string(P::GetRedMenuItemClick("Hair") ? "true" : "false"); },
         [] { P::SetRedMenuItemClick("Hair", true); }, "1"},
        {"AFFirstChannel", Kind::Bool, "true", b(P::AFFirstChannel), [] { P::AFFirstChannel(false); }, "0"},
        {"IsAFOrganic", Kind::Bool, "true", b(P::IsAFOrganic), [] { P::IsAFOrganic(false); }, "0"},
        {"StudioButtonClicked", Kind::Bool, "false", b(P::StudioButtonClicked), [] { P::StudioButtonClicked(false); },
         "1"},
        {"Guide_Studio__Completed", Kind::Bool, "false", b(P::Guide_Studio_Completed),
         [] { P::Guide_Studio_Completed(false); }, "1"},
        {"StoryButtonClicked", Kind::Bool, "false", b(P::StoryButtonClicked), [] { P::StoryButtonClicked(false); },
         "1"},
        {"Guide_Story_Completed", Kind::Bool, "false", b(P::Guide_Story_Completed),
         [] { P::Guide_Story_Completed(false); }, "1"},
        {"StoryChapterUnLock_1_9003", Kind::Bool, "false",
         [] { return std::string(P::ChapterUnLockState(1, 9003) ? "true" : "false"); },
         [] { P::SetChapterUnlock(1, 9003); }, "1"},
        {"ChapterComplete1_9003", Kind::Bool, "false",
         [] { return std::string(P::GetChapterComplete(1, 9003) ? "true" : "false"); },
         [] { P::SetChapterComplete(1, 9003); }, "1"},
        {"PlotDressUnLockItem", Kind::IntList, "", l(P::GetPlotDressUnLockItem), [] { P::SetPlorDressUnLockItem(11); },
         "11"},
        {"Chapter1DressOnClothID", Kind::Int, "90011", i(P::Chapter1DressOnClothID),
         [] { P::Chapter1DressOnClothID(90012); }, "90012"},
        {"Chapter2DressOnClothID", Kind::Int, "90011", i(P::Chapter2DressOnClothID),
         [] { P::Chapter2DressOnClothID(90013); }, "90013"},
        {"Chapter3DressOnClothID", Kind::Int, "90011", i(P::Chapter3DressOnClothID),
         [] { P::Chapter3DressOnClothID(90014); }, "90014"},
        {"Chapter3Name", Kind::Text, "Peter", t(P::Chapter3Name), [] { P::Chapter3Name("John"); }, "John"},
        {"Chapter3Img", Kind::Text, "Peter_normal", t(P::Chapter3Img), [] { P::Chapter3Img("John_normal"); },
         "John_normal"},
        {"Chapter4DressOnClothID", Kind::Int, "90011", i(P::Chapter4DressOnClothID),
         [] { P::Chapter4DressOnClothID(90015); }, "90015"},
        {"IsCompleteAllLevel_MainLine", Kind::Bool, "false", b(P::IsCompleteAllLevel_MainLine),
         [] { P::IsCompleteAllLevel_MainLine(false); }, "1"},
        {"UnLockAllGameModel", Kind::Bool, "false", b(P::IsUnLockAllGameModel), [] { P::IsUnLockAllGameModel(false); },
         "1"},
        {"UnLockAllGameModelUseTime", Kind::Date, "", t(P::UnLockAllGameModelUseTime),
         [] { P::UnLockAllGameModelUseTime("2026-04-30T18:05:09"); }, "2026-04-30T18:05:09"},
        {"DeletedTrophy", Kind::Bool, "false", b(P::DeletedTrophy), [] { P::DeletedTrophy(false); }, "1"},
        {"PlayerOpenGameCount", Kind::Int, "1", i(P::PlayerOpenGameCount), [] { P::PlayerOpenGameCount(3); }, "3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // Each row starts as a fresh install. Without this the count of one key at the end of the
        // loop would include earlier rows.
        store().DeleteAll();
        // Read before looking at the store, because the read itself may create the key.
        const std::string fresh = row.read();
        if (row.kind == Kind::Date) {
            // The default is the current time, so only its form can be compared.
            EXPECT_TRUE(LooksLikeLocalIso(fresh)) << fresh;
        } else {
            EXPECT_EQ(fresh, row.fresh);
        }
        // Int and IntList getters return their default without saving it, so a default changed
        // later still reaches players who never set a value.
        const bool writtenOnRead = row.kind == Kind::Bool || row.kind == Kind::Text || row.kind == Kind::Date;
        EXPECT_EQ(store().HasKey(row.key), writtenOnRead);
        if (row.kind == Kind::Bool) {
            // The fallback of -1 tells a missing key from a stored 0.
            EXPECT_EQ(store().GetInt(row.key, -1), row.fresh == "true" ? 1 : 0);
        }

        row.write();
        if (row.kind == Kind::Bool || row.kind == Kind::Int) {
            EXPECT_EQ(std::to_string(store().GetInt(row.key, -1)), row.stored);
        } else {
            EXPECT_EQ(store().GetString(row.key, "<missing>"), row.stored);
        }
        EXPECT_EQ(store().Count(), 1u) << "only its own key is touched";
    }
}

TEST_F(PlayerPrefsDataTest, TheProfileDefaultIsLookedUpAtEveryRead) {
    // Changes the default after SetUp chose 3. The read returns 8 and saves nothing, so the value
    // follows the table until the player picks a picture.
    SetDefaultHeadImg("8");
    EXPECT_EQ(P::CurrentHeadImg(), 8);
    EXPECT_FALSE(store().HasKey("CurrentHeadImg"));
    Zel::SingleTon<Zel::CommonData>::Instance().GlobalTable.Clear();
    // With the global row cleared and the picture table empty since SetUp, no source is left and
    // the read throws instead of inventing an id.
    EXPECT_ANY_THROW(P::CurrentHeadImg()) << "no global value and no profile table";
}

// A missing or broken global value must not hide a saved picture, nor leave a fresh player
// without one while the profile table has pictures.
TEST_F(PlayerPrefsDataTest, AnUnusableGlobalProfileFallsBackToTheSavedIdThenTheTablesFirstRow) {
    auto& heads = Zel::SingleTon<Zel::CommonData>::Instance().dic_HeadImgSelectData;
    // Added in the order 6, 2 on purpose: the expected fallback of 6 shows that the first row
    // counts, not the lowest id.
    heads.Add(6, {});
    heads.Add(2, {});
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    // One absent value and two that cannot be read as a number; all three must end in the same
    // fallback.
    const Case cases[] = {
        {"missing", [] { Zel::SingleTon<Zel::CommonData>::Instance().GlobalTable.Clear(); }},
        {"not an int", [] { SetDefaultHeadImg("x"); }},
        {"empty", [] { SetDefaultHeadImg(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        // Removes the 11 saved by the previous case, so that this one starts without a saved
        // picture.
        store().DeleteKey("CurrentHeadImg");
        engine::Log::Clear();
        EXPECT_EQ(P::CurrentHeadImg(), 6);
        EXPECT_TRUE(engine::Log::Contains("the first picture of Table/profile (6)", engine::LogLevel::Warning));
        P::CurrentHeadImg(11);
        engine::Log::Clear();
        // A saved id wins over the tables even though 11 is not among the rows 6 and 2, and no
        // warning is logged because no fallback was needed.
        EXPECT_EQ(P::CurrentHeadImg(), 11);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0u);
    }
}

TEST_F(PlayerPrefsDataTest, TrophyCountIsClampedAndEachSetBroadcastsOnce) {
    int broadcasts = 0;
    auto token = EventCenter::AddListener(GameEventType::Trophy, [&] { ++broadcasts; });
    // The kept range is 0 to 432 inclusive: 500 becomes 432, -3 becomes 0, and both limits and 251
    // pass unchanged. Only the first element names std::pair; it fixes the type for the plain
    // braces after it.
    for (auto [given, kept] : {std::pair{500, 432}, {-3, 0}, {432, 432}, {0, 0}, {251, 251}}) {
        SCOPED_TRACE(given);
        broadcasts = 0;
        P::TrophyCount(given);
        EXPECT_EQ(store().GetInt("TrophyCount", -1), kept);
        EXPECT_EQ(P::TrophyCount(), kept);
        // One broadcast per set, also when the value had to be clamped.
        EXPECT_EQ(broadcasts, 1);
    }
    token.Disconnect();
}

TEST_F(PlayerPrefsDataTest, SettersThatAnnounceBroadcastAfterStoring) {
    std::vector<std::string> heard;
    auto music = EventCenter::AddListener(Zel::AudioSetting::MusicSetting, [&](bool on) {
        // The listener reads the store while the broadcast is running. If the setter announced
        // first, the entry would end in "stored -1" instead of "stored 0".
        heard.push_back(std::string("music ") + (on ? "on" : "off") + " stored " +
                        std::to_string(store().GetInt("MUSIC", -1)));
    });
    auto sound = EventCenter::AddListener(Zel::AudioSetting::SoundSetting, [&](bool on) {
        heard.push_back(std::string("sound ") + (on ? "on" : "off"));
    });
    // This event carries no value, so its listeners have to read the new picture from the store,
    // which must therefore be written already.
    auto head = EventCenter::AddListener(GameEventType::SetCurrentHeadImg, [&] {
        heard.push_back("head " + std::to_string(store().GetInt("CurrentHeadImg", -1)));
    });
    auto play = EventCenter::AddListener(GameEventType::PlayCount, [&] { heard.push_back("play"); });

    P::Music(false);
    P::Sound(true);
    P::CurrentHeadImg(4);
    P::PlayCount(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"music off stored 0", "sound on", "head 4", "play"}));

    // The listeners hold a reference to the local list, so they are disconnected before it goes
    // out of scope.
    music.Disconnect();
    sound.Disconnect();
    head.Disconnect();
    play.Disconnect();
}

TEST_F(PlayerPrefsDataTest, ListsAppendDuplicatesExceptProfilePictures) {
    P::SetDressItemUnLock(7);
    P::SetDressItemUnLock(7);
    // The setter appends without looking for the value, so unlocking 7 twice stores it twice and
    // the getter returns both.
    EXPECT_EQ(store().GetString("DressItemUnlock"), "7,7");
    EXPECT_EQ(P::GetDressItemUnlock(), (std::vector<int>{7, 7}));

    P::SetHeadImgItem(3);
    P::SetHeadImgItem(3);
    P::SetHeadImgItem(5);
    // For pictures the second 3 is dropped, while 5 is appended after it in order.
    EXPECT_EQ(store().GetString("HeadImgUnLock"), "3,5");
}

TEST_F(PlayerPrefsDataTest, FirstStartIsRecordedOncePerInstall) {
    P::FirstStartGameTime();
    const std::string first = store().GetString("FirstStartGameTime", "");
    EXPECT_TRUE(LooksLikeLocalIso(first)) << first;
    // The flag reads "is this the first start", so 0 means that the first start has been recorded.
    EXPECT_EQ(store().GetInt("IsFirstStartGameTime", -1), 0);

    // Stored times have whole seconds, so a rewrite within the same second would go unnoticed. A
    // planted old date makes any rewrite visible.
    store().SetString("FirstStartGameTime", "2020-01-01T00:00:00");
    P::FirstStartGameTime();
    EXPECT_EQ(store().GetString("FirstStartGameTime", ""), "2020-01-01T00:00:00");
}

TEST_F(PlayerPrefsDataTest, CompletionTimeIsKeptFromTheFirstCompletionOnly) {
    P::SetCompleteAllLevelTime();
    EXPECT_TRUE(LooksLikeLocalIso(store().GetString("SetCompleteAllLevelTime", "")));
    store().SetString("SetCompleteAllLevelTime", "2026-05-05T10:00:00");
    // The main line is marked complete before the second call, and the planted date must survive
    // that call.
    P::IsCompleteAllLevel_MainLine(true);
    P::SetCompleteAllLevelTime();
    EXPECT_EQ(store().GetString("SetCompleteAllLevelTime", ""), "2026-05-05T10:00:00");
}

TEST_F(PlayerPrefsDataTest, DaysToCompleteAreWholeDaysTruncated) {
    struct Case {
        const char* first;
        const char* completed;
        int days;
    };
    // From 30 April 18:00 to 10 May 17:59:59 is one second short of ten days, which gives 9. Minus
    // 36 hours is -1.5 days and gives -1, so the result is cut towards zero, not rounded down to
    // -2. A date that cannot be parsed, or does not exist such as 30 February, gives 1 whichever
    // of the two it is.
    for (const Case& c :
         {Case{"2026-04-30T18:00:00", "2026-05-10T17:59:59", 9}, Case{"2026-04-30T18:00:00", "2026-05-10T18:00:00", 10},
          Case{"2024-02-28T00:00:00", "2024-03-01T00:00:00", 2},  // leap day
          Case{"2026-05-02T12:00:00", "2026-05-01T00:00:00", -1}, Case{"2026-04-30T18:00:00", "30/04/2026 18:00", 1},
          Case{"2026-04-30T18:00:00", "2026-02-30T18:00:00", 1}, Case{"not a date", "2026-05-10T18:00:00", 1}}) {
        SCOPED_TRACE(c.completed);
        store().SetString("FirstStartGameTime", c.first);
        store().SetString("SetCompleteAllLevelTime", c.completed);
        EXPECT_EQ(P::GetCompleteAllLevelTime(), c.days);
    }
}

TEST_F(PlayerPrefsDataTest, MissingDatesAreWrittenAsNowByTheDayCount) {
    // A missing date is not treated like an unreadable one: both are filled in with the current
    // time, so the difference is 0 and not the fallback of 1.
    EXPECT_EQ(P::GetCompleteAllLevelTime(), 0);
    EXPECT_TRUE(LooksLikeLocalIso(store().GetString("SetCompleteAllLevelTime", "")));
    EXPECT_TRUE(LooksLikeLocalIso(store().GetString("FirstStartGameTime", "")));
}

TEST_F(PlayerPrefsDataTest, Trophy252IsRecordedOnce) {
    // Set straight in the store to place the count just below the threshold of 252 without the
    // setter's broadcast.
    store().SetInt("TrophyCount", 251);
    P::GetTrophy252();
    // Asks the store and not the getter, since reading UnLockAllGameModelUseTime through its
    // accessor would write the current time and create the key.
    EXPECT_FALSE(store().HasKey("UnLockAllGameModelUseTime"));
    EXPECT_FALSE(P::IsUnLockAllGameModel());

    store().SetInt("TrophyCount", 252);
    P::GetTrophy252();
    EXPECT_TRUE(P::IsUnLockAllGameModel());
    EXPECT_TRUE(LooksLikeLocalIso(store().GetString("UnLockAllGameModelUseTime", "")));

    // An old date is planted again, so that a second recording at the same count would show.
    store().SetString("UnLockAllGameModelUseTime", "2026-01-01T00:00:00");
    P::GetTrophy252();
    EXPECT_EQ(store().GetString("UnLockAllGameModelUseTime", ""), "2026-01-01T00:00:00");
}

TEST_F(PlayerPrefsDataTest, OnlyTheFirstInstallChannelIsKept) {
    // The first report clears both flags, which read true on a fresh install. With AFFirstChannel
    // now false, the later report of true leaves IsAFOrganic as it was.
    P::AFChannel(false);
    EXPECT_FALSE(P::IsAFOrganic());
    EXPECT_FALSE(P::AFFirstChannel());
    P::AFChannel(true);
    EXPECT_FALSE(P::IsAFOrganic());
}

}  // namespace
