/*
 * Takes paths apart and rebuilds them purely as text, without asking the file system whether
 * anything exists. Two local helpers find the last separator and the extension's dot, and the
 * public methods cut the string at those positions. No state is kept between calls.
 */
#include "baselib/FilePathHelper.h"

namespace Vantor::Base::FileAPI {
namespace {

size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// Index of the extension's dot within the path, or npos.
size_t ExtensionDot(const std::string& path) {
    size_t sep = LastSeparator(path);
    size_t dot = path.rfind('.');
    // A dot left of the last separator belongs to a folder name: in "a.b/c" the dot is at 1 and
    // the separator at 3, so there is no extension.
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return std::string::npos;
    return dot;
}

}  // namespace

std::string FilePathHelper::PathNormalize(const std::string& path) {
    std::string out = path;
    for (auto& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string FilePathHelper::GetDirectoryName(const std::string& path) {
    size_t sep = LastSeparator(path);
    if (sep == std::string::npos) return "";
    // Steps back over a run of separators: for "a//b" end goes from 2 to 1, giving "a".
    size_t end = sep;
    while (end > 0 && (path[end - 1] == '/' || path[end - 1] == '\\')) --end;
    if (end == 0) return path.substr(0, 1);
    return path.substr(0, end);
}

std::string FilePathHelper::GetFileName(const std::string& path) {
    size_t sep = LastSeparator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string FilePathHelper::GetFileNameWithoutExtension(const std::string& path) {
    std::string name = GetFileName(path);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string FilePathHelper::GetFileExtension(const std::string& path) {
    size_t dot = ExtensionDot(path);
    // A lone trailing dot counts as no extension here, although ReplaceFileExtension still cuts at
    // it.
    if (dot == std::string::npos || dot + 1 == path.size()) return "";
    return path.substr(dot);
}

std::string FilePathHelper::ReplaceFileExtension(const std::string& path, const std::optional<std::string>& extension) {
    size_t dot = ExtensionDot(path);
    std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
    if (!extension) return stem;
    // An extension that is present but empty leaves the dot: "a.txt" becomes "a.", while nullopt
    // gives "a".
    if (extension->empty() || (*extension)[0] != '.') return stem + "." + *extension;
    return stem + *extension;
}

}  // namespace Vantor::Base::FileAPI
