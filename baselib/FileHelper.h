#pragma once
#include "baselib/Encoding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Base::FileAPI {

// Whole-file reads and writes, copies, moves and sizes. Texts written in UTF-8 start with
// its byte-order mark; reading skips any byte-order mark.
class FileHelper {
public:
    static int32_t LoadFile(const std::string& path, std::string& text, Encoding encoding = Encoding::UTF8);
    // Files of 2 GiB or more are refused.
    static int32_t LoadByteFile(const std::string& path, std::vector<uint8_t>& bytes,
                                Encoding encoding = Encoding::UTF8);
    static int32_t SaveFile(const std::string& path, const std::string& text, Encoding encoding = Encoding::UTF8);
    static int32_t SaveByteFile(const std::string& path, const std::vector<uint8_t>& bytes,
                                Encoding encoding = Encoding::UTF8);
    static int32_t AppendFile(const std::string& path, const std::string& text, Encoding encoding = Encoding::UTF8);
    static int32_t CreateFile(const std::string& path);
    static int32_t DeleteFile(const std::string& path);
    static int32_t ClearFile(const std::string& path);
    static int32_t CopyFile(const std::string& source, const std::string& target, bool overwrite);
    // Replaces an existing target only once the move has succeeded.
    static int32_t MoveFile(const std::string& source, const std::string& target);
    // Files of 2 GiB or more do not fit the size and fail.
    static int32_t GetFileSize(const std::string& path, int32_t& size);
    static int32_t GetLineCount(const std::string& path, int32_t& count);

private:
    static int32_t EnsureFolderOf(const std::string& path);
    static int32_t WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace Vantor::Base::FileAPI
