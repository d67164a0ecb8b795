#pragma once
// JSON for plain records, over nlohmann-json. Objects keep their keys in the order written
// (Value is nlohmann::ordered_json), output is compact, and reading never throws at the caller:
// malformed text or a value of the wrong type gives "no record" with a reason to log.
//
// A record declares its fields once, for reading and writing, with a Fields member template:
//
//     struct MoveInfo {
//         int x = 0, y = 0, z = 0;
//         bool isRemove = false;
//         template <class V> void Fields(V& v) { v("x", x); v("y", y); v("z", z); v("isRemove", isRemove); }
//     };
//
//     std::string text = Json::Write(move);             // {"x":1,"y":2,"z":0,"isRemove":false}
//     auto read = Json::Read<MoveInfo>(text);
//     if (!read)
//         Log::Error("[Solutions] " + read.Reason());   // e.g. "x: expected an integer, found string"
//     else
//         use(read.Value());
//
// Reading starts from a default-constructed record, so its initializers are the defaults; a key
// that is absent or null keeps the default, unknown keys are ignored. A record with a Validate
// member (see Validated) is checked after its fields are read. Keys are written in the
// order Fields names them.
//
// Field types: bool, integers (range-checked; an integral float such as 3.0 is accepted),
// floating point, std::string, enumerations (see EnumNames.h), records, std::optional (absent or
// null reads as nullopt; nullopt writes null), std::vector, std::set, std::map with string keys
// (written in key order), and Value itself for free-form parts (kept in file order). Any other
// type T takes a specialization of Codec<T> with the same two functions as the one below.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Json/EnumNames.h"
#include "platform/Json/ReadResult.h"

namespace Platform::Json {

using Value = nlohmann::ordered_json;

// Where reading failed and why. Codecs set Message; the readers of records and containers add
// the path on the way out.
struct ReadError {
    std::string path;
    std::string message;

    void PrefixKey(std::string_view key);
    void PrefixIndex(std::size_t index);
    std::string Text() const { return path.empty() ? message : path + ": " + message; }
};

// "expected <what>, found <the JSON type>".
std::string Mismatch(std::string_view expected, const Value& found);

// How deeply arrays and objects may nest in outside text. Every format here needs a handful of
// levels; a deeper text is refused before it is parsed, so it cannot exhaust the stack.
inline constexpr int MaxDepth = 64;

// Parses a whole text (a byte-order mark is skipped, UTF-16 is converted). Empty, malformed or
// too deeply nested text gives no record, with the reason. Every reader of outside JSON goes
// through one of these two.
ReadResult<Value> Parse(std::string_view text);
ReadResult<nlohmann::json> ParseUnordered(std::string_view text);

// The reason a text nests deeper than maxDepth, or none. Brackets inside strings do not count.
std::optional<std::string> CheckNesting(std::string_view text, int maxDepth = MaxDepth);

// Compact text, or indented by indent spaces. Invalid UTF-8 in strings is replaced, never thrown:
// every writer of JSON goes through these.
std::string Dump(const Value& json, int indent = -1);
std::string Dump(const nlohmann::json& json, int indent = -1);

template <class T, class Enable = void> struct Codec;

namespace Detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsSet : std::false_type {};
template <class T, class C, class A> struct IsSet<std::set<T, C, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

struct ProbeVisitor {
    template <class F> void operator()(std::string_view, F&) {}
};
} // namespace Detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, Detail::ProbeVisitor& visitor) {
    record.Fields(visitor);
};

// A record that checks itself once its fields are read: Validate(message) returns false, with
// the reason in message, for values past what its users can handle (a size past the largest
// board, a count past what exists). The record then reads as no record.
template <class T>
concept Validated = requires(const T& record, std::string& message) {
    { record.Validate(message) } -> std::convertible_to<bool>;
};

template <class T> void WriteValue(Value& out, const T& value) {
    Codec<std::remove_cvref_t<T>>::Write(out, value);
}

template <class T> bool ReadValue(const Value& in, T& value, ReadError& error) {
    return Codec<T>::Read(in, value, error);
}

template <class T> Value ToJson(const T& value) {
    Value out;
    WriteValue(out, value);
    return out;
}

namespace Detail {
class FieldWriter {
public:
    explicit FieldWriter(Value& out) : out_(out) {}
    template <class F> void operator()(std::string_view key, const F& field) {
        WriteValue(out_[std::string(key)], field);
    }

private:
    Value& out_;
};

class FieldReader {
public:
    FieldReader(const Value& in, ReadError& error) : in_(in), error_(error) {}
    template <class F> void operator()(std::string_view key, F& field) {
        if (failed_)
            return;
        auto it = in_.find(std::string(key));
        if (it == in_.end() || it->is_null())
            return;
        if (!ReadValue(*it, field, error_)) {
            error_.PrefixKey(key);
            failed_ = true;
        }
    }
    bool Failed() const { return failed_; }

private:
    const Value& in_;
    ReadError& error_;
    bool failed_ = false;
};

template <class T> bool ReadInteger(const Value& in, T& value, ReadError& error) {
    if (in.is_number_unsigned()) {
        auto n = in.get<std::uint64_t>();
        if (std::in_range<T>(n)) {
            value = static_cast<T>(n);
            return true;
        }
    } else if (in.is_number_integer()) {
        auto n = in.get<std::int64_t>();
        if (std::in_range<T>(n)) {
            value = static_cast<T>(n);
            return true;
        }
    } else if (in.is_number_float()) {
        double d = in.get<double>();
        if (std::trunc(d) != d) {
            error.message = "expected an integer, found " + Dump(in);
            return false;
        }
        if (d >= -9.2e18 && d <= 9.2e18 && std::in_range<T>(static_cast<std::int64_t>(d))) {
            value = static_cast<T>(static_cast<std::int64_t>(d));
            return true;
        }
    } else {
        error.message = Mismatch("an integer", in);
        return false;
    }
    error.message = Dump(in) + " is out of range";
    return false;
}
} // namespace Detail

// The codec of every supported type; specialize it for others.
template <class T, class Enable> struct Codec {
    static void Write(Value& out, const T& value) {
        if constexpr (std::is_same_v<T, Value>) {
            out = value;
        } else if constexpr (std::is_same_v<T, nlohmann::json>) {
            out = Value::parse(Dump(value));
        } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                             std::is_same_v<T, std::string>) {
            out = value;
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) {
                if constexpr (!WriteEnumAsNumber<T>()) {
                    if (auto name = EnumName(value)) {
                        out = std::string(*name);
                        return;
                    }
                }
            }
            out = static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (Detail::IsOptional<T>::value) {
            if (value)
                WriteValue(out, *value);
            else
                out = nullptr;
        } else if constexpr (Detail::IsVector<T>::value || Detail::IsSet<T>::value) {
            out = Value::array();
            for (const auto& item : value) {
                Value element;
                WriteValue(element, static_cast<const typename T::value_type&>(item));
                out.push_back(std::move(element));
            }
        } else if constexpr (Detail::IsStringMap<T>::value) {
            out = Value::object();
            for (const auto& [key, item] : value)
                WriteValue(out[key], item);
        } else if constexpr (Record<T>) {
            out = Value::object();
            Detail::FieldWriter writer(out);
            const_cast<T&>(value).Fields(writer); // Fields only reads through a writer
        } else {
            static_assert(sizeof(T) == 0, "No JSON codec for this type: add Fields or specialize Codec");
        }
    }

    static bool Read(const Value& in, T& value, ReadError& error) {
        if constexpr (std::is_same_v<T, Value>) {
            value = in;
            return true;
        } else if constexpr (std::is_same_v<T, nlohmann::json>) {
            value = nlohmann::json::parse(Dump(in));
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) {
                error.message = Mismatch("a boolean", in);
                return false;
            }
            value = in.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return Detail::ReadInteger(in, value, error);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!in.is_number()) {
                error.message = Mismatch("a number", in);
                return false;
            }
            const double d = in.get<double>();
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
                error.message = Dump(in) + " is out of range";
                return false;
            }
            value = static_cast<T>(d);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!in.is_string()) {
                error.message = Mismatch("a string", in);
                return false;
            }
            value = in.get<std::string>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            if (in.is_string()) {
                if constexpr (NamedEnum<T>) {
                    if (auto member = EnumFromName<T>(in.get<std::string>())) {
                        value = *member;
                        return true;
                    }
                }
                error.message = "no member named " + Dump(in);
                return false;
            }
            std::underlying_type_t<T> number{};
            if (!in.is_number()) {
                error.message = Mismatch("a member name or number", in);
                return false;
            }
            if (!Detail::ReadInteger(in, number, error))
                return false;
            value = static_cast<T>(number);
            return true;
        } else if constexpr (Detail::IsOptional<T>::value) {
            if (in.is_null()) {
                value.reset();
                return true;
            }
            typename T::value_type item{};
            if (!ReadValue(in, item, error))
                return false;
            value = std::move(item);
            return true;
        } else if constexpr (Detail::IsVector<T>::value || Detail::IsSet<T>::value) {
            if (!in.is_array()) {
                error.message = Mismatch("an array", in);
                return false;
            }
            T items;
            std::size_t index = 0;
            for (const auto& element : in) {
                typename T::value_type item{};
                if (!ReadValue(element, item, error)) {
                    error.PrefixIndex(index);
                    return false;
                }
                if constexpr (Detail::IsVector<T>::value)
                    items.push_back(std::move(item));
                else
                    items.insert(std::move(item));
                ++index;
            }
            value = std::move(items);
            return true;
        } else if constexpr (Detail::IsStringMap<T>::value) {
            if (!in.is_object()) {
                error.message = Mismatch("an object", in);
                return false;
            }
            T items;
            for (const auto& [key, element] : in.items()) {
                typename T::mapped_type item{};
                if (!ReadValue(element, item, error)) {
                    error.PrefixKey(key);
                    return false;
                }
                items.insert_or_assign(key, std::move(item));
            }
            value = std::move(items);
            return true;
        } else if constexpr (Record<T>) {
            if (!in.is_object()) {
                error.message = Mismatch("an object", in);
                return false;
            }
            Detail::FieldReader reader(in, error);
            value.Fields(reader);
            if (reader.Failed())
                return false;
            if constexpr (Validated<T>) {
                if (!value.Validate(error.message))
                    return false;
            }
            return true;
        } else {
            static_assert(sizeof(T) == 0, "No JSON codec for this type: add Fields or specialize Codec");
        }
    }
};

// The record in json, or no record with the reason.
template <class T> ReadResult<T> FromJson(const Value& json) {
    try {
        T value{};
        ReadError error;
        if (!ReadValue(json, value, error))
            return ReadResult<T>::Fail(error.Text());
        return ReadResult<T>::Ok(std::move(value));
    } catch (const std::exception& e) {
        return ReadResult<T>::Fail(e.what());
    }
}

// Parses text and reads the record from it.
template <class T> ReadResult<T> Read(std::string_view text) {
    auto parsed = Parse(text);
    if (!parsed)
        return ReadResult<T>::Fail(parsed.Reason());
    return FromJson<T>(parsed.Value());
}

// The record as compact JSON text.
template <class T> std::string Write(const T& value) {
    return Dump(ToJson(value));
}

} // namespace Platform::Json
