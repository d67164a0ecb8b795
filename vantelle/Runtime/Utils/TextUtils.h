#pragma once
#include <string_view>

namespace Marrowfen::Vantelle::Utils {

// Null, empty or white space only.
bool IsBlank(std::string_view text);
// Without leading and trailing white space.
std::string_view Trim(std::string_view text);

} // namespace Marrowfen::Vantelle::Utils
