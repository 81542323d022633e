// The bit-stream reader on any frame, with any field order: reads never leave the frame, and the
// values read, written again by the writer, read back the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "baselib/NetBitStream.h"

using Vantor::Base::Net::NetBitStream;

namespace {

using Value = std::variant<uint8_t, bool, int16_t, uint16_t, int32_t, uint32_t, float, std::string>;

// The case numbers follow the order of the Value alternatives, so for kinds 0 to 7 the returned
// variant's index equals the kind. A new field type needs a place in both lists, and the kind
// range drawn in the entry point must grow with them.
Value Read(NetBitStream& s, std::size_t kind) {
    switch (kind) {
        case 0: {
            uint8_t v;
            s.DeserialByte(v);
            return v;
        }
        case 1: {
            bool v;
            s.DeserialBoolean(v);
            return v;
        }
        case 2: {
            int16_t v;
            s.DeserialShort(v);
            return v;
        }
        case 3: {
            uint16_t v;
            s.DeserialUShort(v);
            return v;
        }
        case 4: {
            int32_t v;
            s.DeserialInt32(v);
            return v;
        }
        case 5: {
            uint32_t v;
            s.DeserialUInt32(v);
            return v;
        }
        case 6: {
            float v;
            s.DeserialFloat(v);
            return v;
        }
        default: {
            std::string v;
            s.DeserialString(v);
            return v;
        }
    }
}

void Write(NetBitStream& s, const Value& value) {
    std::visit(
        [&s](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The exact type picks the call, so a bool is not written as a byte nor a short as a
            // 32-bit integer through an implicit conversion. Only std::string is left for the last
            // branch.
            if constexpr (std::is_same_v<T, uint8_t>)
                s.SerialByte(v);
            else if constexpr (std::is_same_v<T, bool>)
                s.SerialBoolean(v);
            else if constexpr (std::is_same_v<T, int16_t>)
                s.SerialShort(v);
            else if constexpr (std::is_same_v<T, uint16_t>)
                s.SerialUShort(v);
            else if constexpr (std::is_same_v<T, int32_t>)
                s.SerialInt32(v);
            else if constexpr (std::is_same_v<T, uint32_t>)
                s.SerialUInt32(v);
            else if constexpr (std::is_same_v<T, float>)
                s.SerialFloat(v);
            else
                s.SerialString(v);
        },
        value);
}

bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t fields = input.ConsumeIntegralInRange<std::size_t>(0, 32);
    std::vector<std::size_t> kinds;
    for (std::size_t i = 0; i < fields; ++i) kinds.push_back(input.ConsumeIntegralInRange<std::size_t>(0, 7));
    const int32_t offset = input.ConsumeIntegralInRange<int32_t>(-2, 8);
    const int32_t extra = input.ConsumeIntegralInRange<int32_t>(-8, 2);
    const std::vector<uint8_t> bytes = input.ConsumeRemainingBytes<uint8_t>();

    // A received frame, read as the game reads messages; a range outside the bytes is refused.
    NetBitStream frame;
    // Signed 64-bit arithmetic lets the count go below zero instead of wrapping. With 20 bytes,
    // offset 4 and extra 2 the count is 18, so the range ends at 22, two past the data; extra -3
    // gives 13 and ends at 17, inside it. A negative offset takes nothing off the count.
    const int64_t count = static_cast<int64_t>(bytes.size()) - (offset > 0 ? offset : 0) + extra;
    try {
        frame.LoadBytes(bytes, offset, static_cast<int32_t>(count));
    } catch (const std::out_of_range&) {
        return 0;
    }
    uint8_t type = 0;
    frame.GetMsgType(type);
    std::vector<Value> values;
    // The kinds come from the input, not from the frame, so the reads may well run past its end.
    // Whatever value such a read gives is kept and must survive the round trip too.
    for (std::size_t kind : kinds) values.push_back(Read(frame, kind));

    // The same values through the writer and back.
    NetBitStream copy(static_cast<int32_t>(bytes.size()) * 2 + 64);
    copy.BeginSerialMsg(type);
    copy.SerialByte(0);  // the byte a reader steps over behind the type
    for (const Value& v : values) Write(copy, v);
    copy.EndSerialMsg();
    // A copy that did not fit cannot be compared, so the run ends without a verdict.
    if (copy.Overflowed()) return 0;
    NetBitStream again;
    again.LoadBytes(copy.Buffers(), 0, copy.Length());
    uint8_t typeAgain = 0;
    again.GetMsgType(typeAgain);
    if (typeAgain != type) std::abort();
    // Fields are read in the order they were written, with the same kinds; another order would
    // compare unrelated bytes.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (!Same(Read(again, kinds[i]), values[i])) std::abort();
    return 0;
}
