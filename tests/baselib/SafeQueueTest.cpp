/*
 * Checks the capacity, order and thread handover of a bounded queue of shared streams. Each stream
 * carries a number written into its buffer, and reading that number back after a pop shows which
 * stream came out.
 */
#include "baselib/SafeQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using Vantor::Base::Net::NetBitStream;
using Vantor::Base::Net::SafeQueue;

namespace {
std::shared_ptr<NetBitStream> Tagged(int32_t tag) {
    auto s = std::make_shared<NetBitStream>(4);
    s->SerialInt32(tag);
    return s;
}

// Reads the tag from bytes 4 to 7, lowest byte first: 400 is stored as 144, 1, 0, 0 and read as
// 144 + 1 * 256. The top byte is widened to unsigned before the shift so that it cannot overflow a
// signed int.
int32_t TagOf(const std::shared_ptr<NetBitStream>& s) {
    const auto& b = s->Buffers();
    return static_cast<int32_t>(b[4] | b[5] << 8 | b[6] << 16 | uint32_t{b[7]} << 24);
}
}  // namespace

TEST(SafeQueue, HoldsOneLessThanItsSlotsAndTakesMoreOnceOneIsPopped) {
    SafeQueue q(400);
    for (int i = 0; i < 399; ++i) ASSERT_TRUE(q.Push(Tagged(i))) << i;
    EXPECT_EQ(q.Count(), 399);
    EXPECT_FALSE(q.Push(Tagged(399)));
    std::shared_ptr<NetBitStream> out;
    ASSERT_TRUE(q.Pop(out));
    EXPECT_EQ(TagOf(out), 0);
    EXPECT_TRUE(q.Push(Tagged(400)));
    EXPECT_FALSE(q.Push(Tagged(401)));

    std::vector<std::shared_ptr<NetBitStream>> all;
    ASSERT_TRUE(q.PopAll(all));
    ASSERT_EQ(all.size(), 399u);
    EXPECT_EQ(TagOf(all.front()), 1);
    // 399 was refused while the queue was full, so 400 follows 398 directly.
    EXPECT_EQ(TagOf(all[397]), 398);
    EXPECT_EQ(TagOf(all.back()), 400);
    EXPECT_EQ(q.Count(), 0);
    EXPECT_FALSE(q.PopAll(all));
    EXPECT_TRUE(all.empty());
    auto keep = Tagged(7);
    EXPECT_FALSE(q.Pop(keep));
    EXPECT_EQ(TagOf(keep), 7) << "an empty pop leaves the out value alone";
}

TEST(SafeQueue, KeepsOrderAcrossManyWrapsAndRefusesNoSlots) {
    // Three slots hold two streams, so the positions wrap around again and again during the 50
    // rounds.
    SafeQueue q(3);
    std::shared_ptr<NetBitStream> out;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(q.Push(Tagged(2 * i)));
        ASSERT_TRUE(q.Push(Tagged(2 * i + 1)));
        ASSERT_FALSE(q.Push(Tagged(-1)));
        EXPECT_EQ(q.Count(), 2);
        ASSERT_TRUE(q.Pop(out));
        EXPECT_EQ(TagOf(out), 2 * i);
        ASSERT_TRUE(q.Pop(out));
        EXPECT_EQ(TagOf(out), 2 * i + 1);
    }
    EXPECT_THROW(SafeQueue(0), std::invalid_argument);
}

TEST(SafeQueue, OneProducerAndOneConsumerPassEveryStreamInOrder) {
    SafeQueue q(16);
    constexpr int kCount = 20000;
    std::thread producer([&] {
        for (int i = 0; i < kCount; ++i) {
            // Made once per number and offered again until there is room, so a refused push must
            // leave the stream intact.
            auto s = Tagged(i);
            while (!q.Push(s)) std::this_thread::yield();
        }
    });
    int expected = 0;
    std::shared_ptr<NetBitStream> out;
    while (expected < kCount) {
        if (!q.Pop(out)) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(TagOf(out), expected);
        ++expected;
    }
    producer.join();
    EXPECT_EQ(q.Count(), 0);
}
