/*
 * Searches the configured accounts for an id; isUser defaults to false, so an entry that doesn't
 * set it counts as a developer's.
 */
#include "game/Code/Core/DevUsersBlock.h"

#include <algorithm>

namespace Marrowfen::Stickwright::Core {

bool DevUsersBlock::IsDevUser(const std::string& userId) const {
    return std::any_of(users.begin(), users.end(),
                       [&](const UserData& user) { return !user.isUser && user.value == userId; });
}

} // namespace Marrowfen::Stickwright::Core
