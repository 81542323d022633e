#include "baselib/FileEncoding.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Vantor::Base::FileAPI {
namespace {

// Compares as far as the data goes, so short data can still match a mark.
bool BeginsWith(const std::vector<uint8_t>& b, std::initializer_list<uint8_t> mark) {
    size_t i = 0;
    for (uint8_t m : mark) {
        if (i >= b.size()) break;
        if (b[i++] != m) return false;
    }
    return true;
}

}  // namespace

bool FileEncoding::IsUTF8Bytes(const std::vector<uint8_t>& bytes) {
    int count = 1;
    for (uint8_t b : bytes) {
        if (count == 1) {
            if (b < 0x80) continue;
            if ((b & 0xC0) == 0x80) return false;
            int ones = 0;
            for (uint8_t probe = b; probe & 0x80; probe = static_cast<uint8_t>(probe << 1)) ++ones;
            if (ones >= 7) return false;
            count = ones;
        } else {
            if ((b & 0xC0) != 0x80) return false;
            --count;
        }
    }
    if (count > 1) throw std::runtime_error("非预期的byte格式");
    return true;
}

Encoding FileEncoding::GetType(const std::vector<uint8_t>& bytes) {
    if (IsUTF8Bytes(bytes) || (bytes.size() >= 3 && BeginsWith(bytes, {0xEF, 0xBB, 0xBF}))) return Encoding::UTF8;
    if (BeginsWith(bytes, {0xFE, 0xFF, 0x00})) return Encoding::BigEndianUnicode;
    if (BeginsWith(bytes, {0xFF, 0xFE, 0x41})) return Encoding::Unicode;
    return Encoding::Default;
}

Encoding FileEncoding::GetType(std::istream& stream) {
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return GetType(bytes);
}

Encoding FileEncoding::GetType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return GetType(in);
}

}  // namespace Vantor::Base::FileAPI
