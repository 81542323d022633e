#pragma once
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
// transfer and the callback run on a worker thread. Only http and https URLs are taken, redirects
// included, and server certificates and host names of https are always checked.
class NetHttpClient {
public:
    static constexpr int BUFFER_SIZE = 1024;

    NetHttpClient();

    // 0 once the request has ended (the callback ran, or the body was empty), or
    // ERR_BASE_NET_HTTP_GETEXCEPTION when it could not be set up, after calling back
    // ERR_CREATEHANDLE. A timeoutMs of 0 or less sets no limit.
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
