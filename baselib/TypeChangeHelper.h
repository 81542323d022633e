/*
 * Turns text into a value of a type picked at compile time, and ranges back into joined text.
 * TryConvertValue is the centre: it handles single values itself and passes container types to the
 * list and map splitters, which call it again for each piece, so the three recurse into one
 * another. The splitters drop pieces that cannot be read and still report success; a single value
 * that cannot be read is an error. Map text goes through StringReaderSequence, a one-pass splitter
 * over a stream, while list text is cut in place.
 */
#pragma once
#include "baselib/CErrCode.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

namespace Vantor::Base::TypeChange {

// The runs of text between separators of a reader, read lazily in blocks. Forward-only: a
// second pass (Reset, or begin() again) throws std::logic_error. It never closes the reader.
class StringReaderSequence {
public:
    // Only the address of the reader is kept, so the stream must outlive the sequence and its
    // iterators.
    StringReaderSequence(std::istream& reader, char splitor) : reader_(&reader), splitor_(splitor) {}

    bool MoveNext();
    // The reference shows the latest run and changes with the next MoveNext; copy the string to
    // keep it.
    const std::string& Current() const { return current_; }
    [[noreturn]] void Reset();

    // A thin handle on the sequence, which holds the position. Copies therefore advance together,
    // and a null seq_ marks the end.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;
        iterator() = default;
        // Reads the first run at once, so that begin() can be dereferenced, or already equals
        // end() when the stream is empty.
        explicit iterator(StringReaderSequence* seq) : seq_(seq) { ++*this; }
        reference operator*() const { return seq_->Current(); }
        pointer operator->() const { return &seq_->Current(); }
        iterator& operator++() {
            if (seq_ && !seq_->MoveNext()) seq_ = nullptr;
            return *this;
        }
        // Returns nothing because the previous run is overwritten by the step.
        void operator++(int) { ++*this; }
        bool operator==(const iterator& o) const { return seq_ == o.seq_; }

    private:
        StringReaderSequence* seq_ = nullptr;
    };
    iterator begin();
    iterator end() { return iterator(); }

private:
    std::istream* reader_;
    char splitor_;
    // MoveNext reads READ_BLOCK_SIZE characters into this array, so it must be at least that long;
    // change the two together.
    char block_[32] = {};
    std::streamsize blockLength_ = 0;
    std::streamsize blockPos_ = 0;
    // The run gathered so far. It outlives a block, so a run may be longer than the block or
    // straddle two.
    std::string pending_;
    std::string current_;
    bool done_ = false;
    // Set by MoveNext as well as begin(), so a loop cannot start over a sequence that was already
    // stepped by hand.
    bool started_ = false;
};

namespace detail {
// True for types with both key_type and mapped_type; a std::set has only the first and is no map.
template <typename T, typename = void>
struct IsMap : std::false_type {};
template <typename T>
struct IsMap<T, std::void_t<typename T::key_type, typename T::mapped_type>> : std::true_type {};

// True for types that can push_back their own value_type. std::string can too, and is excluded so
// that it stays a single value.
template <typename T, typename = void>
struct IsList : std::false_type {};
template <typename T>
struct IsList<T, std::void_t<typename T::value_type,
                             decltype(std::declval<T&>().push_back(std::declval<typename T::value_type>()))>>
    : std::bool_constant<!std::is_same_v<T, std::string>> {};

std::string Trim(const std::string& text);
// Standard number reading: white space around the number and a leading plus sign are allowed.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    std::string t = Trim(text);
    // from_chars accepts no plus sign, so it is removed here.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(first, last, out, std::chars_format::general);
    else
        r = std::from_chars(first, last, out, 10);
    // The whole text must be used up: "12x" fails, although out already holds 12 by then.
    return r.ec == std::errc() && r.ptr == last;
}

template <typename T>
std::string ToText(const T& item) {
    if constexpr (std::is_same_v<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buf[64];
        // With no precision given, a floating-point value gets the shortest digits that read back
        // as the same value, so 0.1 stays "0.1".
        auto r = std::to_chars(buf, buf + sizeof buf, item);
        return std::string(buf, r.ptr);
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(item);
    } else {
        std::ostringstream os;
        os << item;
        return os.str();
    }
}
}  // namespace detail

// Texts to typed values, lists and maps and back, number bases and zero padding.
class TypeChangeHelper {
public:
    static constexpr char KEY_VALUE_SEPARATOR = ':';
    static constexpr char ENTRY_SEPARATOR = ',';
    static constexpr char LIST_SEPARATOR = ',';
    static constexpr int READ_BLOCK_SIZE = 32;

    static int32_t BytesToInt32(const std::vector<uint8_t>& bytes, int32_t& value);
    static int32_t ConvertBase(const std::string& text, int fromBase, int toBase, std::string& result);
    static int32_t RepairZero(const std::string& text, int width, std::string& result);

    template <typename Range>
    static int32_t ParseListToString(const Range& items, std::string& text, char separator) {
        text.clear();
        // Each item brings a separator and the last one is removed afterwards: 1, 2, 3 become
        // "1,2,3". An empty range leaves empty text, so there is nothing to remove, and is still a
        // success.
        for (const auto& item : items) text += detail::ToText(item) + separator;
        if (!text.empty()) text.pop_back();
        return ErrCode::CErrCode::ERR_CommonSuccess;
    }
    // No sequence at all.
    static int32_t ParseListToString(std::nullptr_t, std::string& text, char separator);

    static StringReaderSequence ReadStringFromReader(std::istream& reader, char splitor) {
        return StringReaderSequence(reader, splitor);
    }

    template <typename T>
    static T GetDefault() {
        return T{};
    }

    template <typename T>
    static int32_t TryConvertValue(const std::string& text, T& value);

    template <typename T>
    static int32_t ConvertStringToAnyList(const std::string& text, std::vector<T>& list,
                                          char separator = LIST_SEPARATOR);

    template <typename K, typename V>
    static int32_t ConvertStringToAnyMap(const std::string& text, std::map<K, V>& map,
                                         char keyValueSeparator = KEY_VALUE_SEPARATOR,
                                         char entrySeparator = ENTRY_SEPARATOR);
};

template <typename T>
int32_t TypeChangeHelper::TryConvertValue(const std::string& text, T& value) {
    using ErrCode::CErrCode;
    // Set before any check, so every early return leaves the default value and not what the caller
    // had there.
    value = GetDefault<T>();
    // Empty text is an error even for a string, which is why the splitters drop empty pieces.
    if (text.empty()) return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
    try {
        if constexpr (std::is_same_v<T, bool>) {
            value = text != "0";
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = text;
        } else if constexpr (std::is_arithmetic_v<T>) {
            // Parsed into a local because ParseNumber may store a leading part before it fails.
            T parsed{};
            if (!detail::ParseNumber(text, parsed)) return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
            value = parsed;
        } else if constexpr (std::is_enum_v<T>) {
            // The number only has to fit the underlying type; it is not compared with the named
            // enumerators.
            std::underlying_type_t<T> number{};
            if (!detail::ParseNumber(text, number)) return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
            value = static_cast<T>(number);
        } else if constexpr (detail::IsMap<T>::value) {
            // Split into texts first, then convert. Equal key texts are settled in the split, so
            // "1:a,1:b" keeps a. With "1:a, 1:b" the texts "1" and " 1" differ but both read as
            // the number 1, and the conversion fails.
            std::map<std::string, std::string> texts;
            int32_t code = ConvertStringToAnyMap(text, texts);
            if (code != CErrCode::ERR_CommonSuccess) return code;
            T result{};
            for (const auto& [k, v] : texts) {
                typename T::key_type key{};
                typename T::mapped_type mapped{};
                if (TryConvertValue(k, key) != 0 || TryConvertValue(v, mapped) != 0) continue;
                // Two texts that read as the same key make the whole text ambiguous.
                if (!result.emplace(std::move(key), std::move(mapped)).second) {
                    value = GetDefault<T>();
                    return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
                }
            }
            value = std::move(result);
        } else if constexpr (detail::IsList<T>::value) {
            std::vector<std::string> parts;
            int32_t code = ConvertStringToAnyList(text, parts);
            // Text of nothing but white space gets past the empty check above and fails here, with
            // the splitter's own code.
            if (code != CErrCode::ERR_CommonSuccess) return code;
            T result{};
            for (const auto& part : parts) {
                typename T::value_type element{};
                // Nested lists share the one default separator, so "1,2" read as a list of lists
                // gives two lists of one element each.
                if (TryConvertValue(part, element) == 0) result.push_back(std::move(element));
            }
            value = std::move(result);
        }
        return CErrCode::ERR_CommonSuccess;
    } catch (const std::exception&) {
        value = GetDefault<T>();
        return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
    }
}

// Only the ends of the whole text are trimmed. "a, b" gives the strings "a" and " b", while
// numbers lose the space when parsed. "1,,x,3" read as integers gives 1 and 3, and a text with no
// readable piece gives an empty list and success.
template <typename T>
int32_t TypeChangeHelper::ConvertStringToAnyList(const std::string& text, std::vector<T>& list, char separator) {
    using ErrCode::CErrCode;
    list.clear();
    const std::string trimmed = detail::Trim(text);
    if (trimmed.empty()) return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    size_t start = 0;
    for (;;) {
        size_t at = trimmed.find(separator, start);
        std::string part = trimmed.substr(start, at == std::string::npos ? std::string::npos : at - start);
        T element{};
        if (TryConvertValue(part, element) == CErrCode::ERR_CommonSuccess) list.push_back(std::move(element));
        if (at == std::string::npos) break;
        // After a trailing separator start equals the length, which find and substr both accept;
        // the last piece is then empty and is dropped.
        start = at + 1;
    }
    return CErrCode::ERR_CommonSuccess;
}

template <typename K, typename V>
int32_t TypeChangeHelper::ConvertStringToAnyMap(const std::string& text, std::map<K, V>& map, char keyValueSeparator,
                                                char entrySeparator) {
    using ErrCode::CErrCode;
    map.clear();
    const std::string trimmed = detail::Trim(text);
    if (trimmed.empty()) return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    try {
        // A named local, since the sequence in the loop below reads from it by address.
        std::istringstream reader(trimmed);
        for (const std::string& entry : ReadStringFromReader(reader, entrySeparator)) {
            if (entry.empty()) continue;
            size_t at = entry.find(keyValueSeparator);
            // An entry needs exactly one key-value separator: "a" and "a:1:2" are both skipped.
            if (at == std::string::npos || entry.find(keyValueSeparator, at + 1) != std::string::npos) continue;
            K key{};
            V value{};
            // An empty side does not convert, so "a:" and ":1" are skipped too.
            if (TryConvertValue(entry.substr(0, at), key) != 0 || TryConvertValue(entry.substr(at + 1), value) != 0)
                continue;
            map.emplace(std::move(key), std::move(value));  // the first occurrence of a key wins
        }
    } catch (const std::exception&) {
        return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

}  // namespace Vantor::Base::TypeChange
