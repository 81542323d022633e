#pragma once
#include <optional>
#include <string>

namespace Vantor::Base::FileAPI {

// Path text operations; both slash and backslash separate folders.
class FilePathHelper {
public:
    static std::string PathNormalize(const std::string& path);
    // The folder part without its final separator ("" for a bare name, "/" for a file at the root).
    static std::string GetDirectoryName(const std::string& path);
    static std::string GetFileName(const std::string& path);
    static std::string GetFileNameWithoutExtension(const std::string& path);
    // Including the dot; "" when there is none.
    static std::string GetFileExtension(const std::string& path);
    // A dot is put in front of an extension that lacks one; no extension removes it.
    static std::string ReplaceFileExtension(const std::string& path, const std::optional<std::string>& extension);
};

}  // namespace Vantor::Base::FileAPI
