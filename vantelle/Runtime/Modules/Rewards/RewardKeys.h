#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Marrowfen::Vantelle::Rewards {

// True for an empty key or one of white space only.
bool IsBlankKey(std::string_view key);
// The trimmed key, or nothing for a blank one.
std::optional<std::string> NormalizeKey(std::string_view key);

} // namespace Marrowfen::Vantelle::Rewards
