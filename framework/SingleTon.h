#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace Zel {

// A process-long manager created on first use. Writing nothing (Reset) drops it, so the next
// read builds a fresh one; the launcher relies on that to rebuild the table hub and panels.
// An engine object, so listeners, routines and callbacks can hold it weakly through a Ref.
template <typename T>
class SingleTon : public engine::Object {
public:
    static T& Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }
    static void SetInstance(std::unique_ptr<T> value) { instance_ = std::move(value); }
    static void Reset() { instance_.reset(); }
    static bool HasInstance() { return instance_ != nullptr; }

protected:
    SingleTon() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace Zel
