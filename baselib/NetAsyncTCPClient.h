#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "baselib/NetBitStream.h"
#include "baselib/SafeQueue.h"

namespace Vantor::Base::Net {

// The stored connection state and, at once, the kind of each state-change event.
enum class NetState : int32_t {
    NS_Null = 0,
    State_Initialized = 1,
    State_Connected = 2,
    State_ConnectFailed = 4,
    State_DisconTimeout = 8,
    State_DisconRecvErr = 16,
    State_DisconSendErr = 32,
    State_ClientClose = 64,
    State_Disonnected = 128,
};

// The message is the platform's error text, or empty.
using NetStateChangeDelegate = std::function<void(NetState state, const std::string& message)>;

// An IPv4 client for length-prefixed frames. Frames are received in the background on the
// client's own I/O thread and queued as streams; one frame is sent at a time, from the stream's
// own buffer. Every failure ends the connection after raising its event. Subscribers may be called
// on the I/O thread; once a subscriber is removed, or the client is destroyed, none is called again.
// The client must not be destroyed from one of its own subscribers.
class NetAsyncTCPClient {
public:
    static constexpr int32_t RECEIVE_BUFFER_SIZE = 10240;
    static constexpr int32_t QUEUE_SIZE = 400;
    static constexpr int32_t DEFAULT_TIMEOUT = 3000;
    // The largest body a peer may announce before the connection is ended as a receive error.
    static constexpr int64_t DEFAULT_MAX_FRAME_SIZE = 16 * 1024 * 1024;

    explicit NetAsyncTCPClient(int32_t bufferSize = RECEIVE_BUFFER_SIZE);
    ~NetAsyncTCPClient();
    NetAsyncTCPClient(const NetAsyncTCPClient&) = delete;
    NetAsyncTCPClient& operator=(const NetAsyncTCPClient&) = delete;

    // Subscribers are called in the order they were added; the token removes one.
    uint64_t AddNetStateChange(NetStateChangeDelegate subscriber);
    void RemoveNetStateChange(uint64_t token);

    int32_t BeginConnect(const std::string& host, int32_t port);
    bool DisConnect(int32_t timeoutSeconds);
    int32_t GetOneMsg(std::shared_ptr<NetBitStream>& msg);
    std::shared_ptr<NetBitStream> GetSendMsg();
    bool IsConnected();
    bool RecvCallback(int32_t bytes);
    // Hands bytes to the receive path as if the socket had read them, in the pieces it asks for,
    // so the framing runs without a peer (the fuzz target); false once they ended the connection.
    bool ReceiveBytes(const uint8_t* data, std::size_t size);
    bool Reset();
    int32_t ReturnRecvMsg(std::shared_ptr<NetBitStream> msg);
    int32_t SendMsg(std::shared_ptr<NetBitStream> msg);

    NetState State() const { return state_.load(); }
    // Bodies above this size (clamped to what a frame can carry) end the connection.
    void SetMaxFrameSize(int64_t bytes);
    int64_t MaxFrameSize() const { return maxFrameSize_.load(); }

private:
    struct Io;

    void Raise(NetState state, const std::string& message);
    void StartReceive();
    void OnConnect(uint64_t generation, bool ok);
    void OnReceive(uint64_t generation, bool ok, std::size_t bytes);
    void SendSome();
    void OnSend(uint64_t generation, bool ok, std::size_t bytes);
    void DrainReceived();

    // Serialises the socket, the receive state and the subscriber calls between the caller and
    // the I/O thread; recursive because subscribers may call back into the client.
    std::recursive_mutex mutex_;
    // Guards the consumer's side of both rings against the drain at disconnect.
    std::mutex queueMutex_;

    int32_t recvOffset_ = 0;
    int32_t recvRemaining_ = 4;
    std::string host_;
    bool readingHead_ = true;
    std::atomic<NetState> state_{NetState::NS_Null};
    int32_t port_ = 0;
    std::vector<uint8_t> recvBuffer_;
    SafeQueue recvQueue_;
    std::shared_ptr<NetBitStream> sendStream_;
    SafeQueue freeQueue_;
    std::vector<std::pair<uint64_t, NetStateChangeDelegate>> subscribers_;
    uint64_t nextToken_ = 1;
    // Bumped whenever a socket is made or dropped, so completions of an old socket do nothing.
    uint64_t generation_ = 0;
    std::atomic<int64_t> maxFrameSize_{DEFAULT_MAX_FRAME_SIZE};
    std::unique_ptr<Io> io_;
};

}  // namespace Vantor::Base::Net
