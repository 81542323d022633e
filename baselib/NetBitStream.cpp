/*
 * Writes and reads message values, low byte first, in a buffer that starts with HEAD_LENGTH bytes
 * for the body length. position_ and limit_ count body bytes only, so every buffer access adds the
 * header size. A message is built with BeginSerialMsg, the Serial methods and then EndSerialMsg,
 * which fills in the header. For reading, LoadBytes takes a whole frame, header included. Writes
 * that do not fit set a flag instead of throwing.
 */
#include "baselib/NetBitStream.h"

#include "baselib/Utf8.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Vantor::Base::Net {

NetBitStream::NetBitStream() : NetBitStream(MSG_DEFAULT_LENGTH) {}

NetBitStream::NetBitStream(int32_t capacity) {
    if (capacity < 0) throw std::invalid_argument("NetBitStream capacity must not be negative");
    limit_ = capacity;
    buffer_.assign(static_cast<std::size_t>(capacity) + HEAD_LENGTH, 0);
}

NetBitStream::NetBitStream(const uint8_t*, int32_t) {}

void NetBitStream::Reset() {
    position_ = 0;
    overflowed_ = false;
    std::fill(buffer_.begin(), buffer_.end(), uint8_t{0});
}

// Every access also stays inside the buffer itself, in case a replaced buffer is shorter than
// the limit promises.
bool NetBitStream::Fits(int64_t size) const {
    // Summed in 64 bits so that a large size cannot wrap. With limit_ 10 and position_ 8, a size
    // of 2 ends at 10 and fits; a size of 4 ends at 12 and does not.
    const int64_t end = int64_t{position_} + size;
    return position_ >= 0 && end <= limit_ && end + HEAD_LENGTH <= static_cast<int64_t>(buffer_.size());
}

// A negative size would move the end backwards and pass Fits, so it is refused first; string
// counts come from the received data.
bool NetBitStream::Readable(int64_t size) const { return size >= 0 && Fits(size); }

void NetBitStream::WriteLE(uint64_t value, int32_t size) {
    if (!Fits(size)) {
        // Nothing is written and the position stays, so a later, smaller value may still go in.
        // The flag therefore stays set until Reset.
        overflowed_ = true;
        return;
    }
    for (int32_t i = 0; i < size; ++i) {
        // 0x1234 written as two bytes is stored as 34 12, whatever the machine's own byte order.
        buffer_[HEAD_LENGTH + position_ + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    position_ += size;
}

// Does no bounds check of its own; callers must have asked Readable for the same size.
uint64_t NetBitStream::ReadLE(int32_t size) {
    uint64_t v = 0;
    for (int32_t i = 0; i < size; ++i) {
        v |= uint64_t{buffer_[HEAD_LENGTH + position_ + i]} << (8 * i);
    }
    position_ += size;
    return v;
}

void NetBitStream::BeginSerialMsg(uint8_t type) {
    Reset();
    SerialByte(type);
}

void NetBitStream::SerialByte(uint8_t value) { WriteLE(value, BYTE_LEN); }
// DeserialBoolean takes any byte other than 0x31 as false, even 1.
void NetBitStream::SerialBoolean(bool value) { WriteLE(value ? 0x31 : 0x30, BYTE_LEN); }
void NetBitStream::SerialShort(int16_t value) { WriteLE(static_cast<uint16_t>(value), SHORT16_LEN); }
void NetBitStream::SerialUShort(uint16_t value) { WriteLE(value, SHORT16_LEN); }
void NetBitStream::SerialInt32(int32_t value) { WriteLE(static_cast<uint32_t>(value), INT32_LEN); }
void NetBitStream::SerialUInt32(uint32_t value) { WriteLE(value, INT32_LEN); }
void NetBitStream::SerialFloat(float value) { WriteLE(std::bit_cast<uint32_t>(value), FLOAT_LEN); }

void NetBitStream::SerialString(std::string_view text) {
    // The count and the bytes are checked apart: the count may go in without the bytes.
    const int64_t n = static_cast<int64_t>(text.size());
    if (n > INT32_MAX) {
        overflowed_ = true;
        return;
    }
    // The prefix counts bytes, not characters.
    SerialInt32(static_cast<int32_t>(n));
    if (!Fits(n)) {
        overflowed_ = true;
        return;
    }
    std::copy(text.begin(), text.end(), buffer_.begin() + HEAD_LENGTH + position_);
    position_ += static_cast<int32_t>(n);
}

void NetBitStream::EndSerialMsg() {
    if (buffer_.size() < HEAD_LENGTH) return;
    // The length is taken from position_, so this must come after the last write. A body of 300
    // bytes puts 2C 01 in the first two header bytes.
    const auto len = static_cast<uint32_t>(position_);
    for (int i = 0; i < HEAD_LENGTH; ++i) buffer_[i] = static_cast<uint8_t>(len >> (8 * i));
}

void NetBitStream::LoadBytes(const std::vector<uint8_t>& bytes, int32_t offset, int32_t count) {
    if (offset < 0 || count < 0 || int64_t{offset} + count > static_cast<int64_t>(bytes.size())) {
        throw std::out_of_range("NetBitStream::LoadBytes: range outside the source bytes");
    }
    // A buffer that is already large enough is kept, old bytes past the new frame included; limit_
    // keeps reads away from them. position_ is not rewound, so a reused stream needs Reset before
    // loading.
    if (buffer_.size() < static_cast<std::size_t>(count)) {
        buffer_.assign(static_cast<std::size_t>(count) + HEAD_LENGTH, 0);
    }
    std::copy_n(bytes.begin() + offset, count, buffer_.begin());
    // count includes the header. A count shorter than the header makes the limit negative, and
    // then no read fits.
    limit_ = count - HEAD_LENGTH;
}

void NetBitStream::GetMsgType(uint8_t& type) {
    DeserialByte(type);
    position_ += BYTE_LEN;
}

void NetBitStream::DeserialByte(uint8_t& value) {
    value = 0;
    // When too few bytes remain, the value is 0 and the position stays, which the caller cannot
    // tell from a real 0. The other numeric reads behave the same way.
    if (Readable(BYTE_LEN)) value = static_cast<uint8_t>(ReadLE(BYTE_LEN));
}

void NetBitStream::DeserialBoolean(bool& value) {
    value = false;
    if (Readable(BYTE_LEN)) value = ReadLE(BYTE_LEN) == 0x31;
}

void NetBitStream::DeserialShort(int16_t& value) {
    value = 0;
    if (Readable(SHORT16_LEN)) value = static_cast<int16_t>(ReadLE(SHORT16_LEN));
}

void NetBitStream::DeserialUShort(uint16_t& value) {
    value = 0;
    if (Readable(SHORT16_LEN)) value = static_cast<uint16_t>(ReadLE(SHORT16_LEN));
}

void NetBitStream::DeserialInt32(int32_t& value) {
    value = 0;
    if (Readable(INT32_LEN)) value = static_cast<int32_t>(ReadLE(INT32_LEN));
}

void NetBitStream::DeserialUInt32(uint32_t& value) {
    value = 0;
    if (Readable(INT32_LEN)) value = static_cast<uint32_t>(ReadLE(INT32_LEN));
}

void NetBitStream::DeserialFloat(float& value) {
    value = 0.0f;
    if (Readable(FLOAT_LEN)) value = std::bit_cast<float>(static_cast<uint32_t>(ReadLE(FLOAT_LEN)));
}

void NetBitStream::DeserialString(std::string& text) {
    text.clear();
    int32_t n = 0;
    DeserialInt32(n);
    // A negative count, or one beyond the remaining bytes, leaves the text empty with the count
    // already consumed.
    if (!Readable(n)) return;
    const auto* start = reinterpret_cast<const char*>(buffer_.data() + HEAD_LENGTH + position_);
    text = Str::DecodeUtf8(std::string_view(start, static_cast<std::size_t>(n)));
    // Advances by the encoded byte count, not by the length of the decoded text.
    position_ += n;
}

}  // namespace Vantor::Base::Net
