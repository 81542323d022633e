#include "baselib/NetManager.h"

#include "baselib/CErrCode.h"

namespace Vantor::Base::Net {
namespace {
using ErrCode::CErrCode;
}

NetManager::~NetManager() {
    if (client) client->RemoveNetStateChange(subscription_);
}

int32_t NetManager::Connect(const std::string& host, int32_t port) {
    if (client) {
        client->RemoveNetStateChange(subscription_);
        client->DisConnect(0);
        retired_ = std::move(client);
    }
    client = std::make_unique<NetAsyncTCPClient>();
    client->SetMaxFrameSize(maxFrameSize_);
    subscription_ = client->AddNetStateChange(
        [this](NetState state, const std::string& message) { NetStateChangeResponse(state, message); });
    return client->BeginConnect(host, port);
}

void NetManager::Disconnect(int32_t timeoutSeconds) {
    if (!client) return;
    client->RemoveNetStateChange(subscription_);
    client->DisConnect(timeoutSeconds);
}

int32_t NetManager::GetRevMsg(std::shared_ptr<NetBitStream>& msg) {
    msg.reset();
    if (!client) return CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
    return client->GetOneMsg(msg);
}

int32_t NetManager::ReturnRecvMsg(std::shared_ptr<NetBitStream> msg) {
    if (!client) return CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
    return client->ReturnRecvMsg(std::move(msg));
}

int32_t NetManager::SendMsg(std::shared_ptr<NetBitStream> msg) {
    if (!client) return CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
    return client->SendMsg(std::move(msg));
}

}  // namespace Vantor::Base::Net
