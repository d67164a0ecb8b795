#pragma once
// Enumerations read from records by member name (case-insensitive) or by number, and written
// by name. A number outside the members is kept as it is.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Marrowfen::Stickwright::Domain::EnumText {

template <class E> struct Member {
    E value;
    std::string_view name;
};

template <class E, std::size_t N> std::string Name(const Member<E> (&members)[N], E value) {
    for (const auto& m : members)
        if (m.value == value)
            return std::string(m.name);
    return std::to_string(static_cast<std::int64_t>(value));
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A whole number that fits in 32 bits, or none.
inline std::optional<std::int32_t> Int32(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return std::nullopt;
            return static_cast<std::int32_t>(v);
        }
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The range is checked before any conversion: a float past int64 does not convert.
        if (!(d >= std::numeric_limits<std::int32_t>::min() &&
              d <= std::numeric_limits<std::int32_t>::max()) ||
            d != static_cast<double>(static_cast<std::int64_t>(d)))
            return std::nullopt;
        return static_cast<std::int32_t>(d);
    }
    return std::nullopt;
}

template <class E, std::size_t N>
std::optional<E> Parse(const Member<E> (&members)[N], const nlohmann::json& j) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (const auto& m : members)
            if (EqualsIgnoreCase(m.name, text))
                return m.value;
        return std::nullopt;
    }
    if (auto n = Int32(j))
        return static_cast<E>(*n);
    return std::nullopt;
}

} // namespace Marrowfen::Stickwright::Domain::EnumText
