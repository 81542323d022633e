#pragma once
#include <cstddef>
#include <random>
#include <vector>

namespace Vantor::Base::Random {

// Unseeded draws for callers that need no reproducible sequence.
class BaseRandomHelper {
public:
    // A general-purpose generator seeded from a freshly made random GUID.
    static std::mt19937 CreateRandom();

    // A uniformly drawn element, or T's default when the list is missing or empty (then nothing
    // is drawn).
    template <typename T>
    static T Choice(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) return T{};
        std::mt19937 gen = CreateRandom();
        std::uniform_int_distribution<std::size_t> pick(0, list->size() - 1);
        return (*list)[pick(gen)];
    }

    template <typename T>
    static T Choice(const std::vector<T>& list) {
        return Choice(&list);
    }
};

}  // namespace Vantor::Base::Random
