#include "baselib/NetAsyncTCPClient.h"

#include "baselib/CErrCode.h"

#if defined(__SANITIZE_THREAD__)
// The race checker cannot follow fences; asio's handler queues are locked in any case.
#define ASIO_DISABLE_FENCED_BLOCK
#endif
#include <asio.hpp>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <thread>

namespace Vantor::Base::Net {
namespace {
using asio::ip::tcp;
using ErrCode::CErrCode;

// Every frame starts with its length, read into the receive buffer before anything else, so the
// buffer can never be smaller than that header however small a size the caller asks for.
std::size_t ReceiveBufferSize(int32_t asked) {
    const int32_t size = asked > 0 ? asked : NetAsyncTCPClient::RECEIVE_BUFFER_SIZE;
    return std::max(static_cast<std::size_t>(size), std::size_t{NetBitStream::HEAD_LENGTH});
}
}  // namespace

struct NetAsyncTCPClient::Io {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    // Declared after the context so it goes first.
    std::unique_ptr<tcp::socket> socket;
    // The stream being sent and how far; the caller leaves it alone until the send completes.
    std::shared_ptr<NetBitStream> sending;
    std::size_t sendOffset = 0;
    std::size_t sendLength = 0;
    std::thread thread;
};

NetAsyncTCPClient::NetAsyncTCPClient(int32_t bufferSize)
    : recvBuffer_(ReceiveBufferSize(bufferSize)),
      recvQueue_(QUEUE_SIZE),
      freeQueue_(QUEUE_SIZE),
      io_(std::make_unique<Io>()) {
    io_->thread = std::thread([io = io_.get()] {
        // Nothing thrown inside a completion may end the I/O thread.
        for (;;) {
            try {
                io->context.run();
                return;
            } catch (...) {
            }
        }
    });
}

NetAsyncTCPClient::~NetAsyncTCPClient() {
    {
        std::lock_guard lock(mutex_);
        subscribers_.clear();
        DisConnect(0);
    }
    io_->work.reset();
    io_->context.stop();
    io_->thread.join();
}

uint64_t NetAsyncTCPClient::AddNetStateChange(NetStateChangeDelegate subscriber) {
    std::lock_guard lock(mutex_);
    const uint64_t token = nextToken_++;
    if (subscriber) subscribers_.emplace_back(token, std::move(subscriber));
    return token;
}

void NetAsyncTCPClient::RemoveNetStateChange(uint64_t token) {
    // Taking the lock also waits for a call under way to this subscriber on the I/O thread.
    std::lock_guard lock(mutex_);
    std::erase_if(subscribers_, [token](const auto& s) { return s.first == token; });
}

void NetAsyncTCPClient::Raise(NetState state, const std::string& message) {
    std::lock_guard lock(mutex_);
    const auto snapshot = subscribers_;
    for (const auto& [token, subscriber] : snapshot) {
        const bool stillThere =
            std::any_of(subscribers_.begin(), subscribers_.end(), [t = token](const auto& s) { return s.first == t; });
        if (!stillThere) continue;
        try {
            subscriber(state, message);
        } catch (...) {
            // A subscriber's failure is its own; the connection's handling goes on.
        }
    }
}

void NetAsyncTCPClient::SetMaxFrameSize(int64_t bytes) {
    maxFrameSize_ = std::clamp<int64_t>(bytes, 1, INT32_MAX - NetBitStream::HEAD_LENGTH);
}

int32_t NetAsyncTCPClient::BeginConnect(const std::string& host, int32_t port) {
    std::lock_guard lock(mutex_);
    if (state_ == NetState::State_Initialized) return CErrCode::ERR_BASE_NET_SOCKET_NETSTATEERR;
    if (state_ == NetState::State_Connected) return CErrCode::ERR_BASE_NET_SOCKET_ISCONNECTED;
    try {
        state_ = NetState::State_Initialized;
        Raise(NetState::State_Initialized, "");
        host_ = host;
        port_ = port;
        recvOffset_ = 0;
        recvRemaining_ = 4;
        readingHead_ = true;
        ++generation_;
        io_->sending.reset();
        io_->socket = std::make_unique<tcp::socket>(io_->context);
        io_->socket->open(tcp::v4());
        // Only an IPv4 literal is taken: no name is ever looked up.
        asio::error_code ec;
        const asio::ip::address_v4 address = asio::ip::make_address_v4(host, ec);
        if (ec) throw std::invalid_argument("\"" + host + "\" is not an IPv4 address literal");
        if (port < 0 || port > 65535) {
            throw std::invalid_argument("port " + std::to_string(port) + " is out of range");
        }
        io_->socket->async_connect(tcp::endpoint(address, static_cast<uint16_t>(port)),
                                   [this, g = generation_](const asio::error_code& e) { OnConnect(g, !e); });
        return CErrCode::ERR_CommonSuccess;
    } catch (const std::exception& e) {
        Raise(NetState::State_ConnectFailed, e.what());
        DisConnect(0);
        return CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION;
    }
}

void NetAsyncTCPClient::OnConnect(uint64_t generation, bool ok) {
    std::lock_guard lock(mutex_);
    if (generation != generation_ || !io_->socket) return;
    if (!ok) {
        Raise(NetState::State_ConnectFailed, "");
        DisConnect(0);
        return;
    }
    state_ = NetState::State_Connected;
    StartReceive();
}

void NetAsyncTCPClient::StartReceive() {
    std::lock_guard lock(mutex_);
    if (!io_->socket || state_ != NetState::State_Connected) return;
    try {
        io_->socket->async_read_some(
            asio::buffer(recvBuffer_.data() + recvOffset_, static_cast<std::size_t>(recvRemaining_)),
            [this, g = generation_](const asio::error_code& e, std::size_t n) { OnReceive(g, !e, n); });
    } catch (const std::exception& e) {
        Raise(NetState::State_DisconRecvErr, e.what());
        DisConnect(0);
    }
}

void NetAsyncTCPClient::OnReceive(uint64_t generation, bool ok, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    if (generation != generation_ || !io_->socket) return;
    if (ok && bytes > 0) {
        RecvCallback(static_cast<int32_t>(bytes));
        return;
    }
    // A receive of 0 bytes is the peer closing.
    Raise(NetState::State_DisconRecvErr, "");
    DisConnect(0);
}

bool NetAsyncTCPClient::RecvCallback(int32_t bytes) {
    std::lock_guard lock(mutex_);
    try {
        if (bytes <= 0 || bytes > recvRemaining_) {
            throw std::invalid_argument("received byte count " + std::to_string(bytes) + " does not fit the frame");
        }
        recvOffset_ += bytes;
        recvRemaining_ -= bytes;
        if (recvRemaining_ > 0) {
            StartReceive();
            return true;
        }
        if (readingHead_) {
            const int32_t length =
                static_cast<int32_t>(uint32_t{recvBuffer_[0]} | uint32_t{recvBuffer_[1]} << 8 |
                                     uint32_t{recvBuffer_[2]} << 16 | uint32_t{recvBuffer_[3]} << 24);
            // Checked before anything is allocated: a peer must not make the client reserve an
            // arbitrary amount or wrap the offsets.
            if (length <= 0 || int64_t{length} > maxFrameSize_.load()) {
                throw std::length_error("frame length " + std::to_string(length) + " is out of range");
            }
            readingHead_ = false;
            recvRemaining_ = length;
            const std::size_t needed = static_cast<std::size_t>(length) + NetBitStream::HEAD_LENGTH;
            // Grown in place: the length just read is part of the frame handed on.
            if (recvBuffer_.size() < needed) recvBuffer_.resize(needed);
        } else {
            std::shared_ptr<NetBitStream> stream;
            if (freeQueue_.Pop(stream) && stream) {
                stream->Reset();
            } else {
                stream = std::make_shared<NetBitStream>();
            }
            stream->LoadBytes(recvBuffer_, 0, recvOffset_);
            recvQueue_.Push(std::move(stream));  // a full ring drops the message
            readingHead_ = true;
            recvOffset_ = 0;
            recvRemaining_ = 4;
        }
        StartReceive();
        return true;
    } catch (const std::exception& e) {
        Raise(NetState::State_DisconRecvErr, e.what());
        DisConnect(0);
        return false;
    }
}

bool NetAsyncTCPClient::ReceiveBytes(const uint8_t* data, std::size_t size) {
    std::lock_guard lock(mutex_);
    while (size > 0) {
        const std::size_t n = std::min(size, static_cast<std::size_t>(recvRemaining_));
        std::copy_n(data, n, recvBuffer_.begin() + recvOffset_);
        if (!RecvCallback(static_cast<int32_t>(n))) return false;
        data += n;
        size -= n;
    }
    return true;
}

void NetAsyncTCPClient::DrainReceived() {
    std::lock_guard lock(queueMutex_);
    std::shared_ptr<NetBitStream> stream;
    while (recvQueue_.Pop(stream)) freeQueue_.Push(std::move(stream));
}

bool NetAsyncTCPClient::DisConnect(int32_t timeoutSeconds) {
    std::lock_guard lock(mutex_);
    state_ = NetState::NS_Null;
    DrainReceived();
    ++generation_;
    io_->sending.reset();
    if (!io_->socket) return true;
    // The socket is forgotten either way: asio releases the descriptor even when close reports
    // an error, and a half-closed socket must not be used again.
    std::unique_ptr<tcp::socket> socket = std::move(io_->socket);
    asio::error_code ec;
    socket->remote_endpoint(ec);
    const bool connected = !ec;
    ec.clear();
    if (connected) {
        socket->shutdown(tcp::socket::shutdown_both, ec);
        if (!ec && timeoutSeconds > 0) socket->set_option(asio::socket_base::linger(true, timeoutSeconds), ec);
    }
    asio::error_code closeEc;
    socket->close(closeEc);
    if (!ec) ec = closeEc;
    if (ec) {
        Raise(NetState::State_ClientClose, ec.message());
        return false;
    }
    return true;
}

int32_t NetAsyncTCPClient::GetOneMsg(std::shared_ptr<NetBitStream>& msg) {
    std::lock_guard lock(queueMutex_);
    msg.reset();
    return recvQueue_.Pop(msg) ? CErrCode::ERR_CommonSuccess : CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL;
}

std::shared_ptr<NetBitStream> NetAsyncTCPClient::GetSendMsg() {
    std::lock_guard lock(mutex_);
    if (!sendStream_) sendStream_ = std::make_shared<NetBitStream>();
    sendStream_->Reset();
    return sendStream_;
}

bool NetAsyncTCPClient::IsConnected() {
    std::lock_guard lock(mutex_);
    return io_->socket && state_ == NetState::State_Connected;
}

bool NetAsyncTCPClient::Reset() {
    std::lock_guard lock(mutex_);
    state_ = NetState::NS_Null;
    DisConnect(0);
    return true;
}

int32_t NetAsyncTCPClient::ReturnRecvMsg(std::shared_ptr<NetBitStream> msg) {
    std::lock_guard lock(queueMutex_);
    if (msg) freeQueue_.Push(std::move(msg));  // a full pool drops it
    return CErrCode::ERR_CommonSuccess;
}

int32_t NetAsyncTCPClient::SendMsg(std::shared_ptr<NetBitStream> msg) {
    std::lock_guard lock(mutex_);
    if (!io_->socket || state_ != NetState::State_Connected) return CErrCode::ERR_BASE_NET_SOCKET_DISCONNECT;
    // A stream cut short by a write that did not fit is refused, not sent as if whole.
    if (msg && msg->Overflowed()) return CErrCode::ERR_NET_NOT_ENOUGH_BUFFER;
    try {
        if (!msg) throw std::invalid_argument("no stream to send");
        if (io_->sending) throw std::logic_error("a send is already in progress");
        const int64_t length = msg->Length();
        if (length <= 0 || length > static_cast<int64_t>(msg->Buffers().size())) {
            throw std::length_error("stream length " + std::to_string(length) + " exceeds its buffer");
        }
        io_->sending = std::move(msg);
        io_->sendOffset = 0;
        io_->sendLength = static_cast<std::size_t>(length);
        SendSome();
        return CErrCode::ERR_CommonSuccess;
    } catch (const std::exception& e) {
        Raise(NetState::State_DisconSendErr, e.what());
        DisConnect(0);
        return CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION;
    }
}

// Each piece is started under the lock, so no socket call ever overlaps one from another thread.
void NetAsyncTCPClient::SendSome() {
    auto& buffer = io_->sending->Buffers();
    io_->socket->async_write_some(
        asio::buffer(buffer.data() + io_->sendOffset, io_->sendLength - io_->sendOffset),
        [this, g = generation_](const asio::error_code& e, std::size_t n) { OnSend(g, !e, n); });
}

void NetAsyncTCPClient::OnSend(uint64_t generation, bool ok, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    if (generation != generation_ || !io_->socket || !io_->sending) return;
    if (!ok) {
        Raise(NetState::State_DisconSendErr, "");
        DisConnect(0);
        return;
    }
    io_->sendOffset += bytes;
    if (io_->sendOffset >= io_->sendLength) {
        io_->sending.reset();
        return;
    }
    try {
        SendSome();
    } catch (const std::exception& e) {
        Raise(NetState::State_DisconSendErr, e.what());
        DisConnect(0);
    }
}

}  // namespace Vantor::Base::Net
