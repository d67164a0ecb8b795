#pragma once
// Keys and ids are trimmed of surrounding white space before they are compared.
#include <string>
#include <string_view>

namespace Marrowfen::Vantelle::ScrollView::Detail {

inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

inline std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

inline bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c))
            return false;
    return true;
}

} // namespace Marrowfen::Vantelle::ScrollView::Detail
