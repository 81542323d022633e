#pragma once
#include <atomic>
#include <memory>
#include <mutex>

// A process-long single instance whose first creation is made under a per-class lock.
// The first test is lock-free; the second, under the lock, decides who creates it.
template <typename T>
class SingletonBase {
public:
    static T* GetInstance() {
        T* p = instance_.load(std::memory_order_acquire);
        if (p) return p;
        std::lock_guard<std::mutex> lock(syslock_);
        p = instance_.load(std::memory_order_relaxed);
        if (!p) {
            // A constructor that throws leaves the holder empty, so the next call tries again.
            holder_ = std::make_unique<T>();
            p = holder_.get();
            instance_.store(p, std::memory_order_release);
        }
        return p;
    }

protected:
    SingletonBase() = default;

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex syslock_;
    static inline std::unique_ptr<T> holder_;
};
