/*
 * Checks that racing first calls share one instance and that a constructor that throws does not
 * spoil later calls.
 */
#include "baselib/SingletonBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {
struct Counted : SingletonBase<Counted> {
    // Atomic, so the count stays right even if several threads were to construct at once.
    static inline std::atomic<int> made{0};
    Counted() { ++made; }
};

struct FailsOnce : SingletonBase<FailsOnce> {
    static inline int tries = 0;
    FailsOnce() {
        if (++tries == 1) throw std::runtime_error("first try fails");
    }
};
}  // namespace

TEST(SingletonBase, ConcurrentFirstUseCreatesOneInstance) {
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(16);
    // Each thread writes its own element, so the vector needs no lock; i is captured by value
    // because the loop changes it.
    for (int i = 0; i < 16; ++i) threads.emplace_back([&, i] { seen[i] = Counted::GetInstance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Counted::made.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST(SingletonBase, FailedConstructionLeavesHolderEmptyAndRetries) {
    EXPECT_THROW(FailsOnce::GetInstance(), std::runtime_error);
    EXPECT_NE(FailsOnce::GetInstance(), nullptr);
    EXPECT_EQ(FailsOnce::tries, 2);
}
