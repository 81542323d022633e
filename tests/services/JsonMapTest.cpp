/*
 * Checks the mapping between JSON objects and plain structs, and a dictionary that remembers
 * insertion order. A struct lists its members in JsonFields, and that list drives FromLine for
 * text, FromJson for parsed values and ToJson for the way back. Bad input raises MapError. Row and
 * its defaults are the shared sample for the mapping tests, while the OrderedDict tests stand
 * apart from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/jsonmap/JsonMap.h"
#include "services/jsonmap/OrderedDict.h"

namespace {

// Travels as its number, so 7 in JSON gives Blue, while the text "Blue" is refused.
enum class Colour { Red = 1, Green = 2, Blue = 7 };

struct Base {
    int ID = 0;
    std::string stringID;
    static constexpr auto JsonFields() {
        // Each entry ties a JSON key to a member pointer. The text is the key looked for in the
        // JSON, so renaming the C++ member alone does not change the format.
        return jsonmap::Fields(jsonmap::Field{"ID", &Base::ID}, jsonmap::Field{"stringID", &Base::stringID});
    }
};

// Most defaults differ from zero or empty, so a test can tell a member that was left alone from
// one that was reset.
struct Row : Base {
    int count = 5;
    float weight = 1.5f;
    bool on = true;
    std::string label = "none";
    Colour colour = Colour::Green;
    std::vector<int> ids{9};
    std::vector<Colour> colours;
    std::vector<std::string> names;
    static constexpr auto JsonFields() {
        // The base's list is put in front of the row's own. Without it, ID and stringID would
        // count as unknown members and be skipped silently.
        return jsonmap::Fields(Base::JsonFields(), jsonmap::Field{"count", &Row::count},
                               jsonmap::Field{"weight", &Row::weight}, jsonmap::Field{"on", &Row::on},
                               jsonmap::Field{"label", &Row::label}, jsonmap::Field{"colour", &Row::colour},
                               jsonmap::Field{"ids", &Row::ids}, jsonmap::Field{"colours", &Row::colours},
                               jsonmap::Field{"names", &Row::names});
    }
};

// Gives the MapError text, or an empty string when the line maps without error. Any other
// exception type passes through and fails the calling test.
std::string ErrorOf(const std::string& line) {
    try {
        jsonmap::FromLine<Row>(line);
    } catch (const jsonmap::MapError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonMap, LineFillsBaseAndOwnFieldsInAnyOrder) {
    // The two raw strings join into one line. The weight is written as the whole number 2, which a
    // float member accepts, though an int member refuses 1.5.
    Row r = jsonmap::FromLine<Row>(
        R"({"names":["a","b"],"ID":12,"stringID":"k","count":-3,"weight":2,"on":false,"label":"x",)"
        R"("colour":7,"ids":[1,2,3],"colours":[1,7]})");
    EXPECT_EQ(r.ID, 12);
    EXPECT_EQ(r.stringID, "k");
    EXPECT_EQ(r.count, -3);
    EXPECT_FLOAT_EQ(r.weight, 2.0f);
    EXPECT_FALSE(r.on);
    EXPECT_EQ(r.label, "x");
    EXPECT_EQ(r.colour, Colour::Blue);
    // The given list replaces the default {9}; it is not appended to it.
    EXPECT_EQ(r.ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.colours, (std::vector<Colour>{Colour::Red, Colour::Blue}));
    EXPECT_EQ(r.names, (std::vector<std::string>{"a", "b"}));
}

TEST(JsonMap, MissingMembersKeepDefaultsAndUnknownMembersAreIgnored) {
    // Unknown members are skipped whole, however deeply they nest, so the weight after them is
    // still found. Null is fine for an unknown member, while a known one such as count refuses it.
    Row r = jsonmap::FromLine<Row>(
        R"({"ID":3,"extra":{"deep":[1,{"x":[2]}],"more":"y"},"other":[[1],[2]],"also":null,"weight":0.25})");
    EXPECT_EQ(r.ID, 3);
    EXPECT_EQ(r.stringID, "");
    EXPECT_EQ(r.count, 5);
    EXPECT_TRUE(r.on);
    EXPECT_EQ(r.label, "none");
    EXPECT_EQ(r.colour, Colour::Green);
    EXPECT_EQ(r.ids, (std::vector<int>{9}));
    EXPECT_FLOAT_EQ(r.weight, 0.25f);
}

TEST(JsonMap, TextAfterTheObjectIsIgnored) {
    // A line may carry a trailing comma and carriage return, as a row of a larger array does;
    // reading stops at the closing brace.
    EXPECT_EQ(jsonmap::FromLine<Row>("{\"ID\":4},\r").ID, 4);
    EXPECT_EQ(jsonmap::FromLine<Row>("  {\"ID\":5} trailing").ID, 5);
}

TEST(JsonMap, WrongTypedMemberFailsNamingTheField) {
    struct Case {
        const char* line;
        const char* field;
    };
    // Nothing is converted quietly. 4294967296 is 2 to the 32nd and would become 0 if cut to 32
    // bits, and 2147483648.0 is one above the largest int even though it has no fraction. A wrong
    // element inside a list is reported under the list's own name.
    const Case cases[] = {
        {R"({"ID":"12"})", "ID"},
        {R"({"count":1.5})", "count"},
        {R"({"count":4294967296})", "count"},
        {R"({"count":2147483648.0})", "count"},
        {R"({"on":1})", "on"},
        {R"({"label":3})", "label"},
        {R"({"weight":"heavy"})", "weight"},
        {R"({"colour":"Blue"})", "colour"},
        {R"({"ids":4})", "ids"},
        {R"({"ids":[1,"2"]})", "ids"},
        {R"({"ids":[[1]]})", "ids"},
        {R"({"colours":[true]})", "colours"},
        {R"({"label":{"a":1}})", "label"},
        {R"({"count":null})", "count"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.line);
        // The name is looked for with its quotes. A line that was wrongly accepted gives an empty
        // error and so fails here too.
        EXPECT_NE(error.find(std::string("\"") + c.field + "\""), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(JsonMap, LineThatIsNotOneObjectFails) {
    // Covers empty text, unfinished objects and complete JSON values that are not objects. Text
    // after an object is forgiven, but the object itself has to be complete.
    for (const char* line : {"", "]", "[", "[1,2]", "5", "\"text\"", "{\"ID\":1", "{\"ID\":}", "\r"}) {
        EXPECT_THROW(jsonmap::FromLine<Row>(line), jsonmap::MapError) << line;
    }
}

TEST(JsonMap, ParsedObjectsFollowTheSameRulesAndRoundTrip) {
    Row r = jsonmap::FromJson<Row>(nlohmann::json::parse(R"({"ID":8,"colours":[2],"unknown":[1,2]})"));
    EXPECT_EQ(r.ID, 8);
    EXPECT_EQ(r.count, 5);
    EXPECT_EQ(r.colours, (std::vector<Colour>{Colour::Green}));
    EXPECT_THROW(jsonmap::FromJson<Row>(nlohmann::json::parse(R"({"on":"yes"})")), jsonmap::MapError);
    EXPECT_THROW(jsonmap::FromJson<Row>(nlohmann::json::parse("[1]")), jsonmap::MapError);

    r.label = "雪";
    r.names = {"p", "q"};
    nlohmann::json j = jsonmap::ToJson(r);
    EXPECT_EQ(j["colours"], nlohmann::json::parse("[2]"));
    // Goes back through text, so the non-ASCII label also has to survive being written and parsed.
    Row back = jsonmap::FromLine<Row>(j.dump());
    EXPECT_EQ(back.ID, 8);
    EXPECT_EQ(back.label, "雪");
    EXPECT_EQ(back.names, r.names);
    EXPECT_EQ(back.colour, r.colour);
}

TEST(OrderedDict, EnumeratesInInsertionOrderWithIntAndTextKeys) {
    jsonmap::OrderedDict<int, std::string> byId;
    // 30, 5, 12 is sorted neither way, so a container ordered by key would fail the next check.
    for (int key : {30, 5, 12}) byId.Add(key, "v" + std::to_string(key));
    EXPECT_EQ(byId.Keys(), (std::vector<int>{30, 5, 12}));
    EXPECT_EQ(byId.at(5), "v5");

    jsonmap::OrderedDict<std::string, int> byText;
    byText.Add("zeta", 1);
    byText.Add("alpha", 2);
    EXPECT_EQ(byText.Keys(), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(byText.at("alpha"), 2);
    // Text keys can be looked up by a string_view. For a missing key, at throws and Find returns
    // null.
    EXPECT_TRUE(byText.ContainsKey(std::string_view("zeta")));
    EXPECT_THROW(byText.at("beta"), jsonmap::KeyNotFoundError);
    EXPECT_EQ(byText.Find("beta"), nullptr);
}

TEST(OrderedDict, DuplicateAddFailsNamingTheKeyAndTheFirstRowStays) {
    jsonmap::OrderedDict<int, std::string> byId;
    byId.Add(7, "first");
    // Callers may hold on to a row's address. The 1000 adds that follow would make a plain growing
    // array move its elements and leave this pointer dangling.
    const std::string* kept = &byId.at(7);
    for (int i = 0; i < 1000; ++i) byId.Add(100 + i, "filler");
    EXPECT_EQ(kept, &byId.at(7));  // rows never move
    try {
        byId.Add(7, "second");
        FAIL() << "duplicate accepted";
    } catch (const jsonmap::DuplicateKeyError& e) {
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos);
    }
    EXPECT_EQ(byId.at(7), "first");
    // One first row plus 1000 fillers: the refused add left nothing behind.
    EXPECT_EQ(byId.Count(), 1001u);

    jsonmap::OrderedDict<std::string, int> byText;
    byText.Add("win_gain", 1);
    try {
        byText.Add("win_gain", 2);
        FAIL() << "duplicate accepted";
    } catch (const jsonmap::DuplicateKeyError& e) {
        // Text keys are quoted in the message.
        EXPECT_NE(std::string(e.what()).find("\"win_gain\""), std::string::npos);
    }
    EXPECT_EQ(byText.at("win_gain"), 1);
}

}  // namespace
