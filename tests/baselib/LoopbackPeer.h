/*
 * Plays the peer's side of a TCP conversation for tests that need exact bytes on the wire. A
 * Server listens as soon as it is built, Port tells the client where to go, and Accept must
 * succeed before bytes are sent or received, since those calls work on the one accepted
 * descriptor. Frame and Header build the length prefix, while WaitFor polls for results that
 * appear on other threads.
 */
#pragma once
// A blocking TCP peer on 127.0.0.1 for the client tests; every wait is bounded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

using Bytes = std::vector<uint8_t>;

// The prefix is little-endian and counts the body only: a 6-byte body gives 06 00 00 00 and a
// 10-byte frame.
inline Bytes Frame(const Bytes& body) {
    const auto n = static_cast<uint32_t>(body.size());
    Bytes f{static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
            static_cast<uint8_t>(n >> 24)};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

// Gives a prefix with no body behind it, so a test can announce any length. The value is signed on
// purpose: -1 goes out as FF FF FF FF.
inline Bytes Header(int32_t length) {
    const auto n = static_cast<uint32_t>(length);
    return {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
            static_cast<uint8_t>(n >> 24)};
}

// The predicate runs on the calling thread about once a millisecond, and it is tried before the
// deadline is looked at, so a condition that already holds succeeds even with a timeout of zero.
template <typename Pred>
bool WaitFor(Pred pred, int timeoutMs = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class Server {
public:
    explicit Server(int backlog = 8) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname reads back below, so tests
        // running side by side do not compete for a fixed number.
        addr.sin_port = 0;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, backlog) != 0) {
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~Server() {
        CloseClient();
        if (listener_ >= 0) ::close(listener_);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const { return port_; }

    bool Accept(int timeoutMs = 5000) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1) return false;
        client_ = ::accept(listener_, nullptr, nullptr);
        if (client_ < 0) return false;
        // Without TCP_NODELAY the kernel may hold small writes back and join them, which would
        // undo the splitting done by SendPieces.
        int one = 1;
        ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return true;
    }

    void Send(const Bytes& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // The kernel may take only part of the data, hence the loop. MSG_NOSIGNAL turns a
            // write to a closed connection into an error, and so an exception, where SIGPIPE would
            // end the test process.
            const ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) throw std::runtime_error("peer send failed");
            sent += static_cast<std::size_t>(n);
        }
    }

    // Sends in pieces with a pause between them, so the client sees them as separate reads.
    void SendPieces(const Bytes& bytes, const std::vector<std::size_t>& sizes) {
        std::size_t at = 0;
        for (std::size_t size : sizes) {
            Send(Bytes(bytes.begin() + at, bytes.begin() + at + size));
            at += size;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        // The sizes may add up to less than the data, and the rest goes out as a last piece. They
        // must not add up to more, as the iterators would pass the end.
        if (at < bytes.size()) Send(Bytes(bytes.begin() + at, bytes.end()));
    }

    // Exactly n bytes, or fewer when the client closes or the time runs out.
    Bytes Receive(std::size_t n, int timeoutMs = 5000) {
        Bytes out;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out.size() < n) {
            // One deadline covers the whole call: each poll gets only the time left, so a slow
            // trickle of bytes cannot extend it.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{client_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) != 1) break;
            uint8_t buf[4096];
            // Reading no more than is still wanted leaves later bytes in the socket for the next
            // call.
            const ssize_t got = ::recv(client_, buf, std::min(sizeof buf, n - out.size()), 0);
            if (got <= 0) break;
            out.insert(out.end(), buf, buf + got);
        }
        return out;
    }

    // True when the client has closed its side: a read gives end of stream.
    bool SeesEndOfStream(int timeoutMs = 5000) {
        // A waiting data byte is consumed and gives false, so read the expected data first.
        pollfd p{client_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1) return false;
        uint8_t b;
        return ::recv(client_, &b, 1, 0) == 0;
    }

    // Ends the connection in both directions but keeps the descriptor, so another thread may
    // still be sending on it.
    void Hangup() { ::shutdown(client_, SHUT_RDWR); }

    void CloseClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }

    // A plain connection that takes up a place in a listener's accept queue.
    class Filler {
    public:
        // The kernel completes the connect without an accept call, so the queue place stays taken
        // while this object lives.
        explicit Filler(int port) {
            fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            addr.sin_port = htons(static_cast<uint16_t>(port));
            if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
                throw std::runtime_error("filler cannot connect");
            }
        }
        ~Filler() { ::close(fd_); }
        Filler(const Filler&) = delete;
        Filler& operator=(const Filler&) = delete;

    private:
        int fd_ = -1;
    };

private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 with nothing listening behind it.
inline int ClosedPort() {
    // The listener closes when s is destroyed on return, so a connect to the returned port is
    // refused.
    Server s;
    return s.Port();
}

}  // namespace loopback
