#include "baselib/NetBitStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using Vantor::Base::Net::NetBitStream;

namespace {
using Bytes = std::vector<uint8_t>;

Bytes Frame(const NetBitStream& s) { return Bytes(s.Buffers().begin(), s.Buffers().begin() + s.Length()); }

// A received frame: header with the body length, then the body.
NetBitStream Loaded(const Bytes& body) {
    Bytes frame{static_cast<uint8_t>(body.size()), static_cast<uint8_t>(body.size() >> 8), 0, 0};
    frame.insert(frame.end(), body.begin(), body.end());
    NetBitStream s;
    s.Reset();
    s.LoadBytes(frame, 0, static_cast<int32_t>(frame.size()));
    return s;
}
}  // namespace

TEST(NetBitStream, EachFieldKindHasItsWireBytes) {
    struct Case {
        const char* what;
        std::function<void(NetBitStream&)> write;
        Bytes body;  // behind the type byte 7
    };
    const std::vector<Case> cases = {
        {"byte", [](NetBitStream& s) { s.SerialByte(0xAB); }, {0xAB}},
        {"true", [](NetBitStream& s) { s.SerialBoolean(true); }, {0x31}},
        {"false", [](NetBitStream& s) { s.SerialBoolean(false); }, {0x30}},
        {"short", [](NetBitStream& s) { s.SerialShort(-2); }, {0xFE, 0xFF}},
        {"ushort", [](NetBitStream& s) { s.SerialUShort(0x1234); }, {0x34, 0x12}},
        {"int32", [](NetBitStream& s) { s.SerialInt32(-16); }, {0xF0, 0xFF, 0xFF, 0xFF}},
        {"uint32", [](NetBitStream& s) { s.SerialUInt32(0x01020304u); }, {0x04, 0x03, 0x02, 0x01}},
        {"float", [](NetBitStream& s) { s.SerialFloat(1.5f); }, {0x00, 0x00, 0xC0, 0x3F}},
        {"empty string", [](NetBitStream& s) { s.SerialString(""); }, {0, 0, 0, 0}},
        {"e acute", [](NetBitStream& s) { s.SerialString("\xC3\xA9"); }, {2, 0, 0, 0, 0xC3, 0xA9}},
        {"chinese", [](NetBitStream& s) { s.SerialString("\xE4\xB8\xAD"); }, {3, 0, 0, 0, 0xE4, 0xB8, 0xAD}},
    };
    for (const auto& c : cases) {
        NetBitStream s;
        s.BeginSerialMsg(7);
        c.write(s);
        s.EndSerialMsg();
        Bytes expected{static_cast<uint8_t>(1 + c.body.size()), 0, 0, 0, 7};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(Frame(s), expected) << c.what;
        EXPECT_FALSE(s.Overflowed()) << c.what;
    }

    NetBitStream s;
    s.BeginSerialMsg(7);
    s.SerialBoolean(true);
    s.SerialShort(-2);
    s.EndSerialMsg();
    EXPECT_EQ(Frame(s), (Bytes{0x04, 0x00, 0x00, 0x00, 0x07, 0x31, 0xFE, 0xFF}));
    EXPECT_EQ(s.Length(), 8);
}

TEST(NetBitStream, ReaderSkipsTheByteBehindTheTypeAndReadsFieldsBack) {
    NetBitStream s = Loaded({5,    0xAA, 0x10, 0,    0,    0,    0x31, 0x01, 0xFE, 0xFF, 0x34, 0x12, 0x04,
                             0x03, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F, 2,    0,    0,    0,    0xC3, 0xA9});
    uint8_t type = 0;
    s.GetMsgType(type);
    EXPECT_EQ(type, 5);
    int32_t i = 0;
    s.DeserialInt32(i);
    EXPECT_EQ(i, 16);
    bool t = false, one = true;
    s.DeserialBoolean(t);
    s.DeserialBoolean(one);
    EXPECT_TRUE(t);
    EXPECT_FALSE(one) << "only the digit one reads as true";
    int16_t sh = 0;
    uint16_t us = 0;
    uint32_t u = 0;
    float f = 0;
    std::string text;
    s.DeserialShort(sh);
    s.DeserialUShort(us);
    s.DeserialUInt32(u);
    s.DeserialFloat(f);
    s.DeserialString(text);
    EXPECT_EQ(sh, -2);
    EXPECT_EQ(us, 0x1234);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(text, "\xC3\xA9");
    EXPECT_EQ(s.Position(), s.Limit());
}

TEST(NetBitStream, ShortReadsYieldDefaultsAndDoNotAdvance) {
    {
        NetBitStream s = Loaded({5, 0xAA, 0x10, 0, 0, 0});
        uint8_t type;
        int32_t i;
        s.GetMsgType(type);
        s.DeserialInt32(i);
        uint8_t b = 9;
        s.DeserialByte(b);
        EXPECT_EQ(b, 0);
        EXPECT_EQ(s.Position(), 6);
    }
    // A body ending two bytes into an int32 gives 0, never a partly read value; every other kind
    // of field gives its default too.
    NetBitStream s = Loaded({5, 0, 0x7F, 0x7F});
    uint8_t type;
    s.GetMsgType(type);
    int32_t i = 1;
    uint32_t u = 1;
    float f = 1;
    std::string text = "x";
    s.DeserialInt32(i);
    s.DeserialUInt32(u);
    s.DeserialFloat(f);
    s.DeserialString(text);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(u, 0u);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(text, "");
    EXPECT_EQ(s.Position(), 2);
    int16_t sh = 1;
    s.DeserialShort(sh);
    EXPECT_EQ(sh, 0x7F7F);
    s.DeserialShort(sh);
    bool flag = true;
    s.DeserialBoolean(flag);
    EXPECT_EQ(sh, 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(s.Position(), 4);
}

TEST(NetBitStream, StringCountsThatDoNotFitTheBodyGiveEmptyText) {
    for (const Bytes& body : {Bytes{1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, Bytes{1, 0, 5, 0, 0, 0, 'a', 'b'},
                              Bytes{1, 0, 0, 0, 0, 0x80, 'a'}}) {
        NetBitStream s = Loaded(body);
        uint8_t type;
        s.GetMsgType(type);
        std::string text = "x";
        s.DeserialString(text);
        EXPECT_EQ(text, "");
        EXPECT_EQ(s.Position(), 6) << "stays just behind the count";
    }
    // Ill-formed bytes from a peer still come out as valid text.
    NetBitStream s = Loaded({1, 0, 3, 0, 0, 0, 'a', 0xC3, 'b'});
    uint8_t type;
    s.GetMsgType(type);
    std::string text;
    s.DeserialString(text);
    EXPECT_EQ(text,
              "a\xEF\xBF\xBD"
              "b");
}

TEST(NetBitStream, AWriteThatDoesNotFitIsSkippedAndFlagged) {
    NetBitStream s;
    s.BeginSerialMsg(1);
    for (int i = 0; i < 2559; ++i) s.SerialInt32(i);
    EXPECT_FALSE(s.Overflowed());
    EXPECT_EQ(s.Position(), 10237);
    s.SerialInt32(-1);
    EXPECT_EQ(s.Position(), 10237);
    EXPECT_TRUE(s.Overflowed());
    for (int i = 0; i < 3; ++i) s.SerialByte(0xEE);
    EXPECT_EQ(s.Position(), 10240);
    s.Reset();
    EXPECT_FALSE(s.Overflowed());

    // The count of a string goes in without its bytes when only the count fits.
    NetBitStream small(6);
    small.BeginSerialMsg(1);
    small.SerialString("hello");
    small.EndSerialMsg();
    EXPECT_TRUE(small.Overflowed());
    EXPECT_EQ(Frame(small), (Bytes{5, 0, 0, 0, 1, 5, 0, 0, 0}));

    NetBitStream none(nullptr, 0);
    none.SerialByte(1);
    EXPECT_TRUE(none.Overflowed());
    EXPECT_EQ(none.Position(), 0);
}

TEST(NetBitStream, LoadingGrowsTheBufferAndRefusesARangeOutsideTheSource) {
    NetBitStream s(2);
    Bytes frame(4 + 100, 0x42);
    frame[0] = 100;
    s.LoadBytes(frame, 0, 104);
    EXPECT_EQ(s.Limit(), 100);
    EXPECT_GE(s.Buffers().size(), 104u);
    EXPECT_THROW(s.LoadBytes(frame, 1, 104), std::out_of_range);
    EXPECT_THROW(s.LoadBytes(frame, -1, 4), std::out_of_range);
    EXPECT_THROW(NetBitStream(-1), std::invalid_argument);
}
