#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "baselib/NetHttpRequestState.h"

// Codes handed to a ResponseDelegate.
struct HTTPCode {
    static constexpr int SUCCESS = 1;
    static constexpr int ERR_CREATEHANDLE = -301;
    // Declared for callers; a timeout arrives as ERR_OTHER.
    static constexpr int ERR_TIMEOUT = -302;
    static constexpr int ERR_OTHER = -399;
};

using ResponseDelegate = std::function<void(int code, const std::string& text)>;

struct HttpCookie {
    std::string name;
    std::string value;
};
using CookieCollection = std::vector<HttpCookie>;
// Form pairs, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

// One HTTP GET or form POST at a time. The caller is blocked until its request has ended; the
// transfer and the callback run on a worker thread. The callback is called exactly once for every
// request, a 2xx reply with an empty body included (SUCCESS with empty text). Only http and https
// URLs are taken; at most kMaxRedirects redirects are followed, each to http or https but never
// from https to http, and cookies go only to the scheme, host and port they were given for. Server
// certificates and host names of https are always checked. A response body above the process-wide
// cap, or a request that outlasts its timeout, ends as ERR_OTHER.
class NetHttpClient {
public:
    static constexpr int BUFFER_SIZE = 1024;
    static constexpr int kMaxRedirects = 5;
    static constexpr std::size_t kDefaultMaxBodyBytes = 16 * 1024 * 1024;
    static constexpr int kDefaultConnectTimeoutMs = 10000;
    static constexpr int kDefaultTimeoutMs = 60000;

    NetHttpClient();

    // Process-wide: the largest response body taken, and the timeouts of a call that gives none
    // (the settings hand them over at start; values of 0 or less keep the current ones).
    static void SetMaxBodyBytes(std::size_t bytes);
    static void SetDefaultTimeouts(int connectMs, int totalMs);
    static std::size_t maxBodyBytes();
    // Replaces the platform's trusted certificate authorities by these (PEM text) for https;
    // empty gives the platform's back. For tests against a local TLS server only.
    static void SetTrustedCertificates(std::string pem);

    // 0 once the request has ended and the callback ran, or ERR_BASE_NET_HTTP_GETEXCEPTION when
    // it could not be set up, after calling back ERR_CREATEHANDLE. A timeoutMs above 0 limits the
    // connection and the whole request, redirects included; 0 or less takes the default timeouts.
    int CreateGetResponse(const std::string& url, ResponseDelegate callback, int timeoutMs,
                          const CookieCollection* cookies = nullptr);
    // As GET, with ERR_BASE_NET_HTTP_POSTEXCEPTION for a failed setup; the form goes out as
    // application/x-www-form-urlencoded.
    int CreatePostResponse(const std::string& url, ResponseDelegate callback, const HttpForm* form, int timeoutMs,
                           const CookieCollection* cookies = nullptr);
    void Reset();

private:
    int Run(const std::string& url, ResponseDelegate callback, const HttpForm* form, bool post, int timeoutMs,
            const CookieCollection* cookies);

    ResponseDelegate m_Callback;
    NetHttpRequestState m_State;
};
