#pragma once
// The one seedable random source; tests and --seed runs repeat exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) { Seed(seed); }
    void Seed(std::uint32_t seed);                        // restart the sequence
    std::uint32_t seed() const { return seed_; }          // the last seed given
    int Range(int minInclusive, int maxExclusive);        // integer in [min, max); min when the range is empty
    float Range(float minInclusive, float maxInclusive);  // float in [min, max]
    float Value();                                        // float in [0, 1]
    std::uint32_t Next();                                 // raw 32 random bits
    std::mt19937& generator() { return gen_; }            // for standard shuffles and distributions

    static Random& Get();  // the running app's source

private:
    std::mt19937 gen_;
    std::uint32_t seed_ = 0;
};

}  // namespace engine
