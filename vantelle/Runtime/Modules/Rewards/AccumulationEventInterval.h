#pragma once
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"
#include "vantelle/Runtime/Modules/Rewards/ThresholdSignalEntry.h"

namespace Marrowfen::Vantelle::Rewards {

// One milestone of an accumulation event: its threshold and what reaching it gives.
struct AccumulationEventInterval {
    int AccumulationAmount = 0;
    std::vector<RewardEntry> Rewards;
    std::vector<ThresholdSignalEntry> Signals;
};

} // namespace Marrowfen::Vantelle::Rewards
