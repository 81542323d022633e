// The framed TCP receive path on any byte stream, in pieces of any size: every frame it queues
// is exactly the one the stream holds at that place, read field by field as the game reads
// messages, and a length out of range ends the connection (dropping what was not read yet).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "baselib/NetAsyncTCPClient.h"

using Vantor::Base::Net::NetAsyncTCPClient;
using Vantor::Base::Net::NetBitStream;

namespace {

// The frames a stream holds, split by hand; `broken` when a length is out of range.
struct Expected {
    std::vector<std::vector<uint8_t>> frames;
    bool broken = false;
};

Expected Split(const std::vector<uint8_t>& stream, int64_t maxFrame) {
    Expected e;
    std::size_t at = 0;
    while (stream.size() - at >= 4) {
        const auto length = static_cast<int32_t>(uint32_t{stream[at]} | uint32_t{stream[at + 1]} << 8 |
                                                 uint32_t{stream[at + 2]} << 16 | uint32_t{stream[at + 3]} << 24);
        if (length <= 0 || length > maxFrame) {
            e.broken = true;
            break;
        }
        if (stream.size() - at - 4 < static_cast<std::size_t>(length)) break;
        e.frames.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                              stream.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
        at += 4 + static_cast<std::size_t>(length);
    }
    return e;
}

void ReadMessage(NetBitStream& msg) {
    uint8_t type = 0, byte = 0;
    bool flag = false;
    int16_t s = 0;
    int32_t i = 0;
    float f = 0;
    std::string text;
    msg.GetMsgType(type);
    msg.DeserialByte(byte);
    msg.DeserialBoolean(flag);
    msg.DeserialShort(s);
    msg.DeserialInt32(i);
    msg.DeserialFloat(f);
    msg.DeserialString(text);
    if (msg.Position() > msg.Limit() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int64_t maxFrame = input.ConsumeIntegralInRange<int64_t>(1, 1 << 16);
    const int bufferSize = input.ConsumeIntegralInRange<int>(0, 64);
    const std::size_t piece = input.ConsumeIntegralInRange<std::size_t>(1, 700);
    const std::vector<uint8_t> stream = input.ConsumeRemainingBytes<uint8_t>();
    const Expected expected = Split(stream, maxFrame);

    NetAsyncTCPClient client(bufferSize);
    client.SetMaxFrameSize(maxFrame);
    std::size_t received = 0;
    bool ended = false;
    for (std::size_t at = 0; at < stream.size() && !ended; at += piece) {
        const std::size_t n = std::min(piece, stream.size() - at);
        ended = !client.ReceiveBytes(stream.data() + at, n);
        std::shared_ptr<NetBitStream> msg;
        while (client.GetOneMsg(msg) == 0 && msg) {
            if (received >= expected.frames.size()) std::abort();
            const std::vector<uint8_t>& frame = expected.frames[received++];
            const std::vector<uint8_t>& got = msg->Buffers();
            if (msg->Limit() + 4 != static_cast<int32_t>(frame.size()) || got.size() < frame.size() ||
                !std::equal(frame.begin(), frame.end(), got.begin()))
                std::abort();
            ReadMessage(*msg);
            client.ReturnRecvMsg(std::move(msg));
        }
    }
    // A connection that ends drops what it had queued but not handed out.
    if (ended != expected.broken || (!ended && received != expected.frames.size())) std::abort();
    return 0;
}
