/*
 * Splits a stream at a separator character, and converts bytes, number texts and padded texts
 * where no template is needed. The converters return a status code and put the answer in a
 * reference parameter. The splitter gathers characters in pending_ across block borders and moves
 * each finished run to current_, where its iterators read it.
 */
#include "baselib/TypeChangeHelper.h"

#include <stdexcept>

namespace Vantor::Base::TypeChange {

using ErrCode::CErrCode;

namespace detail {
std::string Trim(const std::string& text) {
    const char* ws = " \t\n\r\v\f";
    size_t first = text.find_first_not_of(ws);
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(ws);
    return text.substr(first, last - first + 1);
}
}  // namespace detail

StringReaderSequence::iterator StringReaderSequence::begin() {
    if (started_) Reset();
    started_ = true;
    return iterator(this);
}

void StringReaderSequence::Reset() { throw std::logic_error("the sequence cannot be restarted"); }

// A separator ends a run even when nothing was gathered, while the end of the stream yields a last
// run only if it holds text: "a,,b," gives "a", "" and "b".
bool StringReaderSequence::MoveNext() {
    started_ = true;
    if (done_) return false;
    for (;;) {
        if (blockPos_ == blockLength_) {
            // A short last read still reports its characters through gcount, so they are used up
            // before a further read returns none and ends the sequence.
            reader_->read(block_, TypeChangeHelper::READ_BLOCK_SIZE);
            blockLength_ = reader_->gcount();
            blockPos_ = 0;
            if (blockLength_ <= 0) {
                done_ = true;
                if (pending_.empty()) return false;
                current_ = std::move(pending_);
                pending_.clear();
                return true;
            }
        }
        char c = block_[blockPos_++];
        if (c == splitor_) {
            current_ = std::move(pending_);
            pending_.clear();
            return true;
        }
        pending_ += c;
    }
}

int32_t TypeChangeHelper::BytesToInt32(const std::vector<uint8_t>& bytes, int32_t& value) {
    value = 0;
    if (bytes.size() < 4) return CErrCode::ERR_BASE_TYPECOVER_LENGTH_ERROR;
    // Lowest byte first: 01 02 00 00 gives 513. Widening before the shift keeps a high top byte
    // out of signed arithmetic.
    uint32_t u = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    value = static_cast<int32_t>(u);
    return CErrCode::ERR_CommonSuccess;
}

int32_t TypeChangeHelper::ConvertBase(const std::string& text, int fromBase, int toBase, std::string& result) {
    result.clear();
    auto valid = [](int b) { return b == 2 || b == 8 || b == 10 || b == 16; };
    if (!valid(fromBase) || !valid(toBase)) return CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR;

    int32_t number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (fromBase == 10) {
        auto r = std::from_chars(first, last, number, 10);
        if (text.empty() || r.ec != std::errc() || r.ptr != last) return CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR;
    } else {
        // Bases 2, 8 and 16 read the 32-bit two's-complement pattern.
        if (fromBase == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) first += 2;
        // A bare "0x" keeps its prefix and fails, since reading stops at the x. The unsigned type
        // rejects a minus sign and lets FFFFFFFF through, which is -1 in base 10.
        uint32_t pattern = 0;
        auto r = std::from_chars(first, last, pattern, fromBase);
        if (first == last || r.ec != std::errc() || r.ptr != last)
            return CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR;
        number = static_cast<int32_t>(pattern);
    }

    char buf[40];
    std::to_chars_result w;
    if (toBase == 10)
        w = std::to_chars(buf, buf + sizeof buf, number, 10);
    else
        w = std::to_chars(buf, buf + sizeof buf, static_cast<uint32_t>(number), toBase);
    result.assign(buf, w.ptr);
    // 5 becomes 00000101; longer results keep their length.
    if (toBase == 2 && result.size() < 8) result.insert(0, 8 - result.size(), '0');
    return CErrCode::ERR_CommonSuccess;
}

int32_t TypeChangeHelper::RepairZero(const std::string& text, int width, std::string& result) {
    result = text;
    // The width is tested for its sign first, because a negative one cast to size_t would be huge
    // and pass the comparison.
    if (width > 0 && result.size() < static_cast<size_t>(width)) result.insert(0, width - result.size(), '0');
    return CErrCode::ERR_CommonSuccess;
}

int32_t TypeChangeHelper::ParseListToString(std::nullptr_t, std::string& text, char) {
    text.clear();
    return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
}

}  // namespace Vantor::Base::TypeChange
