#pragma once
// Enumeration values as text, for messages and for designer files: the names an enumeration
// declares (Platform::Json::EnumNames), else the member names the compiler knows, else the number.
//
//     enum class WindowId { Home, Shop };
//     EnumText(WindowId::Shop);                 // "Shop"
//     EnumText(static_cast<WindowId>(7));       // "7"
//     EnumFromText<WindowId>("shop");           // WindowId::Shop (exact first, then ignoring case)
//
// The compiler's member names are found for scoped enumerations whose members lie between -128
// and 255; other values, and unscoped enumerations without declared names, read as numbers.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/Json/EnumNames.h"

namespace Marrowfen::Vantelle::Utils {

namespace Detail {

template <class E>
inline constexpr bool IsScopedEnum =
    std::is_enum_v<E> && !std::is_convertible_v<E, std::underlying_type_t<E>>;

template <class E> constexpr long long EnumScanMin() {
    return std::max<long long>(-128, std::numeric_limits<std::underlying_type_t<E>>::min());
}
template <class E> constexpr long long EnumScanMax() {
    return std::min<long long>(255, std::numeric_limits<std::underlying_type_t<E>>::max());
}

// The member's name from the compiler's own spelling of the template argument; empty for a value
// that names no member (spelt as a cast, "(Ns::E)7").
template <auto V> constexpr std::string_view MemberName() {
#if defined(__GNUC__) || defined(__clang__)
    std::string_view text = __PRETTY_FUNCTION__;
    const std::size_t start = text.find("V = ");
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start + 4);
    text = text.substr(0, text.find_first_of(";]"));
    if (text.empty() || text.front() == '(' || text.front() == '-' ||
        (text.front() >= '0' && text.front() <= '9'))
        return {};
    if (const std::size_t colon = text.rfind("::"); colon != std::string_view::npos)
        text.remove_prefix(colon + 2);
    return text;
#else
    return {};
#endif
}

template <class E, long long... I> constexpr auto MemberNameTable(std::integer_sequence<long long, I...>) {
    return std::array<std::string_view, sizeof...(I)>{MemberName<static_cast<E>(EnumScanMin<E>() + I)>()...};
}

template <class E> struct Members {
    static constexpr auto names =
        MemberNameTable<E>(std::make_integer_sequence<long long, EnumScanMax<E>() - EnumScanMin<E>() + 1>{});
};

using Platform::Json::Detail::EqualsIgnoringAsciiCase;

} // namespace Detail

// The member's name, declared or found; none for a value without one.
template <class E> std::optional<std::string_view> EnumName(E value) {
    static_assert(std::is_enum_v<E>);
    if constexpr (Platform::Json::NamedEnum<E>) {
        if (auto name = Platform::Json::EnumName(value))
            return name;
    }
    if constexpr (Detail::IsScopedEnum<E>) {
        const auto number = static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
        if (number >= Detail::EnumScanMin<E>() && number <= Detail::EnumScanMax<E>()) {
            const std::string_view name =
                Detail::Members<E>::names[static_cast<std::size_t>(number - Detail::EnumScanMin<E>())];
            if (!name.empty())
                return name;
        }
    }
    return std::nullopt;
}

// The member's name, else the number.
template <class E> std::string EnumText(E value) {
    if (auto name = EnumName(value))
        return std::string(*name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// A member by its name (exact, then ignoring ASCII case) or a value by its number; none otherwise.
template <class E> std::optional<E> EnumFromText(std::string_view text) {
    static_assert(std::is_enum_v<E>);
    using Underlying = std::underlying_type_t<E>;
    if constexpr (Platform::Json::NamedEnum<E>) {
        if (auto member = Platform::Json::EnumFromName<E>(text))
            return member;
    }
    if constexpr (Detail::IsScopedEnum<E>) {
        const auto& names = Detail::Members<E>::names;
        for (bool exact : {true, false}) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i].empty())
                    continue;
                if (exact ? names[i] == text : Detail::EqualsIgnoringAsciiCase(names[i], text))
                    return static_cast<E>(
                        static_cast<Underlying>(Detail::EnumScanMin<E>() + static_cast<long long>(i)));
            }
        }
    }
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || ptr != end || !std::in_range<Underlying>(number))
        return std::nullopt;
    return static_cast<E>(static_cast<Underlying>(number));
}

} // namespace Marrowfen::Vantelle::Utils
