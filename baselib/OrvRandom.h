#pragma once
#include <array>
#include <cstdint>

namespace Vantor::Base::Random {

// A seeded Mersenne Twister whose whole sequence follows from its 32-bit seed. Seeding leaves the
// position at the first seeded word, so the first 624 outputs are the tempered seeded words and
// the first regeneration comes with the 625th draw; peers replaying a sequence rely on that.
class OrvRandom {
public:
    static constexpr uint32_t MAX_SEED_NUM = 624;
    static constexpr int32_t BATTLE_RANDOM_MAX = 10000;

    explicit OrvRandom(int32_t seed);

    uint32_t seed() const { return seed_; }
    // Restarts the sequence, even when the seed is the current one.
    void seed(uint32_t value);

    uint32_t Next();
    // The next output modulo max. A negative max divides by its 64-bit sign extension, which
    // leaves the output unchanged; a max of 0 draws and gives 0.
    uint32_t Next(int32_t max);
    // From min(a, b) to max(a, b), both inclusive; a == b gives a without drawing.
    uint32_t Next(uint32_t a, uint32_t b);
    // From 0 to BATTLE_RANDOM_MAX inclusive.
    uint32_t NextPercent();

private:
    void Seed(uint32_t value);
    void Regenerate();

    uint32_t index_ = 0;
    std::array<uint32_t, MAX_SEED_NUM> state_{};
    uint32_t seed_ = 0;
};

}  // namespace Vantor::Base::Random
