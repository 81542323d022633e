/*
 * Checks the typed reads and writes of MordaData against the raw Preferences underneath, so that
 * the stored form is pinned down as well as the value returned. The fixture hands the singleton a
 * fresh store before each test and resets it afterwards, which keeps keys from leaking between
 * tests. The last test works without the fixture, because it is about which store is picked when
 * none has been handed over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/MordaData.h"

using Zel::BigInteger;
using Zel::MordaData;
using Zel::SingleTon;

namespace {

class MordaDataTest : public ::testing::Test {
protected:
    void SetUp() override { SingleTon<MordaData>::Instance().UseStore(std::make_unique<engine::Preferences>()); }
    void TearDown() override { SingleTon<MordaData>::Reset(); }
    // Bound when the fixture is constructed, before SetUp, and not to be used once TearDown has
    // reset the singleton.
    MordaData& prefs = SingleTon<MordaData>::Instance();
    engine::Preferences& store() { return prefs.Store(); }
};

TEST_F(MordaDataTest, MissingBoolAndTextAreWrittenOnFirstReadNumbersAreNot) {
    struct Case {
        const char* name;
        std::function<void(MordaData&)> read;
        bool writes;
    };
    const Case cases[] = {
        {"bool", [](MordaData& m) { EXPECT_TRUE(m.GetBool("k", true)); }, true},
        {"text", [](MordaData& m) { EXPECT_EQ(m.GetString("k", "Peter"), "Peter"); }, true},
        {"int", [](MordaData& m) { EXPECT_EQ(m.GetInt("k", 90011), 90011); }, false},
        {"float", [](MordaData& m) { EXPECT_FLOAT_EQ(m.GetFloat("k", 2.5f), 2.5f); }, false},
        {"big integer", [](MordaData& m) { EXPECT_EQ(m.GetBigInt("k", "12").ToString(), "12"); }, false},
        {"int list", [](MordaData& m) { EXPECT_TRUE(m.GetIntList("k").empty()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bool and text cases write "k", so without this the next case would find a key
        // instead of a missing one.
        store().DeleteAll();
        c.read(prefs);
        EXPECT_EQ(prefs.HasKey("k"), c.writes);
    }
}

TEST_F(MordaDataTest, BoolsAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
    prefs.GetBool("fresh", true);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(store().GetInt("fresh", -1), 1);
    prefs.GetBool("off", false);
    EXPECT_EQ(store().GetInt("off", -1), 0);
    prefs.SetBool("set", true);
    EXPECT_EQ(store().GetInt("set", -1), 1);

    store().SetInt("two", 2);
    EXPECT_FALSE(prefs.GetBool("two", true));
    EXPECT_EQ(store().GetInt("two", -1), 2);  // an existing key is never overwritten by the default
}

TEST_F(MordaDataTest, ExistingTextWinsOverTheDefault) {
    prefs.SetString("name", "John");
    EXPECT_EQ(prefs.GetString("name", "Peter"), "John");
}

// SetIntList adds one number to the end of the list; it does not replace the list. The first
// number is stored without a comma.
TEST_F(MordaDataTest, IntListAppendsCommaJoinedText) {
    prefs.SetIntList("list", 5);
    EXPECT_EQ(store().GetString("list"), "5");
    prefs.SetIntList("list", 9);
    prefs.SetIntList("list", -12);
    EXPECT_EQ(store().GetString("list"), "5,9,-12");
    EXPECT_EQ(prefs.GetIntList("list"), (std::vector<int>{5, 9, -12}));
}

// One bad entry discards the whole list: after "3,x" even the 3 is gone, and appending 8 leaves
// just 8. Spaces and trailing commas count as damage, and so does 99999999999, which does not fit
// a 32-bit int.
TEST_F(MordaDataTest, DamagedIntListReadsAsEmptyNamesItsKeyAndStartsAfreshOnTheNextAppend) {
    for (const char* text : {"", "3,,4", "3,x", "7,", "1 ,2", "99999999999"}) {
        SCOPED_TRACE(text);
        // Cleared each time so that a message logged for an earlier text cannot satisfy the check.
        engine::Log::Clear();
        store().SetString("list", text);
        EXPECT_TRUE(prefs.GetIntList("list").empty());
        EXPECT_TRUE(
            engine::Log::Contains("int list \"list\" holds \"" + std::string(text) + "\"", engine::LogLevel::Error));
        prefs.SetIntList("list", 8);
        EXPECT_EQ(prefs.GetIntList("list"), std::vector<int>{8});
    }
}

TEST_F(MordaDataTest, BigIntegersKeepEveryDigit) {
    // Thirty digits, too many for a 64-bit integer, so the value has to be kept as text.
    const std::string huge = "-123456789012345678901234567890";
    prefs.SetBigInt("big", BigInteger::Parse(huge));
    EXPECT_EQ(store().GetString("big"), huge);
    EXPECT_EQ(prefs.GetBigInt("big", "0").ToString(), huge);
    EXPECT_EQ(prefs.GetBigInt("missing", "007").ToString(), "7");
    EXPECT_LT(BigInteger::Parse(huge), BigInteger(0));
    EXPECT_EQ(BigInteger(-42).ToString(), "-42");

    // Unlike a damaged int list, a damaged big integer throws, and the default is not used in its
    // place.
    store().SetString("big", "12a");
    EXPECT_THROW(prefs.GetBigInt("big", "0"), std::invalid_argument);
}

TEST_F(MordaDataTest, DeleteRemovesTheKey) {
    prefs.SetInt("n", 3);
    prefs.Delete("n");
    EXPECT_FALSE(prefs.HasKey("n"));
    EXPECT_EQ(prefs.GetInt("n", 4), 4);
}

TEST(MordaDataStore, UsesTheRunningAppsStoreUnlessOneIsHandedOver) {
    // Drops any store handed over earlier, so that the running app's store is the one found.
    SingleTon<MordaData>::Reset();
    {
        engine::App app;
        SingleTon<MordaData>::Instance().SetInt("n", 4);
        EXPECT_EQ(app.Service<engine::Preferences>().GetInt("n", 0), 4);

        SingleTon<MordaData>::Instance().UseStore(std::make_unique<engine::Preferences>());
        SingleTon<MordaData>::Instance().SetInt("n", 9);
        EXPECT_EQ(app.Service<engine::Preferences>().GetInt("n", 0), 4);
        // Passing null gives up the private store with its 9 and goes back to the app's, where 4
        // is still kept.
        SingleTon<MordaData>::Instance().UseStore(nullptr);
        EXPECT_EQ(SingleTon<MordaData>::Instance().GetInt("n", 0), 4);
    }
    EXPECT_EQ(SingleTon<MordaData>::Instance().GetInt("n", 0), 0) << "no app: a store of its own";
    SingleTon<MordaData>::Reset();
}

}  // namespace
