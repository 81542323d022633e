#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Base::MD5API {

// MD5 digests of a file and of a whole folder as lower-case hexadecimal text. For matching
// content with existing manifests, not for security.
class MD5Helper {
public:
    static int32_t BuildFileMd5(const std::string& path, std::string& md5);
    // The digest of the concatenated digests of every file below the folder, in listing
    // order; files that cannot be read are skipped.
    static int32_t BuildDirectoryMd5(const std::string& path, std::string& md5);

    static std::vector<uint8_t> ComputeMd5(const std::vector<uint8_t>& bytes);
    static std::string ToHex(const std::vector<uint8_t>& bytes);
};

}  // namespace Vantor::Base::MD5API
