/*
 * Checks that repeated reads of the singleton give one shared object and that its state is gone
 * after Reset.
 */
#include "framework/SingleTon.h"

#include <gtest/gtest.h>

namespace {
struct Manager : Zel::SingleTon<Manager> {
    int value = 0;
};
}  // namespace

TEST(SingleTon, ReadsShareOneInstanceUntilResetMakesAFreshOne) {
    Manager::Instance().value = 7;
    EXPECT_EQ(&Manager::Instance(), &Manager::Instance());
    EXPECT_EQ(Manager::Instance().value, 7);
    Manager::Reset();
    EXPECT_EQ(Manager::Instance().value, 0);
}
