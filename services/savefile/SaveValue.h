#pragma once

// How typed values are written into a save file and read back.
//
// Supported value types: int, float, double, bool, std::string, enumerations (by number),
// DateTime (ISO 8601 text), std::vector<T>, std::map<int, T>, and records. A record is any type
// that lists its fields once, by name, in a member template
//
//     struct LeagueRow {
//         int id = 0;
//         std::string name;
//         template <class V> void SaveFields(V& v) { v("id", id); v("name", name); }
//     };
//
// or in a free function `template <class V> void SaveFields(V& v, LeagueRow& r)` found by lookup
// in the record's namespace. Records of the JSON record mapper (a static `JsonFields()` list) are
// saved by the same field names. Reading a record keeps the default of every field missing from the
// file, ignores members it does not know, and fails naming the field whose value has the wrong
// type or lies outside its type.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "services/IsoTime.h"

namespace services::savefile {

// Any failure of the save-file library: a value of the wrong type, a file that cannot be
// decrypted, a name that leaves the storage folder, a failed write.
class SaveError : public std::runtime_error {
public:
    explicit SaveError(const std::string& what, std::string cause = {})
        : std::runtime_error(what), cause_(std::move(cause)) {}
    // The system's reason alone ("No space left on device") when there is one, else the message.
    std::string Cause() const { return cause_.empty() ? std::string(what()) : cause_; }

private:
    std::string cause_;
};

using DateTime = std::chrono::system_clock::time_point;
using services::FormatIso8601;
using services::ParseIso8601;

namespace detail {

[[noreturn]] inline void Fail(const std::string& where, const std::string& what) {
    throw SaveError("save value \"" + where + "\": " + what);
}

inline std::int64_t ReadInteger(const nlohmann::json& j, const std::string& where, std::int64_t lo, std::int64_t hi) {
    std::int64_t v = 0;
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) Fail(where, "number out of range");
        v = static_cast<std::int64_t>(u);
    } else if (j.is_number_integer()) {
        v = j.get<std::int64_t>();
    } else {
        Fail(where, "expected a whole number");
    }
    if (v < lo || v > hi) Fail(where, "number out of range");
    return v;
}

struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) {}
};

template <class T>
concept HasMemberFields = requires(T& t, FieldProbe& p) {
    t.SaveFields(p);
};
template <class T>
concept HasFreeFields = requires(T& t, FieldProbe& p) {
    SaveFields(p, t);
};
// Records of the JSON record mapper list their fields as a tuple of {name, member pointer}.
template <class T>
concept HasJsonFields = requires {
    T::JsonFields();
};

}  // namespace detail

template <class T>
concept SaveRecord = detail::HasMemberFields<T> || detail::HasFreeFields<T> || detail::HasJsonFields<T>;

template <class T, class Enable = void>
struct SaveCodec;  // no codec: the type cannot be saved

template <>
struct SaveCodec<int> {
    static constexpr const char* kTag = "int";
    static nlohmann::json Write(int v) { return v; }
    static int Read(const nlohmann::json& j, const std::string& where) {
        return static_cast<int>(
            detail::ReadInteger(j, where, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

template <>
struct SaveCodec<std::int64_t> {
    static constexpr const char* kTag = "int";
    static nlohmann::json Write(std::int64_t v) { return v; }
    static std::int64_t Read(const nlohmann::json& j, const std::string& where) {
        return detail::ReadInteger(j, where, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max());
    }
};

template <class T>
struct SaveCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Under = std::underlying_type_t<T>;
    static constexpr const char* kTag = "int";
    static nlohmann::json Write(T v) { return static_cast<std::int64_t>(static_cast<Under>(v)); }
    static T Read(const nlohmann::json& j, const std::string& where) {
        return static_cast<T>(static_cast<Under>(
            detail::ReadInteger(j, where, static_cast<std::int64_t>(std::numeric_limits<Under>::min()),
                                static_cast<std::int64_t>(std::min<std::uint64_t>(
                                    std::numeric_limits<Under>::max(), std::numeric_limits<std::int64_t>::max())))));
    }
};

namespace detail {

// Non-finite numbers have no JSON form, so they travel as text.
inline nlohmann::json WriteReal(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
}

inline double ReadReal(const nlohmann::json& j, const std::string& where, double limit) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<double>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<double>::infinity();
        if (s == "-inf") return -std::numeric_limits<double>::infinity();
    }
    if (!j.is_number()) Fail(where, "expected a number");
    double v = j.get<double>();
    if (std::fabs(v) > limit) Fail(where, "number out of range");
    return v;
}

}  // namespace detail

template <>
struct SaveCodec<float> {
    static constexpr const char* kTag = "float";
    static nlohmann::json Write(float v) { return detail::WriteReal(v); }
    static float Read(const nlohmann::json& j, const std::string& where) {
        return static_cast<float>(detail::ReadReal(j, where, std::numeric_limits<float>::max()));
    }
};

template <>
struct SaveCodec<double> {
    static constexpr const char* kTag = "float";
    static nlohmann::json Write(double v) { return detail::WriteReal(v); }
    static double Read(const nlohmann::json& j, const std::string& where) {
        return detail::ReadReal(j, where, std::numeric_limits<double>::max());
    }
};

template <>
struct SaveCodec<bool> {
    static constexpr const char* kTag = "bool";
    static nlohmann::json Write(bool v) { return v; }
    static bool Read(const nlohmann::json& j, const std::string& where) {
        if (!j.is_boolean()) detail::Fail(where, "expected true or false");
        return j.get<bool>();
    }
};

template <>
struct SaveCodec<std::string> {
    static constexpr const char* kTag = "text";
    static nlohmann::json Write(const std::string& v) { return v; }
    static std::string Read(const nlohmann::json& j, const std::string& where) {
        if (!j.is_string()) detail::Fail(where, "expected a text");
        return j.get<std::string>();
    }
};

template <>
struct SaveCodec<DateTime> {
    static constexpr const char* kTag = "datetime";
    static nlohmann::json Write(DateTime v) { return FormatIso8601(v); }
    static DateTime Read(const nlohmann::json& j, const std::string& where) {
        if (!j.is_string()) detail::Fail(where, "expected an ISO 8601 date and time");
        auto t = ParseIso8601(j.get_ref<const std::string&>());
        if (!t) detail::Fail(where, "not an ISO 8601 date and time");
        auto onClock = services::OnSystemClock(*t);
        if (!onClock) detail::Fail(where, "a date later than the clock can hold");
        return *onClock;
    }
};

template <class T>
struct SaveCodec<std::vector<T>> {
    static constexpr const char* kTag = "list";
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : v) out.push_back(SaveCodec<T>::Write(item));
        return out;
    }
    static std::vector<T> Read(const nlohmann::json& j, const std::string& where) {
        if (!j.is_array()) detail::Fail(where, "expected a list");
        std::vector<T> out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            out.push_back(SaveCodec<T>::Read(j[i], where + "[" + std::to_string(i) + "]"));
        return out;
    }
};

// JSON keys are texts, so the int keys are written in decimal.
template <class T>
struct SaveCodec<std::map<int, T>> {
    static constexpr const char* kTag = "map";
    static nlohmann::json Write(const std::map<int, T>& m) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [k, v] : m) out[std::to_string(k)] = SaveCodec<T>::Write(v);
        return out;
    }
    static std::map<int, T> Read(const nlohmann::json& j, const std::string& where) {
        if (!j.is_object()) detail::Fail(where, "expected a map");
        std::map<int, T> out;
        for (const auto& [k, v] : j.items()) {
            int key = 0;
            std::size_t used = 0;
            try {
                long long parsed = std::stoll(k, &used, 10);
                if (used != k.size() || parsed < std::numeric_limits<int>::min() ||
                    parsed > std::numeric_limits<int>::max())
                    throw std::out_of_range(k);
                key = static_cast<int>(parsed);
            } catch (const std::logic_error&) {
                detail::Fail(where, "map key \"" + k + "\" is not a whole number");
            }
            out.emplace(key, SaveCodec<T>::Read(v, where + "[" + k + "]"));
        }
        return out;
    }
};

namespace detail {

template <class R>
void VisitFields(R& record, auto& visitor) {
    if constexpr (HasMemberFields<R>) {
        record.SaveFields(visitor);
    } else if constexpr (HasFreeFields<R>) {
        SaveFields(visitor, record);
    } else {
        static constexpr auto fields = R::JsonFields();
        std::apply(
            [&](const auto&... field) { (visitor(std::string(field.name).c_str(), record.*(field.member)), ...); },
            fields);
    }
}

struct FieldWriter {
    nlohmann::json& out;
    template <class F>
    void operator()(const char* name, F& field) {
        out[name] = SaveCodec<std::remove_const_t<F>>::Write(field);
    }
};

struct FieldReader {
    const nlohmann::json& in;
    const std::string& where;
    template <class F>
    void operator()(const char* name, F& field) {
        auto it = in.find(name);
        if (it == in.end()) return;  // missing member: the field keeps its default
        field = SaveCodec<F>::Read(*it, where + "." + name);
    }
};

}  // namespace detail

template <SaveRecord R>
struct SaveCodec<R> {
    static constexpr const char* kTag = "record";
    static nlohmann::json Write(const R& record) {
        nlohmann::json out = nlohmann::json::object();
        detail::FieldWriter writer{out};
        // The writer only reads the fields; the visit needs a non-const record to share one
        // field list with the reader.
        detail::VisitFields(const_cast<R&>(record), writer);
        return out;
    }
    static R Read(const nlohmann::json& j, const std::string& where) {
        if (!j.is_object()) detail::Fail(where, "expected a record");
        R record{};
        detail::FieldReader reader{j, where};
        detail::VisitFields(record, reader);
        return record;
    }
};

template <class T>
concept Saveable = requires {
    SaveCodec<T>::kTag;
};

}  // namespace services::savefile
