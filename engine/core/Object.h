#pragma once
// Base of everything a Ref can point at (scene objects, components, and plain classes whose
// callbacks may outlive them): owns a generation-checked slot.
#include <cstdint>

namespace engine {

struct HandleId {
    std::uint32_t index = 0;       // slot in the handle table; 0 is never used
    std::uint32_t generation = 0;  // the slot's generation when the handle was taken
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId handle() const { return handle_; }       // this object's handle, for Ref
    virtual bool destroyed() const { return false; }  // waits for the end-of-frame sweep
    // The live object behind a handle, or null once it is gone.
    static Object* Resolve(HandleId id);

private:
    HandleId handle_;
};

}  // namespace engine
