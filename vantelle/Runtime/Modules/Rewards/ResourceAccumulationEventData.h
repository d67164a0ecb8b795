#pragma once
#include <string>
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/AccumulationEventInterval.h"

namespace Marrowfen::Vantelle::Rewards {

// A milestone track: ResourceKey accumulates toward the thresholds; EventName is the resource
// that counts completed intervals. The last interval repeats.
class ResourceAccumulationEventData {
public:
    static constexpr const char* MenuPath = "Vantelle/ResourceAccumulationEventData";
    static constexpr const char* DefaultFileName = "ResourceAccumulationEventData";

    std::string EventName;
    std::string ResourceKey;
    std::vector<AccumulationEventInterval> Intervals;

    // The threshold of the interval at the index clamped into range; 0 without intervals.
    int GetMaxValue(int intervalIndex) const;
};

} // namespace Marrowfen::Vantelle::Rewards
