#include "engine/core/Random.h"

#include "engine/core/App.h"

namespace engine {

void Random::Seed(std::uint32_t seed) {
    seed_ = seed;
    gen_.seed(seed);
}

std::uint32_t Random::Next() { return static_cast<std::uint32_t>(gen_()); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Written out rather than a standard distribution, so sequences do not depend on the library.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t draw = (static_cast<std::uint64_t>(Next()) << 32) | Next();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(Next() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Get() { return App::Current().random(); }

}  // namespace engine
