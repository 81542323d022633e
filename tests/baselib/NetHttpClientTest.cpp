#include "baselib/NetHttpClient.h"

#include "LoopbackPeer.h"
#include "baselib/CErrCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using loopback::Bytes;
using loopback::Server;
using Vantor::Base::ErrCode::CErrCode;

namespace {
using Call = std::pair<int, std::string>;

struct Request {
    std::string head;
    std::string body;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string Response(const std::string& status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           headers + "\r\n" + body;
}

// Serves one connection on 127.0.0.1: reads one request and answers it, or, with no answer
// given, holds the connection until the client gives up.
class Responder {
public:
    explicit Responder(std::string answer = "") : thread_([this, answer = std::move(answer)] { Serve(answer); }) {}
    ~Responder() { thread_.join(); }

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(server_.Port()) + path;
    }
    Request Received() {
        thread_.join();
        thread_ = std::thread([] {});
        return request_;
    }

private:
    void Serve(const std::string& answer) {
        if (!server_.Accept()) return;
        std::string head;
        while (head.size() < 65536 && head.find("\r\n\r\n") == std::string::npos) {
            const Bytes b = server_.Receive(1);
            if (b.empty()) return;
            head.push_back(static_cast<char>(b[0]));
        }
        request_.head = head;
        const std::string lower = Lower(head);
        const auto at = lower.find("content-length:");
        if (at != std::string::npos) {
            const std::size_t length = std::stoul(lower.substr(at + 15));
            const Bytes body = server_.Receive(length);
            request_.body.assign(body.begin(), body.end());
        }
        if (answer.empty()) {
            server_.SeesEndOfStream(5000);
        } else {
            try {
                server_.Send(Bytes(answer.begin(), answer.end()));
            } catch (const std::runtime_error&) {
                // The client may hang up early, on a body it refuses.
            }
        }
        server_.CloseClient();
    }

    Server server_;
    Request request_;
    std::thread thread_;
};

struct Recorder {
    std::vector<Call> calls;
    ResponseDelegate Delegate() {
        return [this](int code, const std::string& text) { calls.emplace_back(code, text); };
    }
};

// Every call a GET of `answer` from a fresh local server brought.
std::vector<Call> GetFrom(const std::string& answer, int timeoutMs) {
    Responder responder(answer);
    NetHttpClient client;
    Recorder rec;
    EXPECT_EQ(client.CreateGetResponse(responder.Url(), rec.Delegate(), timeoutMs), 0);
    return rec.calls;
}

// The process-wide cap and default timeouts for one test, put back to their defaults after it.
struct Limits {
    Limits(std::size_t maxBody, int connectMs, int totalMs) {
        NetHttpClient::SetMaxBodyBytes(maxBody);
        NetHttpClient::SetDefaultTimeouts(connectMs, totalMs);
    }
    ~Limits() {
        NetHttpClient::SetMaxBodyBytes(NetHttpClient::kDefaultMaxBodyBytes);
        NetHttpClient::SetDefaultTimeouts(NetHttpClient::kDefaultConnectTimeoutMs, NetHttpClient::kDefaultTimeoutMs);
    }
};

std::string Redirect(const std::string& status, const std::string& to) {
    return Response(status, "moved", "Location: " + to + "\r\n");
}

// `hops` servers, each redirecting to the next, and `last` behind them: the first one's URL is
// where the chain starts.
struct Chain {
    Chain(int hops, const std::string& lastUrl) {
        std::string next = lastUrl;
        for (int i = 0; i < hops; ++i) {
            links.push_back(std::make_unique<Responder>(Redirect("302 Found", next)));
            next = links.back()->Url("/hop" + std::to_string(hops - i - 1));
        }
        start = next;
    }
    std::vector<std::unique_ptr<Responder>> links;
    std::string start;
};
}  // namespace

TEST(NetHttpClient, GetDeliversTheBodyOnce) {
    Responder responder(Response("200 OK", "ok"));
    NetHttpClient client;
    Recorder rec;
    EXPECT_EQ(client.CreateGetResponse(responder.Url("/path?q=1"), rec.Delegate(), 3000), 0);
    EXPECT_EQ(rec.calls, (std::vector<Call>{{HTTPCode::SUCCESS, "ok"}}));
    const Request req = responder.Received();
    EXPECT_EQ(req.head.rfind("GET /path?q=1 HTTP/1.1\r\n", 0), 0u) << req.head;
}

TEST(NetHttpClient, ALongBodyArrivesAsOneTextWithSplitCharactersWhole) {
    // The two bytes of U+00E9 straddle the first 1024-byte read.
    const std::string body = std::string(1023, 'a') + "\xC3\xA9" + std::string(1975, 'b');
    Responder responder(Response("200 OK", body));
    NetHttpClient client;
    Recorder rec;
    EXPECT_EQ(client.CreateGetResponse(responder.Url(), rec.Delegate(), 3000), 0);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].first, HTTPCode::SUCCESS);
    EXPECT_EQ(rec.calls[0].second, body);
}

TEST(NetHttpClient, AnErrorStatusIsAFailureWithoutItsBody) {
    Responder responder(Response("404 Not Found", "missing page"));
    NetHttpClient client;
    Recorder rec;
    EXPECT_EQ(client.CreateGetResponse(responder.Url(), rec.Delegate(), 3000), 0);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].first, HTTPCode::ERR_OTHER);
    EXPECT_NE(rec.calls[0].second.find("404"), std::string::npos) << rec.calls[0].second;
}

TEST(NetHttpClient, AnEmptyBodyIsCalledBackOnceAsSuccess) {
    for (const std::string status : {"200 OK", "204 No Content"}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(GetFrom(Response(status, ""), 3000), (std::vector<Call>{{HTTPCode::SUCCESS, ""}}));
    }
}

TEST(NetHttpClient, EveryOutcomeCallsBackExactlyOnce) {
    Limits limits(64, NetHttpClient::kDefaultConnectTimeoutMs, NetHttpClient::kDefaultTimeoutMs);
    struct Case {
        const char* what;
        std::string answer;  // empty: the server never answers
        int code;
    };
    const Case cases[] = {
        {"a body", Response("200 OK", "ok"), HTTPCode::SUCCESS},
        {"an empty body", Response("200 OK", ""), HTTPCode::SUCCESS},
        {"not found", Response("404 Not Found", "gone"), HTTPCode::ERR_OTHER},
        {"a server error", Response("500 Internal Server Error", ""), HTTPCode::ERR_OTHER},
        {"a body over the cap", Response("200 OK", std::string(65, 'x')), HTTPCode::ERR_OTHER},
        {"a redirect to another scheme", Redirect("301 Moved Permanently", "ftp://127.0.0.1/x"), HTTPCode::ERR_OTHER},
        {"a redirect without a place", Response("302 Found", "stay"), HTTPCode::SUCCESS},
        {"a reply cut off", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", HTTPCode::ERR_OTHER},
        {"no answer in time", "", HTTPCode::ERR_OTHER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Call> calls = GetFrom(c.answer, 300);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, c.code) << calls[0].second;
    }
}

TEST(NetHttpClient, ABodyOverTheCapFailsWhetherAnnouncedOrNot) {
    Limits limits(4096, NetHttpClient::kDefaultConnectTimeoutMs, NetHttpClient::kDefaultTimeoutMs);
    const auto unannounced = [](const std::string& body) {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
    };
    struct Case {
        const char* what;
        std::string answer;
        int code;
    };
    const Case cases[] = {
        {"at the cap", Response("200 OK", std::string(4096, 'a')), HTTPCode::SUCCESS},
        {"one over, announced", Response("200 OK", std::string(4097, 'a')), HTTPCode::ERR_OTHER},
        {"at the cap, read to the end", unannounced(std::string(4096, 'a')), HTTPCode::SUCCESS},
        {"one over, read to the end", unannounced(std::string(4097, 'a')), HTTPCode::ERR_OTHER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Call> calls = GetFrom(c.answer, 3000);
        const std::string text =
            c.code == HTTPCode::SUCCESS ? std::string(4096, 'a') : "The response body is larger than 4096 bytes";
        EXPECT_EQ(calls, (std::vector<Call>{{c.code, text}}));
    }
}

TEST(NetHttpClient, TheDefaultCapIsSixteenMebibytes) {
    EXPECT_EQ(NetHttpClient::maxBodyBytes(), 16u * 1024 * 1024);
    EXPECT_EQ(GetFrom(Response("200 OK", std::string(16 * 1024 * 1024 + 1, 'a')), 5000),
              (std::vector<Call>{{HTTPCode::ERR_OTHER, "The response body is larger than 16777216 bytes"}}));
}

TEST(NetHttpClient, ACallWithoutATimeoutTakesTheDefaultOnes) {
    {
        Limits limits(NetHttpClient::kDefaultMaxBodyBytes, 5000, 300);
        Responder silent;
        NetHttpClient client;
        Recorder rec;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(client.CreateGetResponse(silent.Url(), rec.Delegate(), 0), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls[0].first, HTTPCode::ERR_OTHER);
        EXPECT_NE(rec.calls[0].second.find("timed out"), std::string::npos) << rec.calls[0].second;
    }
    // A listener whose one-place accept queue is taken leaves the connect pending: only the connect
    // timeout ends it.
    Limits limits(NetHttpClient::kDefaultMaxBodyBytes, 300, 30000);
    Server full(0);
    Server::Filler filler(full.Port());
    NetHttpClient client;
    Recorder rec;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.CreateGetResponse("http://127.0.0.1:" + std::to_string(full.Port()) + "/", rec.Delegate(), -1), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].first, HTTPCode::ERR_OTHER);
    EXPECT_NE(rec.calls[0].second.find("onnect"), std::string::npos) << rec.calls[0].second;
}

TEST(NetHttpClient, FiveRedirectsAreFollowedAndASixthIsNot) {
    {
        Responder end(Response("200 OK", "end"));
        Chain chain(5, end.Url("/end"));
        NetHttpClient client;
        Recorder rec;
        EXPECT_EQ(client.CreateGetResponse(chain.start, rec.Delegate(), 5000), 0);
        EXPECT_EQ(rec.calls, (std::vector<Call>{{HTTPCode::SUCCESS, "end"}}));
        EXPECT_EQ(end.Received().head.rfind("GET /end HTTP/1.1\r\n", 0), 0u);
    }
    Server trap;
    Chain chain(6, "http://127.0.0.1:" + std::to_string(trap.Port()) + "/seventh");
    NetHttpClient client;
    Recorder rec;
    EXPECT_EQ(client.CreateGetResponse(chain.start, rec.Delegate(), 5000), 0);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].first, HTTPCode::ERR_OTHER);
    EXPECT_NE(rec.calls[0].second.find("redirect"), std::string::npos) << rec.calls[0].second;
    EXPECT_FALSE(trap.Accept(100)) << "the sixth redirect is not followed";
}

TEST(NetHttpClient, AFormRedirectedBy303IsFetchedAndBy307IsSentAgain) {
    struct Case {
        const char* status;
        const char* method;
        const char* body;
    };
    for (const Case& c : {Case{"303 See Other", "GET", ""}, Case{"302 Found", "GET", ""},
                          Case{"307 Temporary Redirect", "POST", "a=1"}}) {
        SCOPED_TRACE(c.status);
        Responder target(Response("200 OK", "there"));
        Responder first(Redirect(c.status, target.Url("/after")));
        NetHttpClient client;
        Recorder rec;
        const HttpForm form{{"a", "1"}};
        EXPECT_EQ(client.CreatePostResponse(first.Url("/form"), rec.Delegate(), &form, 5000), 0);
        EXPECT_EQ(rec.calls, (std::vector<Call>{{HTTPCode::SUCCESS, "there"}}));
        const Request req = target.Received();
        EXPECT_EQ(req.head.rfind(std::string(c.method) + " /after HTTP/1.1\r\n", 0), 0u) << req.head;
        EXPECT_EQ(req.body, c.body);
    }
}

TEST(NetHttpClient, CookiesAreNotCarriedToAnotherOriginOnARedirect) {
    Responder other(Response("200 OK", "elsewhere"));
    Responder first(Redirect("302 Found", other.Url("/")));
    NetHttpClient client;
    Recorder rec;
    const CookieCollection cookies{{"session", "abc"}};
    EXPECT_EQ(client.CreateGetResponse(first.Url(), rec.Delegate(), 5000, &cookies), 0);
    EXPECT_EQ(rec.calls, (std::vector<Call>{{HTTPCode::SUCCESS, "elsewhere"}}));
    EXPECT_NE(first.Received().head.find("\r\nCookie: session=abc\r\n"), std::string::npos);
    EXPECT_EQ(Lower(other.Received().head).find("cookie:"), std::string::npos);
}

TEST(NetHttpClient, PostSendsTheFormEncodedInItsOrder) {
    struct Case {
        HttpForm form;
        std::string body;
    };
    for (const Case& c : {Case{{{"a", "1"}, {"b", "x y"}}, "a=1&b=x+y"},
                          Case{{{"z", "&=\xC3\xA9"}, {"a", "~/"}}, "z=%26%3D%C3%A9&a=%7E%2F"}, Case{{}, ""}}) {
        Responder responder(Response("200 OK", "done"));
        NetHttpClient client;
        Recorder rec;
        EXPECT_EQ(client.CreatePostResponse(responder.Url("/form"), rec.Delegate(), &c.form, 3000), 0);
        EXPECT_EQ(rec.calls, (std::vector<Call>{{HTTPCode::SUCCESS, "done"}}));
        const Request req = responder.Received();
        EXPECT_EQ(req.head.rfind("POST /form HTTP/1.1\r\n", 0), 0u) << req.head;
        EXPECT_NE(Lower(req.head).find("content-type: application/x-www-form-urlencoded\r\n"), std::string::npos);
        EXPECT_EQ(req.body, c.body);
    }
    Responder responder(Response("200 OK", "done"));
    NetHttpClient client;
    Recorder rec;
    EXPECT_EQ(client.CreatePostResponse(responder.Url(), rec.Delegate(), nullptr, 3000), 0);
    EXPECT_EQ(responder.Received().body, "");
}

TEST(NetHttpClient, OnlyHttpAndHttpsUrlsAreTaken) {
    for (const std::string url :
         {"ftp://127.0.0.1/file", "file:///etc/passwd", "gopher://127.0.0.1/", "dict://127.0.0.1:1/", "not a url", "",
          "127.0.0.1/path", "http://127.0.0.1/a b", "http://127.0.0.1/\r\nX-Injected: 1"}) {
        NetHttpClient client;
        Recorder get, post;
        EXPECT_EQ(client.CreateGetResponse(url, get.Delegate(), 1000), CErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION) << url;
        const HttpForm form{{"a", "1"}};
        EXPECT_EQ(client.CreatePostResponse(url, post.Delegate(), &form, 1000),
                  CErrCode::ERR_BASE_NET_HTTP_POSTEXCEPTION)
            << url;
        ASSERT_EQ(get.calls.size(), 1u) << url;
        EXPECT_EQ(get.calls[0].first, HTTPCode::ERR_CREATEHANDLE);
        EXPECT_FALSE(get.calls[0].second.empty());
        ASSERT_EQ(post.calls.size(), 1u) << url;
        EXPECT_EQ(post.calls[0].first, HTTPCode::ERR_CREATEHANDLE);
    }
}

TEST(NetHttpClient, ARedirectToAnotherSchemeIsNotFollowed) {
    Server trap;  // an ftp URL on a live port: a followed redirect would connect here
    Responder responder(
        Response("302 Found", "", "Location: ftp://127.0.0.1:" + std::to_string(trap.Port()) + "/x\r\n"));
    NetHttpClient client;
    Recorder rec;
    EXPECT_EQ(client.CreateGetResponse(responder.Url(), rec.Delegate(), 3000), 0);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].first, HTTPCode::ERR_OTHER);
    EXPECT_FALSE(trap.Accept(100));
}

TEST(NetHttpClient, CookiesGoOutInTheirHeaderAndUnsafeOnesAreRefused) {
    Responder responder(Response("200 OK", "ok"));
    NetHttpClient client;
    Recorder rec;
    const CookieCollection cookies{{"session", "abc"}, {"lang", "zh"}};
    EXPECT_EQ(client.CreateGetResponse(responder.Url(), rec.Delegate(), 3000, &cookies), 0);
    EXPECT_NE(responder.Received().head.find("\r\nCookie: session=abc; lang=zh\r\n"), std::string::npos);

    for (const CookieCollection& bad :
         {CookieCollection{{"a", "1\r\nX-Injected: 1"}}, CookieCollection{{"a", "1; admin=1"}},
          CookieCollection{{"", "1"}}, CookieCollection{{"a b", "1"}}}) {
        Recorder refused;
        EXPECT_EQ(client.CreateGetResponse("http://127.0.0.1:1/", refused.Delegate(), 1000, &bad),
                  CErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION);
        ASSERT_EQ(refused.calls.size(), 1u);
        EXPECT_EQ(refused.calls[0].first, HTTPCode::ERR_CREATEHANDLE);
    }
}

TEST(NetHttpClient, TimeoutsAndRefusedConnectionsArriveAsFailures) {
    {
        Responder silent;  // takes the request and never answers
        NetHttpClient client;
        Recorder rec;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(client.CreateGetResponse(silent.Url(), rec.Delegate(), 200), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls[0].first, HTTPCode::ERR_OTHER);
    }
    NetHttpClient client;
    Recorder rec;
    EXPECT_EQ(client.CreateGetResponse("http://127.0.0.1:" + std::to_string(loopback::ClosedPort()) + "/",
                                       rec.Delegate(), 1000),
              0);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].first, HTTPCode::ERR_OTHER);
}
