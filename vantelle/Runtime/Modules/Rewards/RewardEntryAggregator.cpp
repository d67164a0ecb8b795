/*
 * Adds up entries that share a key in one pass, collecting the totals in a list and then turning
 * each total into an entry.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardEntryAggregator.h"

#include <algorithm>
#include <limits>

#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::Rewards {

namespace {
// Needs a part that is not negative, as max - part would overflow otherwise; Aggregate clamps
// first. A total 10 below the maximum plus 25 gives the maximum.
int SaturatingAdd(int total, int part) {
    constexpr int max = std::numeric_limits<int>::max();
    return total > max - part ? max : total + part;
}
} // namespace

std::vector<RewardEntry> RewardEntryAggregator::Aggregate(const std::vector<RewardEntry>& entries) {
    std::vector<RewardTotals> totals;
    for (const auto& entry : entries) {
        if (IsBlankKey(entry.Key))
            continue;
        const int amount = std::max(0, entry.Amount);
        const int duration = std::max(0, entry.DurationSeconds);
        if (amount == 0 && duration == 0)
            continue;
        // The linear search keeps the totals in order of first appearance without a separate
        // index.
        auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.Key == entry.Key; });
        if (it == totals.end()) {
            totals.push_back({entry.Key, amount, duration});
        } else {
            it->Amount = SaturatingAdd(it->Amount, amount);
            it->DurationSeconds = SaturatingAdd(it->DurationSeconds, duration);
        }
    }
    std::vector<RewardEntry> result;
    result.reserve(totals.size());
    for (auto& t : totals) {
        // The seconds are already whole, so they are set directly, without the rounding
        // constructor.
        RewardEntry entry(std::move(t.Key), t.Amount);
        entry.DurationSeconds = t.DurationSeconds;
        result.push_back(std::move(entry));
    }
    return result;
}

} // namespace Marrowfen::Vantelle::Rewards
