#pragma once
#include <string>
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Marrowfen::Vantelle::Config {

// A named list of rewards a designer fills in; plain data.
class RewardBundle {
public:
    static constexpr const char* MenuPath = "Vantelle/Reward Bundle";

    std::string title;
    std::vector<Rewards::RewardEntry> entries;
};

} // namespace Marrowfen::Vantelle::Config
