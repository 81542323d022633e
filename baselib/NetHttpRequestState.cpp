#include "baselib/NetHttpRequestState.h"

#include <algorithm>

NetHttpRequestState::NetHttpRequestState() : BufferRead(BUFFER_SIZE, 0) {}

void NetHttpRequestState::Reset() {
    m_Data.clear();
    request = nullptr;
    response = 0;
    streamResponse = false;
    std::fill(BufferRead.begin(), BufferRead.end(), uint8_t{0});
}
