#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::Rewards {

namespace {
constexpr std::string_view Blanks = " \t\n\r\f\v";
}

bool IsBlankKey(std::string_view key) {
    return key.find_first_not_of(Blanks) == std::string_view::npos;
}

std::optional<std::string> NormalizeKey(std::string_view key) {
    const auto first = key.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto last = key.find_last_not_of(Blanks);
    return std::string(key.substr(first, last - first + 1));
}

} // namespace Marrowfen::Vantelle::Rewards
