#pragma once
// Connection: what adding a listener gives back. It removes the listener when it is destroyed
// (or Disconnect is called), so an owner that keeps its connections as members cannot leave a
// listener behind. Moving hands the listener over; a default one holds nothing.
#include <functional>
#include <utility>

namespace engine {

class [[nodiscard]] Connection {
public:
    Connection() = default;
    // `remove` must be safe to call after the source of the listener is gone.
    explicit Connection(std::function<void()> remove) : remove_(std::move(remove)) {}
    Connection(Connection&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            remove_ = std::exchange(other.remove_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    // Removes the listener now; later calls do nothing.
    void Disconnect() {
        if (auto remove = std::exchange(remove_, {})) remove();
    }
    // Gives the removal up: the listener stays until it is removed some other way (by its
    // identity, or by its owner's end where the source watches owners).
    void Release() { remove_ = {}; }
    // True until Disconnect, destruction or a move away (the listener may have been removed otherwise).
    bool holds() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

}  // namespace engine
