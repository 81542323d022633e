/*
 * Checks the conversions between text and numbers, enums, lists and maps, along with progress
 * shares and the text of the XML exception. Conversions return 0 or an error code and write their
 * result through a reference. The tests show what ends up there when the input is bad, and which
 * bad parts of a list or map are skipped without failing the whole call.
 */
#include "baselib/CErrCode.h"
#include "baselib/TotlePercent.h"
#include "baselib/TypeChangeHelper.h"
#include "baselib/XmlParseException.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

using Vantor::Base::ErrCode::CErrCode;
using Vantor::Base::Tools::TotlePercent;
using Vantor::Base::TypeChange::TypeChangeHelper;

namespace {

enum class Colour : int { Red = 1, Green = 2 };

// Runs the lazy sequence to its end and copies the pieces, so whole results can be compared.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (const auto& s : TypeChangeHelper::ReadStringFromReader(in, sep)) out.push_back(s);
    return out;
}

TEST(TotlePercent, WeightedTasksAddUp) {
    auto* tp = TotlePercent::GetInstance();
    // Each share is the weight divided by the sum of weights, so 1 and 3 become 0.25 and 0.75.
    tp->Init({{"a", 1}, {"b", 3}});
    EXPECT_FLOAT_EQ(tp->shares["a"], 0.25f);
    EXPECT_FLOAT_EQ(tp->shares["b"], 0.75f);
    // The result is the progress of all tasks together: half of b gives 0.75 * 0.5 = 0.375, and
    // finishing a adds 0.25.
    EXPECT_FLOAT_EQ(tp->GetTotlePercent("b", 0.5f), 0.375f);
    EXPECT_FLOAT_EQ(tp->GetTotlePercent("a", 1.0f), 0.625f);
    // A report replaces the task's earlier one, so repeating it changes nothing. An unknown name
    // leaves the sum alone as well.
    EXPECT_FLOAT_EQ(tp->GetTotlePercent("b", 0.5f), 0.625f);
    EXPECT_FLOAT_EQ(tp->GetTotlePercent("nobody", 1.0f), 0.625f);
    EXPECT_FLOAT_EQ(tp->GetTotlePercent("b", 1.0f), 1.0f);
    // The instance is shared, so this second call must replace the tasks above. Weights that sum
    // to 0 have to give 0 and not the result of dividing by zero.
    tp->Init({{"x", 0}});
    EXPECT_FLOAT_EQ(tp->total, 0.0f);
    EXPECT_FLOAT_EQ(tp->GetTotlePercent("x", 1.0f), 0.0f);
}

TEST(TypeChangeHelper, BasesBytesAndPadding) {
    struct Case {
        const char* text;
        int from, to;
        int32_t code;
        const char* want;
    };
    // Values are 32-bit signed numbers. Binary output is padded to eight digits, and longer
    // results keep their length. In hexadecimal the text is a bit pattern, so FFFFFFFF is -1,
    // while decimal 2147483648 is one above the maximum and fails. An unsupported base gives the
    // parameter error, and unreadable digits give the exception error.
    const Case cases[] = {
        {"5", 10, 2, 0, "00000101"},
        {"2", 10, 2, 0, "00000010"},
        {"255", 10, 2, 0, "11111111"},
        {"256", 10, 2, 0, "100000000"},
        {"ff", 16, 10, 0, "255"},
        {"FFFFFFFF", 16, 10, 0, "-1"},
        {"-1", 10, 16, 0, "ffffffff"},
        {"-1", 10, 8, 0, "37777777777"},
        {"-2147483648", 10, 2, 0, "10000000000000000000000000000000"},
        {"777", 8, 16, 0, "1ff"},
        {"0x1A", 16, 10, 0, "26"},
        {"5", 3, 10, CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR, ""},
        {"5", 10, 7, CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR, ""},
        {"12a", 10, 2, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {"2147483648", 10, 16, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {"100000000", 16, 10, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {"", 10, 2, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {"102", 2, 10, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
    };
    for (const auto& c : cases) {
        std::string r = "junk";
        EXPECT_EQ(TypeChangeHelper::ConvertBase(c.text, c.from, c.to, r), c.code) << c.text;
        EXPECT_EQ(r, c.want) << c.text;
    }

    int32_t v = 7;
    // The lowest byte comes first and bytes after the fourth are ignored. With fewer than four the
    // call fails and sets the value to 0.
    EXPECT_EQ(TypeChangeHelper::BytesToInt32({0x01, 0x00, 0x00, 0x00, 0xFF}, v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(TypeChangeHelper::BytesToInt32({0xFE, 0xFF, 0xFF, 0xFF}, v), 0);
    EXPECT_EQ(v, -2);
    EXPECT_EQ(TypeChangeHelper::BytesToInt32({1, 2, 3}, v), CErrCode::ERR_BASE_TYPECOVER_LENGTH_ERROR);
    EXPECT_EQ(v, 0);

    std::string r;
    EXPECT_EQ(TypeChangeHelper::RepairZero("42", 5, r), 0);
    EXPECT_EQ(r, "00042");
    // The width is a minimum: a longer text is not cut.
    EXPECT_EQ(TypeChangeHelper::RepairZero("123456", 3, r), 0);
    EXPECT_EQ(r, "123456");
}

TEST(TypeChangeHelper, ListsToText) {
    std::string t = "junk";
    EXPECT_EQ(TypeChangeHelper::ParseListToString(std::vector<int>{1, 2, 3}, t, ';'), 0);
    EXPECT_EQ(t, "1;2;3");
    EXPECT_EQ(TypeChangeHelper::ParseListToString(std::list<std::string>{"a", "b"}, t, ','), 0);
    EXPECT_EQ(t, "a,b");
    // An empty list is valid and gives an empty text, but a null list is an error.
    EXPECT_EQ(TypeChangeHelper::ParseListToString(std::vector<double>{}, t, ','), 0);
    EXPECT_EQ(t, "");
    t = "junk";
    EXPECT_EQ(TypeChangeHelper::ParseListToString(nullptr, t, ','), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    EXPECT_EQ(t, "");
}

TEST(TypeChangeHelper, LazySplitter) {
    // Empty pieces at the start and in the middle are kept. A separator at the very end adds no
    // empty piece, and an empty text yields none.
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split(",a", ','), (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(Split("a,b,", ','), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{}));
    const std::string forty(40, 'x');
    EXPECT_EQ(Split(forty, ','), (std::vector<std::string>{forty}));
    // Runs that cross the 32-character blocks.
    const std::string longer = std::string(31, 'a') + "," + std::string(33, 'b') + ",c";
    EXPECT_EQ(Split(longer, ','), (std::vector<std::string>{std::string(31, 'a'), std::string(33, 'b'), "c"}));

    std::istringstream in("a,b");
    auto seq = TypeChangeHelper::ReadStringFromReader(in, ',');
    for (const auto& s : seq) (void)s;
    // The sequence reads straight from the stream, so it can be walked once; starting over throws.
    EXPECT_THROW(seq.begin(), std::logic_error);
    EXPECT_THROW(seq.Reset(), std::logic_error);
    EXPECT_TRUE(in.eof());  // the reader stays the caller's
}

TEST(TypeChangeHelper, ConvertValues) {
    bool b = true;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("0", b), 0);
    EXPECT_FALSE(b);
    // Among these texts 0 is the one that converts to false; even the word false gives true.
    for (const char* t : {"1", "yes", "false"}) {
        EXPECT_EQ(TypeChangeHelper::TryConvertValue(t, b), 0);
        EXPECT_TRUE(b) << t;
    }
    int i = 5;
    // A failed conversion resets the number to 0, so the old 5 does not survive.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("", i), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue(" -12 ", i), 0);
    EXPECT_EQ(i, -12);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("12a", i), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    EXPECT_EQ(i, 0);
    int8_t small = 0;
    // 200 is above 127, the largest int8_t, and is refused instead of wrapping; -1 for an unsigned
    // type below is treated alike.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("200", small), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    uint16_t u16 = 0;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("65535", u16), 0);
    EXPECT_EQ(u16, 65535);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("-1", u16), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    double d = 0;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("2.5e3", d), 0);
    EXPECT_DOUBLE_EQ(d, 2500.0);
    float f = 0;
    // Fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("1e99", f), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    std::string s;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("text", s), 0);
    EXPECT_EQ(s, "text");
    Colour c = Colour::Red;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("2", c), 0);
    EXPECT_EQ(c, Colour::Green);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("7", c), 0);  // unnamed members are members too
    EXPECT_EQ(static_cast<int>(c), 7);
    // Enums convert from their number; a member's name is not accepted.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("Green", c), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);

    struct Other {
        int x = 3;
    };
    Other o{9};
    // A type with no conversion of its own counts as success and is reset to its default, so the 9
    // becomes 3.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("anything", o), 0);
    EXPECT_EQ(o.x, 3);
}

TEST(TypeChangeHelper, ListsAndMapsFromText) {
    std::vector<int> list{9};
    // A part that does not convert is skipped and the call still succeeds. The old content, 9, is
    // gone.
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyList("1,x,3", list, ','), 0);
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyList("   ", list, ','), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    EXPECT_TRUE(list.empty());
    std::vector<std::string> parts;
    // Blanks around the whole text are trimmed before the split, but those inside it stay, hence
    // the space before b.
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyList(" a; b;;c ", parts, ';'), 0);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", " b", "c"}));  // empty parts do not convert

    std::map<std::string, int> map{{"z", 1}};
    // The first entry for a key wins, so a stays 1. An unreadable value and an entry without a
    // separator are skipped.
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyMap("a:1,b:x,a:2,c", map), 0);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}}));
    // The entry x=1=2 splits into three parts instead of two and is dropped.
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyMap("k=1;m=2;x=1=2", map, '=', ';'), 0);
    EXPECT_EQ(map, (std::map<std::string, int>{{"k", 1}, {"m", 2}}));
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyMap("", map), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    EXPECT_TRUE(map.empty());

    std::unordered_map<int, bool> flags;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("1:0,2:1,x:1", flags), 0);
    EXPECT_EQ(flags, (std::unordered_map<int, bool>{{1, false}, {2, true}}));
    std::map<int, int> clash{{5, 5}};
    // 1 and 01 are different texts but convert to the same key. That clash fails the whole call
    // and leaves the map empty.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("1:1,01:2", clash), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    EXPECT_TRUE(clash.empty());
    std::map<int, int> none{{5, 5}};
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("  ", none), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    std::vector<double> values;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("1.5,x,2", values), 0);
    EXPECT_EQ(values, (std::vector<double>{1.5, 2}));
}

TEST(XmlParseException, MessageNamesThePlace) {
    Vantor::Base::XML::XmlParseException e("Unexpected end", 3, 7);
    // The position is appended to the message as line, then column.
    EXPECT_STREQ(e.what(), "Unexpected end. At (3,7)");
    EXPECT_EQ(e.Line, 3);
    EXPECT_EQ(e.Column, 7);
}

}  // namespace
