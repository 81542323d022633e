/*
 * Writes the bit test, set and clear once as templates, which the macro then stamps out as
 * overloads for seven integer types. Each operation checks the position first, works on the
 * unsigned twin of the type and casts back, so a sign bit is handled like any other bit.
 */
#include "baselib/BitHelper.h"

#include "baselib/CErrCode.h"

#include <type_traits>

namespace Vantor::Base::Bit {
namespace {
using ErrCode::CErrCode;

template <typename T>
using Bits = std::make_unsigned_t<T>;

// Reading the position as unsigned rejects negative and too large positions in one comparison.
template <typename T>
bool InRange(int32_t position) {
    return static_cast<uint32_t>(position) <= sizeof(T) * 8 - 1;
}

template <typename T>
Bits<T> Mask(int32_t position) {
    // Shifting by the full width or more is undefined, so callers check InRange first. The one is
    // already Bits<T>, so position 40 works for 64-bit types.
    return static_cast<Bits<T>>(Bits<T>{1} << position);
}

template <typename T>
bool Check(T value, int32_t position) {
    return InRange<T>(position) && (static_cast<Bits<T>>(value) & Mask<T>(position)) != 0;
}

template <typename T>
int32_t Set(T& value, int32_t position) {
    if (!InRange<T>(position)) return CErrCode::ERR_BASE_BIT_PARAMETER_ERROR;
    value = static_cast<T>(static_cast<Bits<T>>(value) | Mask<T>(position));
    return CErrCode::ERR_CommonSuccess;
}

template <typename T>
int32_t Reset(T& value, int32_t position) {
    if (!InRange<T>(position)) return CErrCode::ERR_BASE_BIT_PARAMETER_ERROR;
    // The complement of a narrow mask is promoted to int, and the inner cast trims it again:
    // uint8_t 0xFF with position 3 gives 0xFF & 0xF7 = 0xF7.
    value = static_cast<T>(static_cast<Bits<T>>(value) & static_cast<Bits<T>>(~Mask<T>(position)));
    return CErrCode::ERR_CommonSuccess;
}
}  // namespace

// T is a type, which cannot be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VANTOR_BIT_OPS(T)                                                                   \
    bool BitHelper::BitCheck(T value, int32_t position) { return Check(value, position); }  \
    int32_t BitHelper::BitSetN(T& value, int32_t position) { return Set(value, position); } \
    int32_t BitHelper::BitResetN(T& value, int32_t position) { return Reset(value, position); }
// NOLINTEND(bugprone-macro-parentheses)

VANTOR_BIT_OPS(uint8_t)
VANTOR_BIT_OPS(int16_t)
VANTOR_BIT_OPS(int32_t)
VANTOR_BIT_OPS(int64_t)
VANTOR_BIT_OPS(uint16_t)
VANTOR_BIT_OPS(uint32_t)
VANTOR_BIT_OPS(uint64_t)

#undef VANTOR_BIT_OPS

}  // namespace Vantor::Base::Bit
