#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "baselib/NetBitStream.h"

namespace Vantor::Base::Net {

// A fixed ring of streams between one producer and one consumer, without a lock: the producer
// alone moves the tail and the consumer alone the head, each publishing its slot before the index.
// One slot stays free to tell full from empty, so a ring of n slots holds n - 1 streams.
class SafeQueue {
public:
    // At least one slot; fewer is refused with std::invalid_argument.
    explicit SafeQueue(int32_t capacity);

    bool Push(std::shared_ptr<NetBitStream> item);
    // Leaves item untouched when the ring is empty.
    bool Pop(std::shared_ptr<NetBitStream>& item);
    int32_t Count() const;
    // Everything waiting, oldest first; an empty ring gives an empty list and false.
    bool PopAll(std::vector<std::shared_ptr<NetBitStream>>& all);

private:
    std::atomic<int32_t> head_{0};
    std::vector<std::shared_ptr<NetBitStream>> items_;
    int32_t capacity_;
    std::atomic<int32_t> tail_{0};
};

}  // namespace Vantor::Base::Net
