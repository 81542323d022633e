/*
 * Reads UTF-8 one code point at a time and writes it back, replacing what is ill-formed.
 * DecodeUtf8 passes each result of NextCodePoint to AppendUtf8; its loop ends because every call
 * moves the position past at least one byte.
 */
#include "baselib/Utf8.h"

namespace Vantor::Base::Str {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

// The caller must make sure that at is below the size, as the first byte is read unchecked.
char32_t NextCodePoint(std::string_view bytes, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    std::size_t length = 0;
    // The range of the second byte excludes the overlong forms, the surrogates and what lies above
    // U+10FFFF; the other continuation bytes are 80..BF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    // The mask keeps the lead's payload bits: 1F, 0F or 07 for lengths 2, 3 and 4. E2 82 AC starts
    // with 2, grows to 82 and ends as 20AC.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (at >= bytes.size()) return kReplacement;
        const unsigned char next = byte(at);
        // Returns without moving past the offending byte, which is then read as a new lead: E2 41
        // gives U+FFFD and "A".
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
        ++at;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) AppendUtf8(out, NextCodePoint(bytes, at));
    return out;
}

}  // namespace Vantor::Base::Str
