#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "baselib/NetAsyncTCPClient.h"
#include "baselib/NetBitStream.h"

namespace Vantor::Base::Net {

// The facade a game or tool derives from: connect, poll received messages, give them back, send.
// A derived class disconnects in its own destructor, so no state change reaches a half-destroyed
// override.
class NetManager {
public:
    NetManager() = default;
    virtual ~NetManager();
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // Replaces the client with a new one; the old one is closed and no longer reports. It may be
    // called from a state change of the old client to reconnect; the caller keeps that apart from
    // its own polling.
    int32_t Connect(const std::string& host, int32_t port);
    void Disconnect(int32_t timeoutSeconds);
    int32_t GetRevMsg(std::shared_ptr<NetBitStream>& msg);
    int32_t ReturnRecvMsg(std::shared_ptr<NetBitStream> msg);
    int32_t SendMsg(std::shared_ptr<NetBitStream> msg);

    // Applies to the clients made by later connects.
    void SetMaxFrameSize(int64_t bytes) { maxFrameSize_ = bytes; }
    NetAsyncTCPClient* Client() { return client.get(); }

    // Periodic work of a derived manager; nothing in the base.
    virtual void Update() {}

protected:
    // Called on whichever thread detected the change, often the client's I/O thread.
    virtual void NetStateChangeResponse(NetState state, const std::string& message) {}

    std::unique_ptr<NetAsyncTCPClient> client;

private:
    // The client replaced last. A reconnect from inside one of its callbacks runs on its I/O
    // thread, which cannot wait for itself to end, so it is freed at the next connect.
    std::unique_ptr<NetAsyncTCPClient> retired_;
    uint64_t subscription_ = 0;
    int64_t maxFrameSize_ = NetAsyncTCPClient::DEFAULT_MAX_FRAME_SIZE;
};

}  // namespace Vantor::Base::Net
