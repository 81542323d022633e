#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Base::FileAPI {

// Text encodings the file helpers read and write. Texts in memory are always UTF-8.
// Default is the fallback for bytes that are none of the others: ISO-8859-1, which maps
// every byte to a character.
enum class Encoding { UTF8, Unicode, BigEndianUnicode, Default };

// The bytes that mark an encoding at the start of a file (none for Default).
std::vector<uint8_t> EncodingPreamble(Encoding encoding);
// UTF-8 text to bytes in the encoding, without a preamble. Characters that Default cannot
// hold become "?"; ill-formed UTF-8 in the text reads as U+FFFD (baselib/Utf8.h).
std::vector<uint8_t> EncodeText(const std::string& text, Encoding encoding);
// Bytes in the encoding to UTF-8 text; a byte-order mark at the start chooses the encoding
// and is dropped. Ill-formed UTF-8 (overlong forms, surrogates, values above U+10FFFF, stray or
// missing continuation bytes) comes back as U+FFFD, so the text is always valid.
std::string DecodeText(const std::vector<uint8_t>& bytes, Encoding encoding);

}  // namespace Vantor::Base::FileAPI
