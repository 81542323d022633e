#include "baselib/BaseRandomHelper.h"

#include <array>
#include <cstdint>

namespace Vantor::Base::Random {
namespace {
// A version-4 GUID: 128 random bits with the version and variant fields fixed.
std::array<uint32_t, 4> NewGuid() {
    std::random_device device;
    std::array<uint32_t, 4> words{};
    for (auto& w : words) w = device();
    words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;
    words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;
    return words;
}
}  // namespace

std::mt19937 BaseRandomHelper::CreateRandom() {
    const auto guid = NewGuid();
    return std::mt19937(guid[0] ^ guid[1] ^ guid[2] ^ guid[3]);
}

}  // namespace Vantor::Base::Random
