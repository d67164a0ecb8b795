#pragma once
// How the SDK behaves: delays, failures and the revenue it reports. The defaults are what a
// player sees in the window; tests change them to script a start failure, a failed load, an
// instant fill and so on.
#include <optional>

#include "platform/Services/AdMediation/AdTypes.h"

namespace Platform::Services::AdMediation {

struct AdScript {
    double fillDelaySeconds = 1.0;  // 0: the load fills at the next frame
    int failLoads = 0;              // so many coming loads fail with no fill
    int failOpens = 0;              // so many coming shows fail to open (full-screen ads)
    double closeAfterSeconds = 5.0; // the close button appears after this much (full-screen ads)
    AdRevenueValue revenue;         // reported for every impression
};

struct SdkScript {
    double startDelaySeconds = 0.5;
    std::optional<AdError> startError; // the start fails with this error
    AdScript rewarded{1.0, 0, 0, 5.0, {0.0125, "USD", "estimated", "Test Network"}};
    AdScript interstitial{1.0, 0, 0, 3.0, {0.0064, "USD", "estimated", "Test Network"}};
    AdScript banner{0.5, 0, 0, 0.0, {0.0003, "USD", "estimated", "Test Network"}};
};

} // namespace Platform::Services::AdMediation
