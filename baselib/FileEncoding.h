#pragma once
#include "baselib/Encoding.h"

#include <istream>
#include <string>

namespace Vantor::Base::FileAPI {

// Guesses the text encoding of a file from its bytes.
class FileEncoding {
public:
    // Throws std::runtime_error when the file cannot be opened.
    static Encoding GetType(const std::string& path);
    // Reads the stream to its end. A UTF-8 sequence cut off by the end of the data throws
    // std::runtime_error("非预期的byte格式").
    static Encoding GetType(std::istream& stream);
    static Encoding GetType(const std::vector<uint8_t>& bytes);

private:
    static bool IsUTF8Bytes(const std::vector<uint8_t>& bytes);
};

}  // namespace Vantor::Base::FileAPI
