/*
 * Keeps rows in a deque in insertion order beside a hash index that maps each key to its row's
 * position. Add writes both, lookups go through the index to the row, and iteration walks the
 * deque alone. Single rows cannot be removed, which is what keeps the stored positions true; Clear
 * empties both containers together. The index holds positions rather than pointers, so a copied
 * dictionary refers to its own rows.
 */
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "services/jsonmap/JsonMapError.h"

namespace jsonmap {

class DuplicateKeyError : public MapError {
public:
    using MapError::MapError;
};

class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <class K>
std::string FormatKey(const K& key) {
    // Text keys come out quoted and enums as their number, so "gold" reads as "gold" with its
    // quotes and an enumerator of value 3 as 3.
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return "\"" + std::string(std::string_view(key)) + "\"";
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

namespace detail {
// The is_transparent tag here and in std::equal_to<> lets a std::string index be searched with a
// string_view or literal without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class K>
struct KeyTraits {
    using Hash = std::hash<K>;
    using Equal = std::equal_to<K>;
};
template <>
struct KeyTraits<std::string> {
    using Hash = TextHash;
    using Equal = std::equal_to<>;
};
}  // namespace detail

// A dictionary that enumerates its rows in the order they were added and refuses a second
// row under a key it already holds. Rows never move once added, so other tables and
// indexes may keep pointers to them.
template <class K, class V>
class OrderedDict {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::deque<value_type>::iterator;
    using const_iterator = typename std::deque<value_type>::const_iterator;

    V& Add(K key, V value) {
        // Checked before key is moved from, since the message still needs it, and before either
        // container changes.
        if (index_.find(key) != index_.end()) throw DuplicateKeyError("duplicate key " + FormatKey(key));
        rows_.emplace_back(std::move(key), std::move(value));
        // The key parameter is moved from by now, so the index copies it from the stored row. The
        // third row added gets position 2.
        index_.emplace(rows_.back().first, rows_.size() - 1);
        return rows_.back().second;
    }

    template <class Q>
    bool ContainsKey(const Q& key) const {
        return index_.find(key) != index_.end();
    }

    template <class Q>
    V* Find(const Q& key) {
        // Null means the key is absent; a stored zero or empty value still gives a pointer.
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second].second;
    }
    template <class Q>
    const V* Find(const Q& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second].second;
    }

    // A missing key is an error, as a table lookup in the game expects complete tables.
    template <class Q>
    V& at(const Q& key) {
        if (V* v = Find(key)) return *v;
        throw KeyNotFoundError("key " + FormatKey(key) + " not found");
    }
    template <class Q>
    const V& at(const Q& key) const {
        if (const V* v = Find(key)) return *v;
        throw KeyNotFoundError("key " + FormatKey(key) + " not found");
    }
    template <class Q>
    V& operator[](const Q& key) {
        // Unlike std::map, indexing never inserts: an absent key throws, so this also works on a
        // const dictionary.
        return at(key);
    }
    template <class Q>
    const V& operator[](const Q& key) const {
        return at(key);
    }

    std::size_t Count() const { return rows_.size(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void Clear() {
        // Both must go together, or the index would hold positions past the end of rows_. Pointers
        // to rows are invalid afterwards.
        rows_.clear();
        index_.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(rows_.size());
        for (const auto& row : rows_) keys.push_back(row.first);
        return keys;
    }

    iterator begin() { return rows_.begin(); }
    iterator end() { return rows_.end(); }
    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }

private:
    std::deque<value_type> rows_;
    std::unordered_map<K, std::size_t, typename detail::KeyTraits<K>::Hash, typename detail::KeyTraits<K>::Equal>
        index_;
};

}  // namespace jsonmap
