/*
 * Drives the asynchronous TCP client and its manager against a real loopback peer, checking both
 * the bytes and the state events. A test usually attaches an event recorder, connects, lets the
 * peer send frames, and takes messages from the client's receive queue. Starting a connect raises
 * State_Initialized, completing it raises nothing, and a close asked for by the client's own side
 * is silent too, so the recorded list shows exactly which failures were reported. Client work runs
 * on other threads, hence the waits for results and the short pauses before checking that nothing
 * more came.
 */
#include "baselib/NetAsyncTCPClient.h"

#include "LoopbackPeer.h"
#include "baselib/CErrCode.h"
#include "baselib/NetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using loopback::Bytes;
using loopback::Frame;
using loopback::Server;
using loopback::WaitFor;
using Vantor::Base::ErrCode::CErrCode;
using Vantor::Base::Net::NetAsyncTCPClient;
using Vantor::Base::Net::NetBitStream;
using Vantor::Base::Net::NetManager;
using Vantor::Base::Net::NetState;

namespace {
using Event = std::pair<NetState, std::string>;

// Declared before the client it listens to, so it outlives every call the client makes into it.
class Events {
public:
    // The subscriber keeps a bare pointer to this object, and calls may come from another thread
    // while the test reads, so the list is guarded by a mutex.
    void Attach(NetAsyncTCPClient& client) {
        client.AddNetStateChange([this](NetState s, const std::string& m) { Add(s, m); });
    }
    void Add(NetState s, const std::string& m) {
        std::lock_guard lock(mutex_);
        list_.emplace_back(s, m);
    }
    // Returns a copy, so the caller can examine the events without holding the lock and without
    // seeing the list change.
    std::vector<Event> List() {
        std::lock_guard lock(mutex_);
        return list_;
    }
    std::vector<NetState> States() {
        std::vector<NetState> out;
        for (const auto& e : List()) out.push_back(e.first);
        return out;
    }
    int Count(NetState s) {
        int n = 0;
        for (const auto& e : List()) n += e.first == s;
        return n;
    }

private:
    std::mutex mutex_;
    std::vector<Event> list_;
};

// A message body as a peer writes it: type, the byte the reader skips, then the fields.
Bytes Body(uint8_t type, const Bytes& fields) {
    Bytes b{type, 0};
    b.insert(b.end(), fields.begin(), fields.end());
    return b;
}

// Fields are little-endian like the length prefix: -5 goes out as FB FF FF FF.
Bytes Int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
            static_cast<uint8_t>(u >> 24)};
}

// The peer's Accept can return before the client has handled its own completion, so the last wait
// is needed before a test sends. A failed ASSERT leaves only this helper, not the test that called
// it.
void ConnectTo(NetAsyncTCPClient& client, Server& server) {
    ASSERT_EQ(client.BeginConnect("127.0.0.1", server.Port()), CErrCode::ERR_CommonSuccess);
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(WaitFor([&] { return client.IsConnected(); }));
}

// The result of the wait is not passed on: after a timeout the pointer is null, so callers assert
// on it before they use it.
std::shared_ptr<NetBitStream> NextMsg(NetAsyncTCPClient& client) {
    std::shared_ptr<NetBitStream> msg;
    WaitFor([&] { return client.GetOneMsg(msg) == CErrCode::ERR_CommonSuccess; });
    return msg;
}

// The stream is read in order, so the type has to be taken off first even though its value is not
// used.
int32_t FirstInt(NetBitStream& msg) {
    uint8_t type;
    int32_t v = 0;
    msg.GetMsgType(type);
    msg.DeserialInt32(v);
    return v;
}

// Gives a late event or message time to arrive, so that a following check for its absence means
// something.
void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }
}  // namespace

TEST(NetAsyncTCPClient, AFrameArrivingInPiecesGivesOneMessage) {
    Server server;
    Events events;
    NetAsyncTCPClient client;
    events.Attach(client);
    ConnectTo(client, server);

    Bytes fields = Int32(77);
    // A string is a four-byte count followed by its characters. With the type, the skipped byte
    // and the integer the body has 12 bytes and the frame 16, so the peer sends pieces of 1, 3, 4
    // and a final 8.
    fields.insert(fields.end(), {2, 0, 0, 0, 'h', 'i'});
    const Bytes frame = Frame(Body(3, fields));
    server.SendPieces(frame, {1, 3, 4});  // header 1 + 3, body in two parts

    auto msg = NextMsg(client);
    ASSERT_TRUE(msg);
    uint8_t type = 0;
    int32_t value = 0;
    std::string text;
    msg->GetMsgType(type);
    msg->DeserialInt32(value);
    msg->DeserialString(text);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(text, "hi");
    Settle();
    std::shared_ptr<NetBitStream> extra;
    // An empty queue is reported by a code of its own, and the output pointer is null.
    EXPECT_EQ(client.GetOneMsg(extra), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
    EXPECT_EQ(extra, nullptr);

    // The next frame starts cleanly behind the first.
    server.Send(Frame(Body(4, Int32(-5))));
    msg = NextMsg(client);
    ASSERT_TRUE(msg);
    EXPECT_EQ(FirstInt(*msg), -5);
    // Nothing was recorded for the completed connect or for either message.
    EXPECT_EQ(events.States(), std::vector<NetState>{NetState::State_Initialized});
}

TEST(NetAsyncTCPClient, BodiesLargerThanTheReceiveBufferArriveWhole) {
    Server server;
    NetAsyncTCPClient client;
    ConnectTo(client, server);
    // A body of 10236 makes a frame of exactly 10240 bytes with its prefix, and 10240 goes four
    // bytes beyond that. The short body at the end shows that a small frame is still read
    // correctly after the large ones.
    for (std::size_t size : {10236u, 10240u, 20000u, 100u}) {
        Bytes body(size);
        // The pattern repeats every 251 bytes, which does not divide block sizes such as 4096 or
        // 10240, so a block copied to the wrong place shows up as a difference.
        for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<uint8_t>(i * 7 % 251);
        server.Send(Frame(body));
        auto msg = NextMsg(client);
        ASSERT_TRUE(msg) << size;
        // Limit counts the body alone, while the stream's buffer starts with the four bytes of the
        // prefix, as the comparison below relies on.
        ASSERT_EQ(msg->Limit(), static_cast<int32_t>(size));
        const Bytes frame = Frame(body);  // the length too, though the buffer grew after reading it
        EXPECT_TRUE(std::equal(frame.begin(), frame.end(), msg->Buffers().begin())) << size;
    }
}

// A receive buffer smaller than the length header still reads whole frames.
TEST(NetAsyncTCPClient, TinyReceiveBuffersStillReadFrames) {
    // Both sizes are below the four bytes of the prefix, so even the length has to be put together
    // from several reads.
    for (int32_t size : {1, 3}) {
        Server server;
        NetAsyncTCPClient client(size);
        ConnectTo(client, server);
        server.Send(Frame(Body(5, Int32(123456))));
        auto msg = NextMsg(client);
        ASSERT_TRUE(msg) << size;
        EXPECT_EQ(FirstInt(*msg), 123456) << size;
    }
}

TEST(NetAsyncTCPClient, AnnouncedLengthsOutOfRangeEndTheConnection) {
    struct Case {
        int32_t length;
        int64_t maxFrame;
    };
    const int64_t kDefault = NetAsyncTCPClient::DEFAULT_MAX_FRAME_SIZE;
    // Zero and negative lengths are refused as well as large ones. The last two cases sit one byte
    // above their limits: 16 MiB for the default and 65536 for a limit set by the caller.
    for (const Case c : {Case{0, kDefault}, Case{-1, kDefault}, Case{INT_MIN, kDefault}, Case{INT_MAX, kDefault},
                         Case{16 * 1024 * 1024 + 1, kDefault}, Case{65537, 65536}}) {
        SCOPED_TRACE(c.length);
        Server server;
        Events events;
        NetAsyncTCPClient client;
        client.SetMaxFrameSize(c.maxFrame);
        events.Attach(client);
        ConnectTo(client, server);
        server.Send(Frame(Body(1, Int32(1))));
        // Only the prefix is sent, so the client has to refuse the length by itself, without
        // waiting for a body.
        server.Send(loopback::Header(c.length));
        ASSERT_TRUE(WaitFor([&] { return events.Count(NetState::State_DisconRecvErr) > 0; }));
        Settle();
        const auto list = events.List();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1].first, NetState::State_DisconRecvErr);
        // A refused length comes with an explanation, while an ordinary close by the peer comes
        // with an empty text.
        EXPECT_FALSE(list[1].second.empty());
        EXPECT_EQ(client.State(), NetState::NS_Null);
        EXPECT_FALSE(client.IsConnected());
        std::shared_ptr<NetBitStream> msg;
        // The valid message sent first was never read, and the disconnect discarded it.
        EXPECT_EQ(client.GetOneMsg(msg), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
        EXPECT_TRUE(server.SeesEndOfStream());
    }

    // A body of exactly the maximum is still taken.
    Server server;
    NetAsyncTCPClient client;
    client.SetMaxFrameSize(65536);
    ConnectTo(client, server);
    server.Send(Frame(Bytes(65536, 0x5A)));
    auto msg = NextMsg(client);
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->Limit(), 65536);
}

// The receive path driven from a buffer (the fuzz target's way in) frames as a socket's reads do.
TEST(NetAsyncTCPClient, BytesHandedInWithoutASocketAreFramedTheSame) {
    Events events;
    NetAsyncTCPClient client;
    events.Attach(client);
    Bytes stream = Frame(Body(3, Int32(77)));
    const Bytes second = Frame(Body(4, Int32(-5)));
    stream.insert(stream.end(), second.begin(), second.end());
    // Two frames of 10 bytes go in as steps of 3. The fourth step carries the last byte of the
    // first frame and the first two of the second, so one call has to end a message and begin the
    // next; the final step has 2 bytes.
    for (std::size_t i = 0; i < stream.size(); i += 3)
        ASSERT_TRUE(client.ReceiveBytes(stream.data() + i, std::min<std::size_t>(3, stream.size() - i)));
    for (int32_t expected : {77, -5}) {
        std::shared_ptr<NetBitStream> msg;
        ASSERT_EQ(client.GetOneMsg(msg), CErrCode::ERR_CommonSuccess);
        EXPECT_EQ(FirstInt(*msg), expected);
    }
    const Bytes bad = loopback::Header(-1);
    // A bad length is reported both by the return value and by one event, even though no
    // connection was ever opened.
    EXPECT_FALSE(client.ReceiveBytes(bad.data(), bad.size()));
    EXPECT_EQ(events.Count(NetState::State_DisconRecvErr), 1);
}

TEST(NetAsyncTCPClient, ConnectErrorsGiveTheirCodes) {
    Server server;
    struct Case {
        std::string host;
        int32_t port;
    };
    // The client takes only a dotted IPv4 address: names are not resolved and IPv6 is refused. The
    // first four cases use a port that is listening, so the host text alone causes the failure,
    // and the last two have a port outside the 16-bit range. All fail inside the call itself.
    for (const Case& c :
         {Case{"localhost", server.Port()}, Case{"::1", server.Port()}, Case{"256.0.0.1", server.Port()},
          Case{"", server.Port()}, Case{"127.0.0.1", 70000}, Case{"127.0.0.1", -1}}) {
        SCOPED_TRACE(c.host + ":" + std::to_string(c.port));
        Events events;
        NetAsyncTCPClient client;
        events.Attach(client);
        EXPECT_EQ(client.BeginConnect(c.host, c.port), CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION);
        const auto list = events.List();
        ASSERT_EQ(list.size(), 2u);
        // State_Initialized is raised before the address is judged, so even a hopeless call gives
        // two events.
        EXPECT_EQ(list[0], Event(NetState::State_Initialized, ""));
        EXPECT_EQ(list[1].first, NetState::State_ConnectFailed);
        EXPECT_FALSE(list[1].second.empty());
        EXPECT_EQ(client.State(), NetState::NS_Null);
    }

    {
        // Refused by the peer's side: reported when the connect completes, with no text.
        Events events;
        NetAsyncTCPClient client;
        events.Attach(client);
        // The address is valid, so the call itself succeeds, and the refusal arrives later as an
        // event.
        EXPECT_EQ(client.BeginConnect("127.0.0.1", loopback::ClosedPort()), CErrCode::ERR_CommonSuccess);
        ASSERT_TRUE(WaitFor([&] { return events.Count(NetState::State_ConnectFailed) == 1; }));
        EXPECT_EQ(events.List().back().second, "");
        // The state gets a wait of its own, since the event can be seen before the client has
        // finished going back to NS_Null.
        EXPECT_TRUE(WaitFor([&] { return client.State() == NetState::NS_Null; }));
    }

    {
        Events events;
        NetAsyncTCPClient client;
        events.Attach(client);
        ConnectTo(client, server);
        // A second connect on a live connection is turned down by its code alone and raises no
        // event.
        EXPECT_EQ(client.BeginConnect("127.0.0.1", server.Port()), CErrCode::ERR_BASE_NET_SOCKET_ISCONNECTED);
        EXPECT_EQ(events.States(), std::vector<NetState>{NetState::State_Initialized});
    }

    {
        // A listener whose one-place accept queue is taken leaves the next connect pending.
        Server full(0);
        Server::Filler filler(full.Port());
        Events events;
        NetAsyncTCPClient client;
        events.Attach(client);
        ASSERT_EQ(client.BeginConnect("127.0.0.1", full.Port()), CErrCode::ERR_CommonSuccess);
        Settle();
        // The attempt must still be open here, because a pending connect and a completed one
        // refuse a second call with different codes.
        ASSERT_EQ(client.State(), NetState::State_Initialized);
        EXPECT_EQ(client.BeginConnect("127.0.0.1", full.Port()), CErrCode::ERR_BASE_NET_SOCKET_NETSTATEERR);
        // Giving up a pending connect succeeds and is not reported as a failed connect.
        EXPECT_TRUE(client.DisConnect(0));
        EXPECT_EQ(events.States(), std::vector<NetState>{NetState::State_Initialized});
    }
}

TEST(NetAsyncTCPClient, PeerCloseGivesExactlyOneReceiveErrorAndDiscardsUnread) {
    Server server;
    Events events;
    NetAsyncTCPClient client;
    events.Attach(client);
    ConnectTo(client, server);
    server.Send(Frame(Body(1, Int32(1))));
    server.Send(Frame(Body(1, Int32(2))));
    // The close follows directly behind two whole frames. Whether or not the client had queued
    // them by then, neither may be left to read after the disconnect.
    server.CloseClient();
    ASSERT_TRUE(WaitFor([&] { return events.Count(NetState::State_DisconRecvErr) > 0; }));
    Settle();
    EXPECT_EQ(events.List(),
              (std::vector<Event>{{NetState::State_Initialized, ""}, {NetState::State_DisconRecvErr, ""}}));
    EXPECT_EQ(client.State(), NetState::NS_Null);
    std::shared_ptr<NetBitStream> msg;
    EXPECT_EQ(client.GetOneMsg(msg), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
    // Sending after the loss returns a code and adds no connection attempt of its own.
    EXPECT_EQ(client.SendMsg(client.GetSendMsg()), CErrCode::ERR_BASE_NET_SOCKET_DISCONNECT);
}

TEST(NetAsyncTCPClient, SendsFramesAndDisconnectsInOrderWithoutEvents) {
    Server server;
    Events events;
    NetAsyncTCPClient client;
    events.Attach(client);
    ConnectTo(client, server);

    auto out = client.GetSendMsg();
    out->BeginSerialMsg(7);
    out->SerialBoolean(true);
    out->SerialShort(-2);
    out->EndSerialMsg();
    ASSERT_EQ(client.SendMsg(out), CErrCode::ERR_CommonSuccess);
    // The length 4 covers the type 07, the boolean as the single byte 0x31, and -2 as FE FF. The
    // client writes no extra byte after the type, unlike the bodies that Body builds for the other
    // direction.
    EXPECT_EQ(server.Receive(8), (Bytes{0x04, 0x00, 0x00, 0x00, 0x07, 0x31, 0xFE, 0xFF}));
    EXPECT_EQ(client.GetSendMsg(), out) << "the one send stream is reused";

    server.Send(Frame(Body(2, Int32(9))));
    ASSERT_TRUE(NextMsg(client));

    EXPECT_TRUE(client.DisConnect(1));
    // A repeated disconnect also returns true, so callers need not track whether one was already
    // made.
    EXPECT_TRUE(client.DisConnect(0));
    EXPECT_TRUE(server.SeesEndOfStream());
    Settle();
    EXPECT_EQ(events.States(), std::vector<NetState>{NetState::State_Initialized});
    EXPECT_FALSE(client.IsConnected());

    // A new connect after an orderly close starts a fresh frame.
    Server second;
    // The same client object is used again with another peer, and nothing from the earlier
    // connection may leak into the new frame.
    ConnectTo(client, second);
    second.Send(Frame(Body(2, Int32(10))));
    auto msg = NextMsg(client);
    ASSERT_TRUE(msg);
    EXPECT_EQ(FirstInt(*msg), 10);
}

TEST(NetAsyncTCPClient, AStreamCutShortByAnOverflowIsRefused) {
    Server server;
    Events events;
    NetAsyncTCPClient client;
    events.Attach(client);
    ConnectTo(client, server);
    // Three bytes cannot hold the type and a four-byte integer, so the stream marks itself as
    // overflowed while it is written.
    auto small = std::make_shared<NetBitStream>(3);
    small->BeginSerialMsg(1);
    small->SerialInt32(123456);
    small->EndSerialMsg();
    EXPECT_EQ(client.SendMsg(small), CErrCode::ERR_NET_NOT_ENOUGH_BUFFER);
    EXPECT_TRUE(client.IsConnected());
    // The wait of 100 ms shows that no part of the cut stream, not even its prefix, reached the
    // peer; the connection stays up and usable.
    EXPECT_TRUE(server.Receive(1, 100).empty());
    EXPECT_EQ(events.States(), std::vector<NetState>{NetState::State_Initialized});
}

TEST(NetAsyncTCPClient, ASecondSendWhileOneIsUnderWayEndsTheConnection) {
    Server server;
    Events events;
    NetAsyncTCPClient client;
    events.Attach(client);
    ConnectTo(client, server);
    // Far more than the socket buffers hold while the peer reads nothing.
    auto big = std::make_shared<NetBitStream>(16 * 1024 * 1024);
    big->BeginSerialMsg(1);
    big->SerialString(std::string(16 * 1024 * 1024 - 8, 'x'));
    big->EndSerialMsg();
    // An overflowed stream would be refused before any byte left, and then no send would be under
    // way for the second call to meet.
    ASSERT_FALSE(big->Overflowed());
    ASSERT_EQ(client.SendMsg(big), CErrCode::ERR_CommonSuccess);
    auto next = std::make_shared<NetBitStream>();
    next->BeginSerialMsg(2);
    next->EndSerialMsg();
    // The failure is handled inside this call: the event and the reset state are checked right
    // after it, without a wait.
    EXPECT_EQ(client.SendMsg(next), CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION);
    EXPECT_EQ(events.Count(NetState::State_DisconSendErr), 1);
    EXPECT_EQ(client.State(), NetState::NS_Null);
}

TEST(NetAsyncTCPClient, TheRingHolds399MessagesAndDropsThe400th) {
    Server server;
    // Declared before the client, so it outlives the subscriber that writes to it.
    std::vector<int32_t> seen;
    NetAsyncTCPClient client;
    // Read at the peer's close, before the disconnect discards what is waiting.
    client.AddNetStateChange([&](NetState s, const std::string&) {
        // Subscribers run before the queue is emptied, which makes this the last chance to read
        // what has arrived.
        if (s != NetState::State_DisconRecvErr) return;
        std::shared_ptr<NetBitStream> msg;
        while (client.GetOneMsg(msg) == CErrCode::ERR_CommonSuccess) seen.push_back(FirstInt(*msg));
    });
    ConnectTo(client, server);
    Bytes all;
    for (int32_t i = 0; i < 400; ++i) {
        const Bytes f = Frame(Body(1, Int32(i)));
        all.insert(all.end(), f.begin(), f.end());
    }
    server.Send(all);
    // Nothing is read until the peer has closed, so all 400 messages, 10 bytes each, have to find
    // room in the queue together.
    server.CloseClient();
    // The state returns to NS_Null only after the subscriber has finished, so the test thread can
    // read the vector from here on.
    ASSERT_TRUE(WaitFor([&] { return client.State() == NetState::NS_Null; }));
    ASSERT_EQ(seen.size(), 399u);
    // The values 0 to 398 are there in order, so the message dropped is the newest one and no
    // waiting message is overwritten.
    for (int32_t i = 0; i < 399; ++i) ASSERT_EQ(seen[i], i);
}

TEST(NetAsyncTCPClient, ClosingFromSeveralThreadsAtOnceIsSafe) {
    for (int round = 0; round < 10; ++round) {
        Server server;
        Events events;
        NetAsyncTCPClient client;
        events.Attach(client);
        ConnectTo(client, server);
        std::atomic<bool> stop{false};
        std::thread flood([&] {
            const Bytes f = Frame(Body(1, Int32(round)));
            // Once the client has closed, a send fails and throws. The exception has to be caught
            // inside the thread, as one that escapes would end the process.
            try {
                while (!stop) server.Send(f);
            } catch (const std::exception&) {
            }
        });
        // Reading and giving back streams competes with the receive path and with the closing
        // threads, so the queue and its spare streams are in use during the disconnects.
        std::thread consumer([&] {
            std::shared_ptr<NetBitStream> msg;
            while (!stop) {
                if (client.GetOneMsg(msg) == CErrCode::ERR_CommonSuccess) client.ReturnRecvMsg(msg);
            }
        });
        // A first message proves that data is flowing, so the disconnects below interrupt a busy
        // connection and not an idle one.
        ASSERT_TRUE(WaitFor([&] {
            std::shared_ptr<NetBitStream> probe;
            return client.GetOneMsg(probe) == CErrCode::ERR_CommonSuccess;
        }));
        std::thread a([&] { client.DisConnect(0); });
        std::thread b([&] { client.DisConnect(0); });
        client.DisConnect(0);
        a.join();
        b.join();
        stop = true;
        consumer.join();
        flood.join();
        Settle();
        // Cutting off a read by closing from this side must not be taken for a loss caused by the
        // peer.
        EXPECT_EQ(events.Count(NetState::State_DisconRecvErr), 0);
        EXPECT_EQ(client.State(), NetState::NS_Null);
    }
}

TEST(NetAsyncTCPClient, NoSubscriberIsCalledOnceTheClientIsGone) {
    for (int round = 0; round < 5; ++round) {
        Server server;
        // The flag is set only after the destructor has returned. Calls made while it is still
        // running are allowed, and just those that come later are counted.
        std::atomic<bool> gone{false};
        std::atomic<int> lateCalls{0};
        auto client = std::make_unique<NetAsyncTCPClient>();
        client->AddNetStateChange([&](NetState, const std::string&) {
            if (gone) ++lateCalls;
        });
        ConnectTo(*client, server);
        std::atomic<bool> stop{false};
        std::thread flood([&] {
            const Bytes f = Frame(Body(1, Int32(1)));
            try {
                while (!stop) server.Send(f);
            } catch (const std::exception&) {
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The peer closes while the client is being destroyed.
        std::thread closer([&] { server.Hangup(); });
        // The destructor has to wait for a subscriber call already in progress and prevent any new
        // one, while data and the peer's shutdown arrive at the same time.
        client.reset();
        gone = true;
        closer.join();
        stop = true;
        flood.join();
        // A call left behind by the destroyed client would get its chance to run here, before the
        // count is read.
        Settle();
        EXPECT_EQ(lateCalls.load(), 0);
    }
}

namespace {
class RecordingManager : public NetManager {
public:
    // Disconnecting here, while the object is still whole, matters because the event list and the
    // override are gone by the time the base destructor runs.
    ~RecordingManager() override { Disconnect(0); }
    Events events;

protected:
    void NetStateChangeResponse(NetState state, const std::string& message) override { events.Add(state, message); }
};
}  // namespace

TEST(NetManager, RelaysMessagesAndStateUntilDisconnected) {
    RecordingManager manager;
    std::shared_ptr<NetBitStream> msg = std::make_shared<NetBitStream>();
    // Before the first Connect there is no client, which has its own code, and the output pointer
    // is cleared even though it held a stream.
    EXPECT_EQ(manager.GetRevMsg(msg), CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);
    EXPECT_EQ(msg, nullptr);
    EXPECT_EQ(manager.ReturnRecvMsg(std::make_shared<NetBitStream>()), CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);
    EXPECT_EQ(manager.SendMsg(std::make_shared<NetBitStream>()), CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);

    Server server;
    ASSERT_EQ(manager.Connect("127.0.0.1", server.Port()), CErrCode::ERR_CommonSuccess);
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(WaitFor([&] { return manager.Client()->IsConnected(); }));
    EXPECT_EQ(manager.GetRevMsg(msg), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);

    server.Send(Frame(Body(1, Int32(1))));
    ASSERT_TRUE(WaitFor([&] { return manager.GetRevMsg(msg) == CErrCode::ERR_CommonSuccess; }));
    EXPECT_EQ(FirstInt(*msg), 1);
    // The bare pointer is kept only to compare addresses, since the next call moves the shared one
    // away.
    NetBitStream* first = msg.get();
    EXPECT_EQ(manager.ReturnRecvMsg(std::move(msg)), CErrCode::ERR_CommonSuccess);
    // A stream given back carries the next message: no allocation per message.
    server.Send(Frame(Body(1, Int32(2))));
    ASSERT_TRUE(WaitFor([&] { return manager.GetRevMsg(msg) == CErrCode::ERR_CommonSuccess; }));
    EXPECT_EQ(msg.get(), first);
    EXPECT_EQ(FirstInt(*msg), 2);

    auto out = manager.Client()->GetSendMsg();
    out->BeginSerialMsg(9);
    out->EndSerialMsg();
    EXPECT_EQ(manager.SendMsg(out), CErrCode::ERR_CommonSuccess);
    // A message without fields has length 1, for the type byte alone.
    EXPECT_EQ(server.Receive(5), (Bytes{1, 0, 0, 0, 9}));

    manager.Disconnect(0);
    // The manager has already let go of the connection, so the peer's close afterwards must add no
    // event.
    server.CloseClient();
    Settle();
    EXPECT_EQ(manager.events.States(), std::vector<NetState>{NetState::State_Initialized});
}

namespace {
// Reconnects to a second peer when the first one goes away.
class ReconnectingManager : public NetManager {
public:
    explicit ReconnectingManager(int secondPort) : secondPort_(secondPort) {}
    ~ReconnectingManager() override { Disconnect(0); }
    std::atomic<int> reconnects{0};
    std::atomic<int32_t> result{1};

protected:
    void NetStateChangeResponse(NetState state, const std::string&) override {
        // Only the loss of an established connection starts a reconnect, and only once, so a
        // second loss cannot start a loop.
        if (state != NetState::State_DisconRecvErr || reconnects > 0) return;
        // The result is stored before the counter goes up, because the test waits for the counter
        // and then reads the result.
        result = Connect("127.0.0.1", secondPort_);
        ++reconnects;
    }

private:
    int secondPort_;
};
}  // namespace

// Connect is called from a callback of the client it replaces. That old client has to last until
// its callback returns, while the manager already works with the new one.
TEST(NetManager, ReconnectsFromInsideTheOldClientsStateChange) {
    Server first, second;
    ReconnectingManager manager(second.Port());
    ASSERT_EQ(manager.Connect("127.0.0.1", first.Port()), CErrCode::ERR_CommonSuccess);
    ASSERT_TRUE(first.Accept());
    first.CloseClient();
    ASSERT_TRUE(WaitFor([&] { return manager.reconnects.load() == 1; }));
    EXPECT_EQ(manager.result.load(), CErrCode::ERR_CommonSuccess);
    ASSERT_TRUE(second.Accept());
    // Client must now return the replacement, as the old one cannot become connected to the second
    // peer.
    ASSERT_TRUE(WaitFor([&] { return manager.Client()->IsConnected(); }));
    // A message from the second peer shows that receiving goes through the new client too, not
    // just the connect.
    second.Send(Frame(Body(1, Int32(42))));
    std::shared_ptr<NetBitStream> msg;
    ASSERT_TRUE(WaitFor([&] { return manager.GetRevMsg(msg) == CErrCode::ERR_CommonSuccess; }));
    EXPECT_EQ(FirstInt(*msg), 42);
}
