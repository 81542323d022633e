/*
 * Runs the HTTP client against a real TLS server in the same process to check which certificates
 * and redirects it accepts. The server thread handles one connection while the test thread fetches
 * from it and collects each callback as a pair of code and text. Trusted certificates are set
 * through a static call, so the setting reaches the fresh client that each fetch creates. A test
 * asks whether the handshake succeeded after the fetch, because that question waits for the server
 * thread to end.
 */
#include "baselib/NetHttpClient.h"

#include "LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A TLS server on 127.0.0.1 whose certificate nobody vouches for: it signs its own. It serves one
// request with `answer`.
class SelfSignedServer {
public:
    // Builds the key, certificate, TLS context and listening socket in that order and starts the
    // thread last, so the thread finds each field it uses already set. A failure before that point
    // throws while no thread is running.
    explicit SelfSignedServer(
        std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok")
        : answer_(std::move(answer)) {
        key_.reset(EVP_EC_gen("P-256"));
        cert_.reset(X509_new());
        if (!key_ || !cert_) throw std::runtime_error("cannot make a key");
        X509* cert = cert_.get();
        // The version field counts from zero, so 2 means X.509 v3, the version that allows the
        // extension added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour ago to an hour from now, so expiry cannot be the cause of a refusal.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key_.get());
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer equals subject, and the key that signs below is the certificate's own: that makes
        // it self-signed.
        X509_set_issuer_name(cert, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        // The URL holds an IP address, which a client matches against IP entries of the subject
        // alternative name. Without this entry the trusted fetch could fail on the host name
        // instead.
        std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> san(
            X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
        if (!san || X509_add_ext(cert, san.get(), -1) != 1) throw std::runtime_error("cannot name the host");
        // Signing comes last because the signature covers the fields and the extension set above.
        if (X509_sign(cert, key_.get(), EVP_sha256()) == 0) throw std::runtime_error("cannot sign");

        ctx_.reset(SSL_CTX_new(TLS_server_method()));
        if (!ctx_ || SSL_CTX_use_certificate(ctx_.get(), cert) != 1 ||
            SSL_CTX_use_PrivateKey(ctx_.get(), key_.get()) != 1)
            throw std::runtime_error("cannot set up TLS");

        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the system picks a free one; getsockname below reads back which.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~SelfSignedServer() {
        // Join before closing, since the thread polls and accepts on this socket. If no client
        // connects, the wait lasts until the poll gives up after five seconds.
        thread_.join();
        ::close(listener_);
    }
    SelfSignedServer(const SelfSignedServer&) = delete;
    SelfSignedServer& operator=(const SelfSignedServer&) = delete;

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    // The certificate as PEM text, for a client that is to trust it.
    std::string Pem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(out.get(), cert_.get());
        char* data = nullptr;
        const long n = BIO_get_mem_data(out.get(), &data);
        return std::string(data, static_cast<std::size_t>(n));
    }
    // Whether a request got through the handshake.
    bool Served() {
        // The join makes the thread's write to served_ visible here. An empty thread then takes
        // its place, because the destructor joins again and joining a finished, already joined
        // thread throws.
        thread_.join();
        thread_ = std::thread([] {});
        return served_;
    }

private:
    void Serve() {
        pollfd p{listener_, POLLIN, 0};
        // The time limit lets the joins return even when the client makes no connection.
        if (::poll(&p, 1, 5000) != 1) return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(ctx_.get()), SSL_free);
        SSL_set_fd(ssl.get(), client);
        // A client that rejects the certificate breaks off the handshake, so served_ stays false.
        if (SSL_accept(ssl.get()) == 1) {
            served_ = true;
            // The request's head, so the answer comes after it.
            std::string head;
            char c = 0;
            // Reads one byte at a time up to the blank line that ends the head. The size cap and a
            // failed read also end the loop.
            while (head.size() < 65536 && head.find("\r\n\r\n") == std::string::npos && SSL_read(ssl.get(), &c, 1) == 1)
                head.push_back(c);
            SSL_write(ssl.get(), answer_.data(), static_cast<int>(answer_.size()));
            SSL_shutdown(ssl.get());
        }
        ::close(client);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> cert_{nullptr, X509_free};
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> ctx_{nullptr, SSL_CTX_free};
    std::string answer_;
    int listener_ = -1;
    int port_ = 0;
    bool served_ = false;
    std::thread thread_;
};

using Calls = std::vector<std::pair<int, std::string>>;

// The callback writes into a local vector that is returned at once, so the callback must have run
// by the time the call returns.
Calls Fetch(const std::string& url) {
    NetHttpClient client;
    Calls calls;
    client.CreateGetResponse(
        url, [&](int code, const std::string& text) { calls.emplace_back(code, text); }, 5000);
    return calls;
}

TEST(NetHttpClient, AServerWithASelfSignedCertificateIsRefused) {
    SelfSignedServer server;
    const Calls calls = Fetch(server.Url());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, HTTPCode::ERR_OTHER);
    EXPECT_NE(calls[0].second.find("SSL certificate problem"), std::string::npos) << calls[0].second;
    EXPECT_FALSE(server.Served()) << "nothing is sent to a server that is not trusted";
}

// Trusts one server's certificate for the length of a test.
struct Trust {
    // The certificate text is taken from the server here, so the server has to be declared first.
    explicit Trust(const SelfSignedServer& server) { NetHttpClient::SetTrustedCertificates(server.Pem()); }
    ~Trust() { NetHttpClient::SetTrustedCertificates(""); }
};

TEST(NetHttpClient, ATrustedServerIsFetchedButItsRedirectToHttpIsNot) {
    {
        // This block proves that the trusted certificate works, so the refusal further down can be
        // blamed on the redirect. Its end drops both objects before a second server, with a new
        // key and certificate, is trusted.
        SelfSignedServer server;
        Trust trust(server);
        EXPECT_EQ(Fetch(server.Url()), (Calls{{HTTPCode::SUCCESS, "ok"}}));
        EXPECT_TRUE(server.Served());
    }
    loopback::Server plain;  // a followed redirect would connect here
    const std::string to = "http://127.0.0.1:" + std::to_string(plain.Port()) + "/plain";
    SelfSignedServer server("HTTP/1.1 302 Found\r\nLocation: " + to +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    Trust trust(server);
    const Calls calls = Fetch(server.Url());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, HTTPCode::ERR_OTHER);
    EXPECT_NE(calls[0].second.find("from https to http"), std::string::npos) << calls[0].second;
    // The handshake went through, so the error came after the certificate was accepted.
    EXPECT_TRUE(server.Served());
    EXPECT_FALSE(plain.Accept(100)) << "nothing goes out over plain http";
}

}  // namespace
