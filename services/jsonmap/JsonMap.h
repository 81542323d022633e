/*
 * Converts between JSON and structs by way of the field list each struct declares. Both readers,
 * the SAX one behind ReadLine and the document walk in Read, turn each JSON value into a Token and
 * pass it to Apply, which finds the field by index through Layout and converts by the field's C++
 * type. Bad input throws MapError, and fields already read by then stay written in the caller's
 * record. ToJson walks the same list the other way.
 */
#pragma once
// Maps JSON objects to plain record structs. A record lists its fields once:
//
//   struct Row : Base {
//       std::string text;
//       std::vector<Kind> kinds;
//       static constexpr auto JsonFields() {
//           return jsonmap::Fields(Base::JsonFields(), jsonmap::Field{"text", &Row::text},
//                                  jsonmap::Field{"kinds", &Row::kinds});
//       }
//   };
//
// A member missing from the JSON keeps the field's default; members that name no field are
// ignored; a member of the wrong type is a MapError naming the field. Enumerations are their
// numbers. Field types: bool, integers, floating point, std::string, enumerations, and
// std::vector of any of these.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/jsonmap/JsonMapError.h"

namespace jsonmap {

// The name is a view, so its text must outlive the field list; string literals do. Owner may be a
// base of the record being read.
template <class Owner, class M>
struct Field {
    std::string_view name;
    M Owner::*member;
};
// Takes Owner and M from the member pointer, so a record can write Field{"text", &Row::text}
// without template arguments.
template <class Owner, class M>
Field(const char*, M Owner::*) -> Field<Owner, M>;

// When the first argument is already a tuple, the overload below is more specialized and is chosen
// instead.
template <class... F>
constexpr auto Fields(F... fields) {
    return std::tuple<F...>(fields...);
}
// A derived record starts from its base's list.
template <class... B, class... F>
constexpr auto Fields(std::tuple<B...> base, F... fields) {
    // The base's fields come first and keep their indexes; the derived record's own fields follow.
    return std::tuple_cat(base, std::tuple<F...>(fields...));
}

// Checks only that JsonFields() can be called. An unsupported field type is caught later, by the
// static_assert in SetScalar.
template <class T>
concept Record = requires {
    T::JsonFields();
};

namespace detail {

template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class M>
constexpr std::string_view Expected() {
    if constexpr (IsVector<M>::value)
        return "a list";
    else if constexpr (std::is_same_v<M, bool>)
        return "true or false";
    else if constexpr (std::is_enum_v<M>)
        return "an enumeration number";
    else if constexpr (std::is_integral_v<M>)
        return "a whole number";
    else if constexpr (std::is_floating_point_v<M>)
        return "a number";
    else
        return "text";
}

// One JSON value as the SAX parser or a DOM walk delivers it.
struct Token {
    // The parser reports whole numbers without a minus sign as unsigned and negative ones as
    // signed, so both kinds are needed to cover the full 64-bit ranges.
    enum class Kind { Null, Bool, Int, UInt, Float, String, Object, Array };
    explicit Token(Kind k) : kind(k) {}
    Kind kind;
    bool b = false;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double f = 0;
    // A view into the parser's buffer or the document's string. It is good only while that string
    // lives, so SetScalar copies it.
    std::string_view s;
};

inline std::string_view Got(const Token& t) {
    switch (t.kind) {
        case Token::Kind::Null: return "null";
        case Token::Kind::Bool: return "true or false";
        case Token::Kind::Int:
        case Token::Kind::UInt:
        case Token::Kind::Float: return "a number";
        case Token::Kind::String: return "text";
        case Token::Kind::Object: return "an object";
        case Token::Kind::Array: return "a list";
    }
    return "a value";
}

[[noreturn]] inline void WrongType(std::string_view field, std::string_view expected, const Token& t) {
    throw MapError("field \"" + std::string(field) + "\": expected " + std::string(expected) + ", got " +
                   std::string(Got(t)));
}

[[noreturn]] inline void OutOfRange(std::string_view field, const Token& t) {
    // Reads the member that belongs to the kind; the other two still hold zero.
    std::string value = t.kind == Token::Kind::Int    ? std::to_string(t.i)
                        : t.kind == Token::Kind::UInt ? std::to_string(t.u)
                                                      : std::to_string(t.f);
    throw MapError("field \"" + std::string(field) + "\": " + value + " is out of range");
}

template <class I>
I ToInteger(std::string_view field, std::string_view expected, const Token& t) {
    using L = std::numeric_limits<I>;
    switch (t.kind) {
        case Token::Kind::Int:
            // cmp_less and cmp_greater compare by value across signedness. With a plain
            // comparison, -1 against an unsigned 64-bit minimum of 0 would turn into a huge
            // positive number and pass.
            if (std::cmp_less(t.i, L::min()) || std::cmp_greater(t.i, L::max())) OutOfRange(field, t);
            return static_cast<I>(t.i);
        case Token::Kind::UInt:
            // An unsigned value cannot lie below the minimum, so the upper bound is enough.
            if (std::cmp_greater(t.u, L::max())) OutOfRange(field, t);
            return static_cast<I>(t.u);
        // Numbers written with a fraction or an exponent arrive here, so 1e3 is accepted as 1000.
        // Infinity equals its own trunc, which is why isfinite is tested as well.
        case Token::Kind::Float:
            // 3.0 is a whole number; 3.5 is not.
            if (!std::isfinite(t.f) || std::trunc(t.f) != t.f)
                throw MapError("field \"" + std::string(field) + "\": expected " + std::string(expected) +
                               ", got a number with a fraction");
            // Against max + 1, which a double holds exactly even where it cannot hold max.
            if (t.f < static_cast<double>(L::min()) || t.f >= static_cast<double>(L::max()) + 1.0) OutOfRange(field, t);
            return static_cast<I>(t.f);
        default: WrongType(field, expected, t);
    }
}

// Null is accepted for a string, which it empties; for bool, numbers and enumerations it is a
// wrong type.
template <class M>
void SetScalar(M& dst, std::string_view field, const Token& t) {
    if constexpr (std::is_same_v<M, bool>) {
        // Numbers are not taken as truth values: 0 and 1 are errors here.
        if (t.kind != Token::Kind::Bool) WrongType(field, Expected<M>(), t);
        dst = t.b;
    } else if constexpr (std::is_enum_v<M>) {
        // Only the range of the underlying type is checked. A number that names no enumerator is
        // stored as it is.
        dst = static_cast<M>(ToInteger<std::underlying_type_t<M>>(field, Expected<M>(), t));
    } else if constexpr (std::is_integral_v<M>) {
        dst = ToInteger<M>(field, Expected<M>(), t);
    } else if constexpr (std::is_floating_point_v<M>) {
        // Whole numbers are accepted for floating-point fields, so 3 and 3.0 read alike; very
        // large ones are rounded to what M can hold.
        if (t.kind == Token::Kind::Int)
            dst = static_cast<M>(t.i);
        else if (t.kind == Token::Kind::UInt)
            dst = static_cast<M>(t.u);
        else if (t.kind == Token::Kind::Float)
            dst = static_cast<M>(t.f);
        else
            WrongType(field, Expected<M>(), t);
    } else {
        // Stops the build for nested records and for lists of lists, whose elements also come
        // through here.
        static_assert(std::is_same_v<M, std::string>, "unsupported record field type");
        if (t.kind == Token::Kind::String)
            dst.assign(t.s);
        else if (t.kind == Token::Kind::Null)
            dst.clear();
        else
            WrongType(field, Expected<M>(), t);
    }
}

// Compile-time tables for one record type. fields and names share one index, and that index is how
// the readers refer to a field.
template <class T>
struct Layout {
    static constexpr auto fields = T::JsonFields();
    static constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;

    static constexpr std::array<std::string_view, count> names = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, count>{std::get<I>(fields).name...};
    }
    (std::make_index_sequence<count>{});

    // Turns a run-time index into a compile-time tuple element: the fold compares every position
    // and calls f for the one that matches. f is compiled for every field, so its body must be
    // valid for all their types. An index outside the list, such as none, calls nothing.
    template <class F>
    static void Visit(std::size_t index, F&& f) {
        [&]<std::size_t... I>(std::index_sequence<I...>) { ((index == I ? (f(std::get<I>(fields)), 0) : 0), ...); }
        (std::make_index_sequence<count>{});
    }

    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // Members usually come in declaration order, so the field after the last match is tried first.
    static std::size_t Find(std::string_view name, std::size_t guess) {
        // With the fields text and kinds, a match on text (0) makes the next guess 1, and "kinds"
        // is found in one comparison. After the last field the guess equals count, and the bound
        // check sends it to the full search.
        if (guess < count && names[guess] == name) return guess;
        for (std::size_t i = 0; i < count; ++i)
            if (names[i] == name) return i;
        return none;
    }
};

template <class T, class F>
auto& MemberOf(T& record, const F& field) {
    // A pointer to a base's member applies to the derived record too, which is what lets inherited
    // fields work.
    return record.*(field.member);
}

// Applies a scalar or a list element to field `index` of the record.
template <class T>
void Apply(T& record, std::size_t index, const Token& t, bool element) {
    Layout<T>::Visit(index, [&](const auto& field) {
        auto& dst = MemberOf(record, field);
        using M = std::remove_reference_t<decltype(dst)>;
        if constexpr (IsVector<M>::value) {
            if (element) {
                // Converted into a local first, so an element of the wrong type throws before the
                // list grows.
                typename IsVector<M>::Element value{};
                SetScalar(value, field.name, t);
                dst.push_back(std::move(value));
            } else if (t.kind == Token::Kind::Null) {
                // Null in place of a list empties it, as null empties a string.
                dst.clear();
            } else {
                WrongType(field.name, Expected<M>(), t);
            }
        } else {
            if (element) WrongType(field.name, Expected<M>(), Token{Token::Kind::Array});
            SetScalar(dst, field.name, t);
        }
    });
}

template <class T>
bool IsListField(std::size_t index) {
    bool list = false;
    Layout<T>::Visit(index, [&](const auto& field) {
        using M = std::remove_reference_t<decltype(MemberOf(std::declval<T&>(), field))>;
        // Stays false when the index matches no field, because Visit then never calls this.
        list = IsVector<M>::value;
    });
    return list;
}

template <class T>
void ClearList(T& record, std::size_t index) {
    Layout<T>::Visit(index, [&](const auto& field) {
        auto& dst = MemberOf(record, field);
        // The branch must be if constexpr: the lambda is compiled for each field, and numbers have
        // no clear().
        if constexpr (IsVector<std::remove_reference_t<decltype(dst)>>::value) dst.clear();
    });
}

template <class T>
[[noreturn]] void FieldWrongType(std::size_t index, const Token& t) {
    Layout<T>::Visit(index, [&](const auto& field) {
        using M = std::remove_reference_t<decltype(MemberOf(std::declval<T&>(), field))>;
        WrongType(field.name, Expected<M>(), t);
    });
    // Reached only if the index matches no field. It also keeps the noreturn promise, since Visit
    // itself can return.
    throw MapError("unknown field");
}

// nlohmann SAX consumer that writes one object straight into a record, with no DOM in between.
template <class T>
class RecordReader {
public:
    using L = Layout<T>;
    // Holds a reference, so the record must outlive the reader. Each handler returns true to keep
    // the parser going; errors leave by exception.
    explicit RecordReader(T& out) : out_(out) {}
    bool Done() const { return done_; }

    bool null() { return Value(Token{Token::Kind::Null}); }
    bool boolean(bool v) {
        Token t{Token::Kind::Bool};
        t.b = v;
        return Value(t);
    }
    bool number_integer(std::int64_t v) {
        Token t{Token::Kind::Int};
        t.i = v;
        return Value(t);
    }
    bool number_unsigned(std::uint64_t v) {
        Token t{Token::Kind::UInt};
        t.u = v;
        return Value(t);
    }
    bool number_float(double v, const std::string&) {
        Token t{Token::Kind::Float};
        t.f = v;
        return Value(t);
    }
    bool string(std::string& v) {
        Token t{Token::Kind::String};
        // The view ends with this call, which is enough because Value copies the text or throws
        // before returning.
        t.s = v;
        return Value(t);
    }
    // JSON text has no binary values; the handler is here because the parser's SAX interface
    // requires it.
    bool binary(nlohmann::json::binary_t&) { return Value(Token{Token::Kind::Object}); }

    bool start_object(std::size_t) {
        // Inside a skipped value only the depth is tracked. For {"x":{"a":[1]},"text":"hi"} with x
        // unknown, skip_ goes 1, 2, 1, 0, and "text" is then looked up as usual.
        if (skip_ > 0) return ++skip_, true;
        // The first brace opens the record itself; any later one that is not skipped is a field's
        // value or a list element, which no field type accepts.
        if (!started_) return started_ = true;
        if (unknown_) return unknown_ = false, skip_ = 1, true;
        FieldWrongType<T>(field_, Token{Token::Kind::Object});
    }
    bool end_object() {
        if (skip_ > 0) return --skip_, true;
        done_ = true;
        return true;
    }
    bool key(std::string& name) {
        // Keys inside a skipped value must not be matched, or an inner "text" would overwrite the
        // record's own field.
        if (skip_ > 0) return true;
        field_ = L::Find(name, guess_);
        unknown_ = field_ == L::none;
        // Moves only on a match, so an unknown member between two fields does not spoil the next
        // guess.
        if (!unknown_) guess_ = field_ + 1;
        return true;
    }
    bool start_array(std::size_t) {
        if (skip_ > 0) return ++skip_, true;
        if (!started_) NotAnObject();
        if (unknown_) return unknown_ = false, skip_ = 1, true;
        if (inList_ || !IsListField<T>(field_)) {
            // An array inside a list. Applying it as an element always throws and names the
            // element type, as in "expected text, got a list"; the call below would say "expected
            // a list, got a list".
            if (inList_) Apply(out_, field_, Token{Token::Kind::Array}, true);
            FieldWrongType<T>(field_, Token{Token::Kind::Array});
        }
        // The JSON list replaces what the field held, defaults included, so [] leaves it empty and
        // a repeated member does not append.
        ClearList(out_, field_);
        inList_ = true;
        return true;
    }
    bool end_array() {
        if (skip_ > 0) return --skip_, true;
        inList_ = false;
        field_ = L::none;
        return true;
    }
    // Throws instead of returning false, which is why ReadLine can ignore the result of sax_parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
        if (auto close = what.find("] "); what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
            what.erase(0, close + 2);
        throw MapError(what);
    }

private:
    [[noreturn]] static void NotAnObject() { throw MapError("a record line must hold one JSON object"); }

    bool Value(const Token& t) {
        // The order of these tests matters: a skipped value is dropped first, then a bare value
        // such as 5 with no object around it is refused, and only then is field_ meaningful.
        if (skip_ > 0) return true;
        if (!started_) NotAnObject();
        // A scalar is the whole value of an unknown member, so clearing the flag finishes it;
        // objects and arrays start a skip instead.
        if (unknown_) return unknown_ = false, true;
        Apply(out_, field_, t, inList_);
        // In a list, field_ must stay set for the elements that follow; end_array resets it.
        if (!inList_) field_ = L::none;
        return true;
    }

    T& out_;
    bool started_ = false;
    bool done_ = false;
    bool unknown_ = false;
    bool inList_ = false;
    // How many brackets and braces are open inside the value being skipped; 0 means nothing is
    // skipped.
    int skip_ = 0;
    std::size_t field_ = L::none;
    std::size_t guess_ = 0;
};

inline Token TokenOf(const nlohmann::json& j) {
    using V = nlohmann::json::value_t;
    // Kinds not listed below, null among them, stay Null.
    Token t{Token::Kind::Null};
    switch (j.type()) {
        case V::boolean: t.kind = Token::Kind::Bool, t.b = j.get<bool>(); break;
        case V::number_integer: t.kind = Token::Kind::Int, t.i = j.get<std::int64_t>(); break;
        case V::number_unsigned: t.kind = Token::Kind::UInt, t.u = j.get<std::uint64_t>(); break;
        case V::number_float: t.kind = Token::Kind::Float, t.f = j.get<double>(); break;
        // The token views the string inside j, so j must outlive it.
        case V::string: t.kind = Token::Kind::String, t.s = j.get_ref<const std::string&>(); break;
        case V::object: t.kind = Token::Kind::Object; break;
        case V::array: t.kind = Token::Kind::Array; break;
        default: break;
    }
    return t;
}

template <class M>
nlohmann::json ScalarToJson(const M& v) {
    if constexpr (std::is_enum_v<M>)
        return static_cast<std::underlying_type_t<M>>(v);
    else
        return v;
}

}  // namespace detail

// Fills `out` from one line of a table: the first JSON object on it. Text after the object's
// closing brace (the comma between array elements, a carriage return) is ignored.
template <Record T>
void ReadLine(std::string_view line, T& out) {
    // The record is not reset first: fields the line does not mention keep what out already held.
    // FromLine gets defaults by starting from a new T.
    detail::RecordReader<T> reader(out);
    nlohmann::json::sax_parse(line.begin(), line.end(), &reader, nlohmann::json::input_format_t::json,
                              /*strict=*/false);
    if (!reader.Done()) throw MapError("a record line must hold one JSON object");
}

template <Record T>
T FromLine(std::string_view line) {
    T out{};
    ReadLine(line, out);
    return out;
}

// Fills `out` from a parsed JSON object with the same rules as ReadLine.
template <Record T>
void Read(const nlohmann::json& object, T& out) {
    if (!object.is_object()) throw MapError("a record must be a JSON object");
    using L = detail::Layout<T>;
    // Goes by field, not by member, so unknown members are never looked at, and with several bad
    // fields the first in declaration order is reported.
    for (std::size_t i = 0; i < L::count; ++i) {
        auto member = object.find(std::string(L::names[i]));
        if (member == object.end()) continue;
        detail::Token t = detail::TokenOf(*member);
        if (t.kind == detail::Token::Kind::Array) {
            if (!detail::IsListField<T>(i)) detail::FieldWrongType<T>(i, t);
            detail::ClearList(out, i);
            // A nested object or array reaches SetScalar as an element and is refused there.
            for (const auto& element : *member) detail::Apply(out, i, detail::TokenOf(element), true);
        } else if (t.kind == detail::Token::Kind::Object) {
            detail::FieldWrongType<T>(i, t);
        } else {
            // Null comes this way too: it empties strings and lists and is an error for other
            // types.
            detail::Apply(out, i, t, false);
        }
    }
}

template <Record T>
T FromJson(const nlohmann::json& object) {
    T out{};
    Read(object, out);
    return out;
}

// Writes every field, including those still at their defaults. nlohmann::json keeps object keys
// sorted, so the output does not follow declaration order.
template <Record T>
nlohmann::json ToJson(const T& record) {
    nlohmann::json object = nlohmann::json::object();
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto& value = record.*(field.member);
                    using M = std::remove_cvref_t<decltype(value)>;
                    if constexpr (detail::IsVector<M>::value) {
                        // Made an array up front so that an empty vector is written as [] and not
                        // as null.
                        nlohmann::json list = nlohmann::json::array();
                        for (const auto& e : value) list.push_back(detail::ScalarToJson(e));
                        object[std::string(field.name)] = std::move(list);
                    } else {
                        object[std::string(field.name)] = detail::ScalarToJson(value);
                    }
                }(),
                ...);
        },
        detail::Layout<T>::fields);
    return object;
}

}  // namespace jsonmap
