#pragma once
#include <string>
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Marrowfen::Vantelle::Rewards {

// Merges reward entries by key, for hosts that show one line per resource.
class RewardEntryAggregator {
public:
    struct RewardTotals {
        std::string Key;
        int Amount = 0;
        int DurationSeconds = 0;
    };

    // Keys in order of first appearance; blank keys and entries with nothing to grant are skipped,
    // negative parts count as 0, and totals saturate at the largest int.
    static std::vector<RewardEntry> Aggregate(const std::vector<RewardEntry>& entries);
};

} // namespace Marrowfen::Vantelle::Rewards
