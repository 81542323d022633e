#include "baselib/NetHttpClient.h"

#include "baselib/CErrCode.h"
#include "baselib/Utf8.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {
using Vantor::Base::ErrCode::CErrCode;

struct SetupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Check(CURLcode rc) {
    if (rc != CURLE_OK) throw SetupError(curl_easy_strerror(rc));
}

std::atomic<std::size_t> g_maxBodyBytes{NetHttpClient::kDefaultMaxBodyBytes};
std::atomic<int> g_connectTimeoutMs{NetHttpClient::kDefaultConnectTimeoutMs};
std::atomic<int> g_timeoutMs{NetHttpClient::kDefaultTimeoutMs};
std::mutex g_trustLock;
std::string g_trustedPem;

// What the worker needs of one URL: its scheme and its origin (scheme, host and port).
struct UrlParts {
    std::string scheme;
    std::string origin;
};

// Only http and https may be fetched; anything else is refused before a transfer exists.
UrlParts CheckUrl(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed) throw SetupError("out of memory");
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw SetupError("Invalid URI: \"" + url + "\" could not be parsed");
    }
    const auto part = [&](CURLUPart which, unsigned flags) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK || text == nullptr) return std::string();
        std::string out = text;
        curl_free(text);
        return out;
    };
    UrlParts parts{part(CURLUPART_SCHEME, 0), {}};
    if (parts.scheme.empty()) throw SetupError("Invalid URI: \"" + url + "\" has no scheme");
    if (parts.scheme != "http" && parts.scheme != "https")
        throw SetupError("The URI scheme \"" + parts.scheme + "\" is not supported");
    parts.origin = parts.scheme + "://" + part(CURLUPART_HOST, 0) + ":" + part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    return parts;
}

bool IsTokenChar(unsigned char c) { return c > 0x20 && c < 0x7F && !std::strchr("()<>@,;:\\\"/[]?={}", c); }

// Cookies go into a request header: a name or value that could end the header or add another
// cookie is refused.
std::string CookieHeader(const CookieCollection& cookies) {
    std::string header;
    for (const auto& c : cookies) {
        if (c.name.empty() || !std::all_of(c.name.begin(), c.name.end(),
                                           [](char ch) { return IsTokenChar(static_cast<unsigned char>(ch)); })) {
            throw SetupError("invalid cookie name \"" + c.name + "\"");
        }
        for (char ch : c.value) {
            const auto u = static_cast<unsigned char>(ch);
            if (u < 0x20 || u == 0x7F || ch == ';' || ch == ',') {
                throw SetupError("invalid value for cookie \"" + c.name + "\"");
            }
        }
        if (!header.empty()) header += "; ";
        header += c.name + "=" + c.value;
    }
    return header;
}

std::string FormEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alnum || ch == '-' || ch == '_' || ch == '.' || ch == '*') {
            out.push_back(ch);
        } else if (ch == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

// The body of one response as it arrives, with the cap it must stay under.
struct Body {
    NetHttpRequestState* state;
    std::size_t cap;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    NetHttpRequestState* state = body->state;
    state->streamResponse = true;
    const size_t total = size * count;
    if (total > body->cap - std::min(body->cap, state->m_Data.size())) {
        body->tooLarge = true;
        return 0;  // ends the transfer
    }
    // The transfer buffer is set to the read step, but a larger piece is taken step by step too.
    for (size_t at = 0; at < total; at += state->BufferRead.size()) {
        const size_t n = std::min(state->BufferRead.size(), total - at);
        std::memcpy(state->BufferRead.data(), data + at, n);
        state->m_Data.append(reinterpret_cast<const char*>(state->BufferRead.data()), n);
    }
    return total;
}

using Outcome = std::pair<int, std::string>;
using SteadyClock = std::chrono::steady_clock;

// Runs the request and follows its redirects one by one, so that each hop is checked before it
// is taken: at most kMaxRedirects of them, never from https to http, and the cookies only to
// their own origin.
Outcome Transfer(CURL* h, Body& body, UrlParts at, bool post, SteadyClock::time_point deadline, long connectMs,
                 char* error) {
    const std::string cookieOrigin = at.origin;
    NetHttpRequestState& state = *body.state;
    for (int hop = 0;; ++hop) {
        const long left = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count());
        if (left <= 0) return {HTTPCode::ERR_OTHER, "The operation has timed out"};
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, left);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(left, connectMs));
        state.m_Data.clear();
        error[0] = '\0';
        const CURLcode rc = curl_easy_perform(h);
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &state.response);
        state.streamResponse = false;
        if (body.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
            return {HTTPCode::ERR_OTHER, "The response body is larger than " + std::to_string(body.cap) + " bytes"};
        if (rc != CURLE_OK) return {HTTPCode::ERR_OTHER, error[0] ? error : curl_easy_strerror(rc)};
        char* location = nullptr;
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
        if (state.response < 300 || state.response >= 400 || location == nullptr)
            return {HTTPCode::SUCCESS, Vantor::Base::Str::DecodeUtf8(state.m_Data)};
        if (hop == NetHttpClient::kMaxRedirects)
            return {HTTPCode::ERR_OTHER, "Too many automatic redirections were attempted (more than " +
                                             std::to_string(NetHttpClient::kMaxRedirects) + ")"};
        const std::string next = location;
        UrlParts to;
        try {
            to = CheckUrl(next);
        } catch (const SetupError& e) {
            return {HTTPCode::ERR_OTHER, std::string("Redirect refused: ") + e.what()};
        }
        if (at.scheme == "https" && to.scheme == "http")
            return {HTTPCode::ERR_OTHER, "Redirect refused: from https to http (" + next + ")"};
        curl_easy_setopt(h, CURLOPT_URL, next.c_str());
        if (to.origin != cookieOrigin) curl_easy_setopt(h, CURLOPT_COOKIE, static_cast<char*>(nullptr));
        // As the platform does: a form answered by 301, 302 or 303 is followed by a plain GET.
        if (post && (state.response == 301 || state.response == 302 || state.response == 303)) {
            curl_easy_setopt(h, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
            curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
            post = false;
        }
        at = std::move(to);
    }
}

void CallBack(const ResponseDelegate& callback, int code, const std::string& text) {
    if (!callback) return;
    try {
        callback(code, text);
    } catch (...) {
        // A failing callback is the caller's; it must not end the worker thread.
    }
}
}  // namespace

NetHttpClient::NetHttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void NetHttpClient::SetMaxBodyBytes(std::size_t bytes) {
    if (bytes > 0) g_maxBodyBytes = bytes;
}

void NetHttpClient::SetDefaultTimeouts(int connectMs, int totalMs) {
    if (connectMs > 0) g_connectTimeoutMs = connectMs;
    if (totalMs > 0) g_timeoutMs = totalMs;
}

std::size_t NetHttpClient::maxBodyBytes() { return g_maxBodyBytes; }

void NetHttpClient::SetTrustedCertificates(std::string pem) {
    std::lock_guard<std::mutex> guard(g_trustLock);
    g_trustedPem = std::move(pem);
}

void NetHttpClient::Reset() {
    m_Callback = nullptr;
    m_State.Reset();
}

int NetHttpClient::CreateGetResponse(const std::string& url, ResponseDelegate callback, int timeoutMs,
                                     const CookieCollection* cookies) {
    return Run(url, std::move(callback), nullptr, false, timeoutMs, cookies);
}

int NetHttpClient::CreatePostResponse(const std::string& url, ResponseDelegate callback, const HttpForm* form,
                                      int timeoutMs, const CookieCollection* cookies) {
    return Run(url, std::move(callback), form, true, timeoutMs, cookies);
}

int NetHttpClient::Run(const std::string& url, ResponseDelegate callback, const HttpForm* form, bool post,
                       int timeoutMs, const CookieCollection* cookies) {
    m_Callback = std::move(callback);
    m_State.Reset();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(nullptr, curl_easy_cleanup);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    char error[CURL_ERROR_SIZE] = {};
    std::string cookieHeader;
    Body body{&m_State, g_maxBodyBytes};
    const long connectMs = timeoutMs > 0 ? timeoutMs : g_connectTimeoutMs.load();
    const auto deadline =
        SteadyClock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : g_timeoutMs.load());
    std::string trusted;
    {
        std::lock_guard<std::mutex> guard(g_trustLock);
        trusted = g_trustedPem;
    }
    try {
        const UrlParts parts = CheckUrl(url);
        if (cookies) cookieHeader = CookieHeader(*cookies);
        handle.reset(curl_easy_init());
        if (!handle) throw SetupError("cannot create the request");
        CURL* h = handle.get();
        m_State.request = h;
        Check(curl_easy_setopt(h, CURLOPT_URL, url.c_str()));
        Check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"));
        // Redirects are followed one by one in Transfer, each hop checked first.
        Check(curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L));
        Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L));
        Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L));
        if (!trusted.empty()) {
            curl_blob blob{trusted.data(), trusted.size(), CURL_BLOB_COPY};
            Check(curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &blob));
        }
        Check(curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L));
        Check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
        Check(curl_easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(BUFFER_SIZE)));
        Check(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error));
        Check(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody));
        Check(curl_easy_setopt(h, CURLOPT_WRITEDATA, &body));
        // A body announced as too large is refused before it is read.
        Check(curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.cap)));
        if (!cookieHeader.empty()) Check(curl_easy_setopt(h, CURLOPT_COOKIE, cookieHeader.c_str()));
        if (post) {
            std::string formBody;
            if (form) {
                for (std::size_t i = 0; i < form->size(); ++i) {
                    const auto& [key, value] = (*form)[i];
                    formBody += (i == 0 ? "" : "&") + FormEncode(key) + "=" + FormEncode(value);
                }
            }
            m_State.m_Data = std::move(formBody);
            headers.reset(curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
            if (!headers) throw SetupError("out of memory");
            curl_slist* more = curl_slist_append(headers.get(), "Expect:");
            if (!more) throw SetupError("out of memory");
            Check(curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()));
            Check(curl_easy_setopt(h, CURLOPT_POST, 1L));
            Check(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_State.m_Data.size())));
            // libcurl copies the body, so the state can take the response into the same text.
            Check(curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, m_State.m_Data.c_str()));
        } else {
            Check(curl_easy_setopt(h, CURLOPT_HTTPGET, 1L));
        }

        std::thread worker([&] {
            const Outcome outcome = Transfer(h, body, parts, post, deadline, connectMs, error);
            CallBack(m_Callback, outcome.first, outcome.second);
        });
        worker.join();
    } catch (const std::exception& e) {
        CallBack(m_Callback, HTTPCode::ERR_CREATEHANDLE, e.what());
        m_State.request = nullptr;
        return post ? CErrCode::ERR_BASE_NET_HTTP_POSTEXCEPTION : CErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION;
    }
    m_State.request = nullptr;
    return CErrCode::ERR_CommonSuccess;
}
