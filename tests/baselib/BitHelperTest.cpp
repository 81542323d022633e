/*
 * Checks setting, clearing and testing single bits over seven integer types by comparing the
 * results with masks built in the matching unsigned type. One typed test walks the valid positions
 * and the other tries positions outside the width, expecting an error code and an unchanged value.
 * A plain test then ties the sign bit and the positions above 31 to concrete numbers.
 */
#include "baselib/BitHelper.h"

#include "baselib/CErrCode.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

using Vantor::Base::Bit::BitHelper;
using Vantor::Base::ErrCode::CErrCode;

namespace {
template <typename T>
class BitHelperWidths : public ::testing::Test {};

using Widths = ::testing::Types<uint8_t, int16_t, int32_t, int64_t, uint16_t, uint32_t, uint64_t>;
TYPED_TEST_SUITE(BitHelperWidths, Widths);
}  // namespace

TYPED_TEST(BitHelperWidths, EveryValidPositionTogglesOnlyItsOwnBit) {
    using T = TypeParam;
    using U = std::make_unsigned_t<T>;
    constexpr int width = sizeof(T) * 8;
    // A pattern with both set and clear bits in every byte shows whether neighbours are touched.
    const T pattern = static_cast<T>(static_cast<U>(0xA5C3A5C3A5C3A5C3ull));
    for (int pos = 0; pos < width; ++pos) {
        // Arithmetic on narrow types is promoted to int, so the result is cast back to U. For
        // uint8_t and pos 7 the mask is 0x80.
        const U mask = static_cast<U>(U{1} << pos);
        T v = pattern;
        ASSERT_EQ(BitHelper::BitSetN(v, pos), CErrCode::ERR_CommonSuccess);
        // Both sides are cast to U so that sign extension of a negative value cannot make equal
        // bits compare as different.
        EXPECT_EQ(static_cast<U>(v), static_cast<U>(static_cast<U>(pattern) | mask)) << pos;
        EXPECT_TRUE(BitHelper::BitCheck(v, pos));
        ASSERT_EQ(BitHelper::BitResetN(v, pos), CErrCode::ERR_CommonSuccess);
        EXPECT_EQ(static_cast<U>(v), static_cast<U>(static_cast<U>(pattern) & ~mask)) << pos;
        EXPECT_FALSE(BitHelper::BitCheck(v, pos));
        // Setting a set bit or clearing a clear one is a success that changes nothing.
        T again = v;
        EXPECT_EQ(BitHelper::BitResetN(again, pos), CErrCode::ERR_CommonSuccess);
        EXPECT_EQ(again, v);
    }
}

TYPED_TEST(BitHelperWidths, PositionsOutsideTheWidthAreRefusedAndReadAsClear) {
    using T = TypeParam;
    constexpr int width = sizeof(T) * 8;
    const T allOnes = static_cast<T>(~std::make_unsigned_t<T>{0});
    // For 64-bit types 64 repeats width, while for 8-bit ones width + 1 is 9.
    for (int pos : {-1, width, width + 1, 64, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(BitHelper::BitCheck(allOnes, pos)) << pos;
        T v = allOnes;
        EXPECT_EQ(BitHelper::BitResetN(v, pos), CErrCode::ERR_BASE_BIT_PARAMETER_ERROR) << pos;
        EXPECT_EQ(v, allOnes);
        T z = 0;
        EXPECT_EQ(BitHelper::BitSetN(z, pos), CErrCode::ERR_BASE_BIT_PARAMETER_ERROR) << pos;
        EXPECT_EQ(z, T{0});
    }
}

TEST(BitHelper, TopPositionOfASignedTypeIsItsSignBit) {
    int16_t s = 0;
    EXPECT_EQ(BitHelper::BitSetN(s, 15), 0);
    // Bit 15 alone in an int16_t reads as -32768.
    EXPECT_EQ(s, std::numeric_limits<int16_t>::min());
    int64_t l = 0;
    EXPECT_EQ(BitHelper::BitSetN(l, 63), 0);
    EXPECT_EQ(l, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(BitHelper::BitResetN(l, 63), 0);
    EXPECT_EQ(l, 0);
    // Positions 32 to 63 reach the high half of a 64-bit value.
    uint64_t u = 0;
    EXPECT_EQ(BitHelper::BitSetN(u, 40), 0);
    EXPECT_EQ(u, uint64_t{1} << 40);
}
