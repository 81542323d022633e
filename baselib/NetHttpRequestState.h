#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <curl/curl.h>

// What one request of the HTTP client carries while it runs; made with the client and reused.
class NetHttpRequestState {
public:
    static constexpr int BUFFER_SIZE = 1024;

    NetHttpRequestState();
    void Reset();

    // Each read step of the response body lands here before it joins the text.
    std::vector<uint8_t> BufferRead;
    // The form body before sending, then the response body's bytes.
    std::string m_Data;
    // The transfer under way; the client creates and frees it, this only points at it.
    CURL* request = nullptr;
    // The final status code of the response, 0 before one arrived.
    long response = 0;
    // True while the body is being read.
    bool streamResponse = false;
};
