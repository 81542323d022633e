#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Base::Net {

// One frame of the framed TCP protocol with its buffer: a 4-byte little-endian body length, then
// the body. Writers put the message type and then the fields; readers expect the type, one byte
// they skip, then the fields. Numbers are little-endian; a boolean is the digit '1' or '0'.
class NetBitStream {
public:
    static constexpr int32_t HEAD_LENGTH = 4;
    static constexpr int32_t MSG_DEFAULT_LENGTH = 10240;
    static constexpr int32_t BYTE_LEN = 1;
    static constexpr int32_t SHORT16_LEN = 2;
    static constexpr int32_t INT32_LEN = 4;
    static constexpr int32_t FLOAT_LEN = 4;

    NetBitStream();
    // A body capacity of c bytes; a negative capacity is refused with std::invalid_argument.
    explicit NetBitStream(int32_t capacity);
    // Makes an empty stream with no buffer; the bytes are not taken.
    NetBitStream(const uint8_t* bytes, int32_t count);

    // The frame buffer itself, header included. A replacement must hold at least Limit() + 4 bytes.
    std::vector<uint8_t>& Buffers() { return buffer_; }
    const std::vector<uint8_t>& Buffers() const { return buffer_; }
    void Buffers(std::vector<uint8_t> buffer) { buffer_ = std::move(buffer); }

    int32_t Limit() const { return limit_; }
    int32_t Position() const { return position_; }
    // Bytes to send: header and body.
    int32_t Length() const { return position_ + HEAD_LENGTH; }
    // Set when a write did not fit, so the cut message is never sent; cleared by Reset.
    bool Overflowed() const { return overflowed_; }

    void Reset();
    void BeginSerialMsg(uint8_t type);
    void SerialByte(uint8_t value);
    void SerialBoolean(bool value);
    void SerialShort(int16_t value);
    void SerialUShort(uint16_t value);
    void SerialInt32(int32_t value);
    void SerialUInt32(uint32_t value);
    void SerialFloat(float value);
    void SerialString(std::string_view text);
    void EndSerialMsg();

    // Copies a whole received frame (header included); std::out_of_range when the range does not
    // lie inside bytes. The position is left alone: reset the stream first.
    void LoadBytes(const std::vector<uint8_t>& bytes, int32_t offset, int32_t count);
    // Reads the type and steps over the byte behind it, even when the type itself was missing.
    void GetMsgType(uint8_t& type);
    // A read that finds too few body bytes yields 0, false or empty text and does not advance.
    void DeserialByte(uint8_t& value);
    void DeserialBoolean(bool& value);
    void DeserialShort(int16_t& value);
    void DeserialUShort(uint16_t& value);
    void DeserialInt32(int32_t& value);
    void DeserialUInt32(uint32_t& value);
    void DeserialFloat(float& value);
    void DeserialString(std::string& text);

private:
    bool Fits(int64_t size) const;
    bool Readable(int64_t size) const;
    void WriteLE(uint64_t value, int32_t size);
    uint64_t ReadLE(int32_t size);

    std::vector<uint8_t> buffer_;
    int32_t limit_ = 0;
    int32_t position_ = 0;
    bool overflowed_ = false;
};

}  // namespace Vantor::Base::Net
