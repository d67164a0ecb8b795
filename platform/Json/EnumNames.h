#pragma once
// The member names of an enumeration, declared once per enumeration by specializing EnumNames:
//
//     enum class GameMode { REMOVE, ADD, MOVE };
//     template <> struct Platform::Json::EnumNames<GameMode> {
//         static constexpr std::pair<GameMode, std::string_view> values[] = {
//             {GameMode::REMOVE, "REMOVE"}, {GameMode::ADD, "ADD"}, {GameMode::MOVE, "MOVE"}};
//         // static constexpr bool writeAsNumber = true; // to write numbers instead of names
//     };
//
// JSON reads such an enumeration from its member name (exact, else ignoring ASCII case) or from
// any integer of its underlying type; it writes the name, or the number for a value without one.
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Platform::Json {

template <class E>
struct EnumNames; // not defined: an enumeration without names reads and writes numbers only

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::values[0].first } -> std::convertible_to<E>;
    { EnumNames<E>::values[0].second } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E> constexpr bool WriteEnumAsNumber() {
    if constexpr (requires { EnumNames<E>::writeAsNumber; })
        return EnumNames<E>::writeAsNumber;
    else
        return false;
}

template <NamedEnum E> constexpr std::optional<std::string_view> EnumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::values)
        if (member == value)
            return std::string_view(name);
    return std::nullopt;
}

namespace Detail {
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}
} // namespace Detail

template <NamedEnum E> constexpr std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [member, name] : EnumNames<E>::values)
        if (name == text)
            return member;
    for (const auto& [member, name] : EnumNames<E>::values)
        if (Detail::EqualsIgnoringAsciiCase(name, text))
            return member;
    return std::nullopt;
}

} // namespace Platform::Json
