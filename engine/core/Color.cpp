/*
 * Converts colours between hex text and floats from 0 to 1, two digits a channel.
 */
#include "engine/core/Color.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color ColorFromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) throw std::invalid_argument("bad colour: " + std::string(hex));
    // Alpha starts at 1, so six digits give an opaque colour.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("bad colour: " + std::string(hex));
        // "80" becomes 8 * 16 + 0 = 128, stored as about 0.502.
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

std::string ColorToHex(const Color& c) {
    // The text takes nine characters and a terminator; alpha is written even when opaque.
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    return buf;
}

}  // namespace engine
