#pragma once
#include <cstdint>

namespace Vantor::Base::Bit {

// Tests, sets and clears single bits; position 0 is the least significant bit. A position outside
// the value's width (negative included) is refused by the setters and reads as a clear bit.
class BitHelper {
public:
    static bool BitCheck(uint8_t value, int32_t position);
    static bool BitCheck(int16_t value, int32_t position);
    static bool BitCheck(int32_t value, int32_t position);
    static bool BitCheck(int64_t value, int32_t position);
    static bool BitCheck(uint16_t value, int32_t position);
    static bool BitCheck(uint32_t value, int32_t position);
    static bool BitCheck(uint64_t value, int32_t position);

    static int32_t BitSetN(uint8_t& value, int32_t position);
    static int32_t BitSetN(int16_t& value, int32_t position);
    static int32_t BitSetN(int32_t& value, int32_t position);
    static int32_t BitSetN(int64_t& value, int32_t position);
    static int32_t BitSetN(uint16_t& value, int32_t position);
    static int32_t BitSetN(uint32_t& value, int32_t position);
    static int32_t BitSetN(uint64_t& value, int32_t position);

    static int32_t BitResetN(uint8_t& value, int32_t position);
    static int32_t BitResetN(int16_t& value, int32_t position);
    static int32_t BitResetN(int32_t& value, int32_t position);
    static int32_t BitResetN(int64_t& value, int32_t position);
    static int32_t BitResetN(uint16_t& value, int32_t position);
    static int32_t BitResetN(uint32_t& value, int32_t position);
    static int32_t BitResetN(uint64_t& value, int32_t position);
};

}  // namespace Vantor::Base::Bit
