#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

class Component;
class Scene;

// A component whose own settings the layout pass reads (a text's string and size, a group's
// spacing, a scaler's resolution). Code sets them as plain fields, so before each pass their
// fingerprint is compared with the last one, and a change marks the object's layout dirty.
class LayoutInput {
public:
    LayoutInput() = default;
    LayoutInput(const LayoutInput&) = delete;
    LayoutInput& operator=(const LayoutInput&) = delete;
    virtual ~LayoutInput();
    virtual std::uint64_t LayoutFingerprint() const = 0;

private:
    friend class Scene;
    friend struct UiLayout;
    Scene* scene_ = nullptr;
    Component* component_ = nullptr;
    std::size_t slot_ = 0;
    std::uint64_t seen_ = 0;
};

// FNV-1a over the bytes of values, for fingerprints.
struct LayoutHash {
    std::uint64_t h = 1469598103934665603ull;
    template <typename T>
    LayoutHash& Add(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) h = (h ^ p[i]) * 1099511628211ull;
        return *this;
    }
    LayoutHash& AddBytes(const char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
        return Add(n);
    }
};

}  // namespace engine
