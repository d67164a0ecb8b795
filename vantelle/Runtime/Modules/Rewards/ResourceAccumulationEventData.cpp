/*
 * Reads an interval's threshold by clamped index: with three intervals, index 7 gives the third
 * and -1 the first.
 */
#include "vantelle/Runtime/Modules/Rewards/ResourceAccumulationEventData.h"

#include <algorithm>

namespace Marrowfen::Vantelle::Rewards {

int ResourceAccumulationEventData::GetMaxValue(int intervalIndex) const {
    // Must precede the clamp, whose upper bound would otherwise be -1, below its lower bound.
    if (Intervals.empty())
        return 0;
    const int last = static_cast<int>(Intervals.size()) - 1;
    return Intervals[static_cast<std::size_t>(std::clamp(intervalIndex, 0, last))].AccumulationAmount;
}

} // namespace Marrowfen::Vantelle::Rewards
