// Reward entries round timed rewards up to whole seconds, and the aggregator merges by key in
// order of first appearance, skipping what grants nothing and saturating at the int maximum.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntryAggregator.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

using Seconds = std::chrono::duration<double>;

// Rounding up keeps a short reward from vanishing: 0.001 s is stored as 1. Zero and negative
// durations are stored as 0 and count as no duration.
TEST(RewardEntryTest, DurationIsStoredAsWholeSecondsRoundedUp) {
    struct Case {
        double seconds;
        int stored;
    };
    const Case cases[] = {{1.2, 2}, {3600, 3600}, {0, 0}, {-5, 0}, {0.001, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        RewardEntry entry("unlimited_lives", 0, Seconds(c.seconds));
        EXPECT_EQ(entry.DurationSeconds, c.stored);
        EXPECT_EQ(entry.HasDuration(), c.stored > 0);
    }
}

TEST(RewardEntryAggregatorTest, MergesByKeyInOrderOfFirstAppearance) {
    // Coins give 5 + 7 = 12: the -3 is skipped, not subtracted, which would give 9. Blank keys and
    // the zero gems are dropped too and take no place in the result.
    auto merged = RewardEntryAggregator::Aggregate(
        {{"coins", 5}, {"gems", 2}, {"coins", 7}, {"coins", -3}, {"", 4}, {"  ", 4}, {"gems", 0}, {"Coins", 1}});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], RewardEntry("coins", 12));
    EXPECT_EQ(merged[1], RewardEntry("gems", 2));
    EXPECT_EQ(merged[2], RewardEntry("Coins", 1)) << "keys compare case-sensitively";
}

TEST(RewardEntryAggregatorTest, SumsDurationsAndSaturates) {
    constexpr int max = std::numeric_limits<int>::max();
    // An entry with amount 0 is kept because it has a duration, and two of them add up to 60 + 60
    // = 120 s.
    RewardEntry timed("lives", 0, Seconds(60));
    // Adding 5 to max - 1 would overflow an int, so the sum has to stop at max.
    auto merged = RewardEntryAggregator::Aggregate({timed, timed, {"coins", max - 1}, {"coins", 5}});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].DurationSeconds, 120);
    EXPECT_EQ(merged[0].Amount, 0);
    EXPECT_EQ(merged[1].Amount, max);
}

TEST(RewardEntryAggregatorTest, NothingToGrantGivesAnEmptyList) {
    EXPECT_TRUE(RewardEntryAggregator::Aggregate({}).empty());
    // A negative amount alone yields no entry here, although the grant flow does commit one given
    // directly.
    EXPECT_TRUE(RewardEntryAggregator::Aggregate({{"", 3}, {"coins", 0}, {"coins", -2}}).empty());
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
