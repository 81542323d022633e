#include "baselib/NetHttpClient.h"

#include "baselib/CErrCode.h"
#include "baselib/Utf8.h"

#include <algorithm>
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

// Only http and https may be fetched; anything else is refused before a transfer exists.
void CheckUrl(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed) throw SetupError("out of memory");
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw SetupError("Invalid URI: \"" + url + "\" could not be parsed");
    }
    char* scheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || scheme == nullptr) {
        throw SetupError("Invalid URI: \"" + url + "\" has no scheme");
    }
    const std::string s = scheme;
    curl_free(scheme);
    if (s != "http" && s != "https") throw SetupError("The URI scheme \"" + s + "\" is not supported");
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

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<NetHttpRequestState*>(user);
    state->streamResponse = true;
    const size_t total = size * count;
    // The transfer buffer is set to the read step, but a larger piece is taken step by step too.
    for (size_t at = 0; at < total; at += state->BufferRead.size()) {
        const size_t n = std::min(state->BufferRead.size(), total - at);
        std::memcpy(state->BufferRead.data(), data + at, n);
        state->m_Data.append(reinterpret_cast<const char*>(state->BufferRead.data()), n);
    }
    return total;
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
    try {
        CheckUrl(url);
        if (cookies) cookieHeader = CookieHeader(*cookies);
        handle.reset(curl_easy_init());
        if (!handle) throw SetupError("cannot create the request");
        CURL* h = handle.get();
        m_State.request = h;
        Check(curl_easy_setopt(h, CURLOPT_URL, url.c_str()));
        Check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"));
        Check(curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
        Check(curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L));
        Check(curl_easy_setopt(h, CURLOPT_MAXREDIRS, 50L));
        Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L));
        Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L));
        Check(curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L));
        Check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
        Check(curl_easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(BUFFER_SIZE)));
        Check(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error));
        Check(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody));
        Check(curl_easy_setopt(h, CURLOPT_WRITEDATA, &m_State));
        if (timeoutMs > 0) {
            Check(curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs)));
            Check(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs)));
        }
        if (!cookieHeader.empty()) Check(curl_easy_setopt(h, CURLOPT_COOKIE, cookieHeader.c_str()));
        if (post) {
            std::string body;
            if (form) {
                for (std::size_t i = 0; i < form->size(); ++i) {
                    const auto& [key, value] = (*form)[i];
                    body += (i == 0 ? "" : "&") + FormEncode(key) + "=" + FormEncode(value);
                }
            }
            m_State.m_Data = std::move(body);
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

        std::thread worker([this, h, &error] {
            m_State.m_Data.clear();
            const CURLcode rc = curl_easy_perform(h);
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &m_State.response);
            m_State.streamResponse = false;
            if (rc != CURLE_OK) {
                CallBack(m_Callback, HTTPCode::ERR_OTHER, error[0] ? error : curl_easy_strerror(rc));
                return;
            }
            const std::string text = Vantor::Base::Str::DecodeUtf8(m_State.m_Data);
            if (!text.empty()) CallBack(m_Callback, HTTPCode::SUCCESS, text);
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
