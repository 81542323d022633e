#include "baselib/OrvRandom.h"

namespace Vantor::Base::Random {

OrvRandom::OrvRandom(int32_t seed) { Seed(static_cast<uint32_t>(seed)); }

void OrvRandom::seed(uint32_t value) { Seed(value); }

void OrvRandom::Seed(uint32_t value) {
    seed_ = value;
    state_[0] = value;
    for (uint32_t i = 1; i < MAX_SEED_NUM; ++i) {
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }
    index_ = 0;
}

void OrvRandom::Regenerate() {
    for (uint32_t i = 0; i < MAX_SEED_NUM; ++i) {
        uint32_t y = (state_[i] & 0x80000000u) | (state_[(i + 1) % MAX_SEED_NUM] & 0x7fffffffu);
        state_[i] = state_[(i + 397) % MAX_SEED_NUM] ^ (y >> 1);
        if (y & 1u) state_[i] ^= 0x9908b0dfu;
    }
    index_ = 0;
}

uint32_t OrvRandom::Next() {
    if (index_ >= MAX_SEED_NUM) Regenerate();
    uint32_t y = state_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

uint32_t OrvRandom::Next(int32_t max) {
    const uint32_t out = Next();
    if (max == 0) return 0;
    const uint64_t divisor = static_cast<uint64_t>(static_cast<int64_t>(max));
    return static_cast<uint32_t>(out % divisor);
}

uint32_t OrvRandom::Next(uint32_t a, uint32_t b) {
    if (a == b) return a;
    const uint32_t low = a < b ? a : b;
    const uint32_t high = a < b ? b : a;
    const uint32_t span = high - low + 1u;
    // Only the full 32-bit range wraps the span to 0; every output then lies in it as it is.
    if (span == 0) return low + Next();
    return low + Next() % span;
}

uint32_t OrvRandom::NextPercent() { return Next() % static_cast<uint32_t>(BATTLE_RANDOM_MAX + 1); }

}  // namespace Vantor::Base::Random
