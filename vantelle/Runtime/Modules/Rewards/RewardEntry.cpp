/*
 * Turns a fractional duration into the int seconds an entry stores, clamping at both ends before
 * the cast.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

#include <cmath>
#include <limits>

namespace Marrowfen::Vantelle::Rewards {

RewardEntry::RewardEntry(std::string key, int amount, std::chrono::duration<double> duration)
    : Key(std::move(key)), Amount(amount) {
    const double seconds = std::ceil(duration.count());
    // Written as a negation so that NaN also becomes 0.
    if (!(seconds > 0))
        DurationSeconds = 0;
    else if (seconds >= static_cast<double>(std::numeric_limits<int>::max()))
        DurationSeconds = std::numeric_limits<int>::max();
    else
        DurationSeconds = static_cast<int>(seconds);
}

} // namespace Marrowfen::Vantelle::Rewards
