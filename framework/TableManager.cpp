/*
 * Fetches table text, cuts it into lines for ReadRecords and words the errors.
 */
#include "framework/TableManager.h"

#include "framework/TableText.h"

namespace Zel {

namespace {
std::string Describe(const std::string& path, std::size_t line, const std::string& reason) {
    std::string text = "table \"" + path + "\"";
    if (line > 0) text += " line " + std::to_string(line);
    return text + ": " + reason;
}
}  // namespace

// The base class is built first, so Describe reads path and reason before they are moved from.
TableLoadError::TableLoadError(std::string path, std::size_t line, std::string reason)
    : std::runtime_error(Describe(path, line, reason)),
      path_(std::move(path)),
      line_(line),
      reason_(std::move(reason)) {}

// The views point into `text`, which must outlive them. "a\nb\n" gives "a", "b" and an empty last
// line.
std::vector<std::string_view> TableManager::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string TableManager::Text(std::string_view path) {
    std::optional<std::string> text = ReadTableText(path);
    if (!text) throw TableLoadError(std::string(path), 0, "no such table resource");
    return std::move(*text);
}

}  // namespace Zel
