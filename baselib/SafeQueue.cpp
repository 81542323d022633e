#include "baselib/SafeQueue.h"

#include <stdexcept>

namespace Vantor::Base::Net {

SafeQueue::SafeQueue(int32_t capacity) : capacity_(capacity) {
    if (capacity < 1) throw std::invalid_argument("SafeQueue needs at least one slot");
    items_.resize(static_cast<std::size_t>(capacity));
}

bool SafeQueue::Push(std::shared_ptr<NetBitStream> item) {
    const int32_t tail = tail_.load(std::memory_order_relaxed);
    const int32_t next = (tail + 1) % capacity_;
    if (next == head_.load(std::memory_order_acquire)) return false;
    items_[tail] = std::move(item);
    tail_.store(next, std::memory_order_release);
    return true;
}

bool SafeQueue::Pop(std::shared_ptr<NetBitStream>& item) {
    const int32_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    item = std::move(items_[head]);
    items_[head].reset();
    head_.store((head + 1) % capacity_, std::memory_order_release);
    return true;
}

int32_t SafeQueue::Count() const {
    const int32_t tail = tail_.load(std::memory_order_acquire);
    const int32_t head = head_.load(std::memory_order_acquire);
    return ((tail - head) % capacity_ + capacity_) % capacity_;
}

bool SafeQueue::PopAll(std::vector<std::shared_ptr<NetBitStream>>& all) {
    all.clear();
    const int32_t n = Count();
    if (n == 0) return false;
    all.reserve(static_cast<std::size_t>(n));
    std::shared_ptr<NetBitStream> item;
    for (int32_t i = 0; i < n && Pop(item); ++i) all.push_back(std::move(item));
    return true;
}

}  // namespace Vantor::Base::Net
