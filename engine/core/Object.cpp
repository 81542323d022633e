#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// One table for the process: handles must stay checkable even across App instances in tests.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;
};

// Never destroyed: process-long singletons are Objects too and go after every function static.
HandleTable& Table() {
    static auto* table = new HandleTable;
    return *table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    std::uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = this;
    handle_ = HandleId{index, t.slots[index].generation};
}

Object::~Object() {
    auto& t = Table();
    auto& slot = t.slots[handle_.index];
    slot.object = nullptr;
    ++slot.generation;  // every outstanding handle to this slot now misses
    t.freeSlots.push_back(handle_.index);
}

Object* Object::Resolve(HandleId id) {
    auto& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const auto& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
