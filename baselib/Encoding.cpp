#include "baselib/Encoding.h"

#include "baselib/Utf8.h"

namespace Vantor::Base::FileAPI {
namespace {

using Str::AppendUtf8;

// Bytes read as UTF-8 from `skip` on: ill-formed sequences become U+FFFD.
std::string Utf8From(const std::vector<uint8_t>& b, size_t skip) {
    return Str::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(b.data()) + skip, b.size() - skip));
}

bool StartsWith(const std::vector<uint8_t>& b, std::initializer_list<uint8_t> mark) {
    if (b.size() < mark.size()) return false;
    size_t i = 0;
    for (uint8_t m : mark)
        if (b[i++] != m) return false;
    return true;
}

std::string DecodeUtf16(const std::vector<uint8_t>& b, size_t start, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char32_t {
        return bigEndian ? (char32_t{b[i]} << 8 | b[i + 1]) : (char32_t{b[i + 1]} << 8 | b[i]);
    };
    for (size_t i = start; i + 1 < b.size(); i += 2) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u < 0xE000) ? 0xFFFD : u);
    }
    return out;
}

}  // namespace

std::vector<uint8_t> EncodingPreamble(Encoding encoding) {
    switch (encoding) {
        case Encoding::UTF8: return {0xEF, 0xBB, 0xBF};
        case Encoding::Unicode: return {0xFF, 0xFE};
        case Encoding::BigEndianUnicode: return {0xFE, 0xFF};
        case Encoding::Default: break;
    }
    return {};
}

std::vector<uint8_t> EncodeText(const std::string& text, Encoding encoding) {
    std::vector<uint8_t> out;
    if (encoding == Encoding::UTF8) return std::vector<uint8_t>(text.begin(), text.end());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = Str::NextCodePoint(text, i);
        if (encoding == Encoding::Default) {
            out.push_back(cp <= 0xFF ? static_cast<uint8_t>(cp) : '?');
            continue;
        }
        auto put = [&](char32_t u) {
            if (encoding == Encoding::BigEndianUnicode) {
                out.push_back(static_cast<uint8_t>(u >> 8));
                out.push_back(static_cast<uint8_t>(u & 0xFF));
            } else {
                out.push_back(static_cast<uint8_t>(u & 0xFF));
                out.push_back(static_cast<uint8_t>(u >> 8));
            }
        };
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

std::string DecodeText(const std::vector<uint8_t>& bytes, Encoding encoding) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return Utf8From(bytes, 3);
    if (StartsWith(bytes, {0xFF, 0xFE})) return DecodeUtf16(bytes, 2, false);
    if (StartsWith(bytes, {0xFE, 0xFF})) return DecodeUtf16(bytes, 2, true);
    switch (encoding) {
        case Encoding::UTF8: return Utf8From(bytes, 0);
        case Encoding::Unicode: return DecodeUtf16(bytes, 0, false);
        case Encoding::BigEndianUnicode: return DecodeUtf16(bytes, 0, true);
        case Encoding::Default: break;
    }
    std::string out;
    for (uint8_t b : bytes) AppendUtf8(out, b);
    return out;
}

}  // namespace Vantor::Base::FileAPI
