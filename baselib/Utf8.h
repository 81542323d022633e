#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Vantor::Base::Str {

// The code point whose bytes start at `at`, which moves past them. Ill-formed input (a stray
// continuation byte, an overlong form such as C0 AF, a UTF-16 surrogate, a value above U+10FFFF, a
// sequence cut short) reads as U+FFFD, one for each longest prefix that could have begun a
// well-formed sequence, as common decoders do.
char32_t NextCodePoint(std::string_view bytes, std::size_t& at);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The bytes as UTF-8 text: well-formed sequences as they are, ill-formed ones as U+FFFD, so what
// comes back is always valid text.
std::string DecodeUtf8(std::string_view bytes);

}  // namespace Vantor::Base::Str
