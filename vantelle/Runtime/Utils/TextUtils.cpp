/*
 * Trims and tests text by narrowing a view without copying, so a result is valid only while the
 * caller's characters are.
 */
#include "vantelle/Runtime/Utils/TextUtils.h"

#include <cctype>

namespace Marrowfen::Vantelle::Utils {

namespace {
bool IsSpace(char c) {
    // std::isspace is undefined for negative values other than EOF, which a plain char may hold.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace Marrowfen::Vantelle::Utils
