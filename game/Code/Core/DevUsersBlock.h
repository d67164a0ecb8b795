#pragma once
// The developer accounts of the game's configuration: an account whose id is the value of an
// entry that is not marked as a user gets the debug console.
#include <string>
#include <vector>

namespace Marrowfen::Stickwright::Core {

struct UserData {
    std::string key;
    std::string value;
    bool isUser = false;

    template <class V> void Fields(V& v) {
        v("key", key);
        v("value", value);
        v("isUser", isUser);
    }
};

struct DevUsersBlock {
    std::vector<UserData> users;

    bool IsDevUser(const std::string& userId) const;

    template <class V> void Fields(V& v) { v("users", users); }
};

} // namespace Marrowfen::Stickwright::Core
