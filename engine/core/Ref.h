#pragma once
// Ref<T>: the engine's one weak handle, generation-checked; get() is null once the object is freed.
// Anything derived from Object can be held this way: scene objects, components and the plain
// classes whose callbacks or routines may outlive them.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown by `->` and `*` of a Ref whose object is gone (or that never pointed at one); the
// callback guard logs it with the callback's name.
class GoneObjectError : public std::logic_error {
public:
    GoneObjectError() : std::logic_error("GoneObjectError: the object behind a Ref is gone") {}
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->handle() : HandleId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    // The object, or null once it has been freed.
    // A slot's generation changes whenever its object goes, so a hit is always the T it was taken from.
    T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) throw GoneObjectError();
        return *object;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }  // same as bool()
    void reset() { id_ = HandleId{}; }               // point at nothing
    HandleId id() const { return id_; }              // the raw handle

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.id_.index == b.id_.index && a.id_.generation == b.id_.generation;
    }
    friend bool operator==(const Ref& a, const T* b) { return a == Ref(const_cast<T*>(b)); }
    friend bool operator<(const Ref& a, const Ref& b) {
        return a.id_.index != b.id_.index ? a.id_.index < b.id_.index : a.id_.generation < b.id_.generation;
    }

private:
    HandleId id_;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return (static_cast<std::size_t>(r.id().index) << 32) ^ r.id().generation;
    }
};
