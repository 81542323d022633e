#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/SingleTon.h"
#include "services/jsonmap/JsonMap.h"
#include "services/jsonmap/OrderedDict.h"

namespace Zel {

// A table that could not be read: its resource path, the 1-based line of the file and why.
class TableLoadError : public std::runtime_error {
public:
    TableLoadError(std::string path, std::size_t line, std::string reason);
    const std::string& Path() const { return path_; }
    std::size_t Line() const { return line_; }  // 0 when the table itself is missing
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::size_t line_;
    std::string reason_;
};

// Reads one table: "[" on the first line, one record object per line, "]" on the last line.
// The first and last lines are never read, so a final line break makes "]" a record line.
class TableManager : public SingleTon<TableManager> {
public:
    template <jsonmap::Record T>
    void LoadTable(std::string_view path, jsonmap::OrderedDict<int, T>& dict) {
        ReadRecords<T>(path, Text(path), [&](T&& row) {
            int key = row.ID;
            dict.Add(key, std::move(row));
        });
    }
    template <jsonmap::Record T>
    void LoadTable(std::string_view path, jsonmap::OrderedDict<std::string, T>& dict) {
        ReadRecords<T>(path, Text(path), [&](T&& row) {
            std::string key = row.stringID;  // before the row moves
            dict.Add(std::move(key), std::move(row));
        });
    }
    template <jsonmap::Record T>
    void LoadTable(std::string_view path, std::vector<T>& list) {
        ReadRecords<T>(path, Text(path), [&](T&& row) { list.push_back(std::move(row)); });
    }

    // Turns every record line of `text` into a T and hands it to `add`; `path` names the
    // table in errors. A failure stops at that line; the rows added before it stay.
    template <jsonmap::Record T, class Add>
    static void ReadRecords(std::string_view path, std::string_view text, Add&& add) {
        std::vector<std::string_view> lines = SplitLines(text);
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            try {
                T row{};
                jsonmap::ReadLine(lines[i], row);
                add(std::move(row));
            } catch (const jsonmap::MapError& e) {
                throw TableLoadError(std::string(path), i + 1, e.what());
            }
        }
    }

    // The text between line feeds; an empty stretch is a line too.
    static std::vector<std::string_view> SplitLines(std::string_view text);

private:
    static std::string Text(std::string_view path);
};

}  // namespace Zel
