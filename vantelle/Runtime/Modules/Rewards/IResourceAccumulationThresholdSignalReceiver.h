/*
 * Lets a host react to accumulation signals with work that can span frames and be stopped through
 * a token.
 */
#pragma once
#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "vantelle/Runtime/Modules/Rewards/ResourceAccumulationThresholdSignal.h"

namespace Marrowfen::Vantelle::Rewards {

// A host's handler of accumulation signals (optional).
class IResourceAccumulationThresholdSignalReceiver {
public:
    virtual ~IResourceAccumulationThresholdSignalReceiver() = default;
    // Taking the signal by value lets a coroutine keep its own copy across suspensions.
    virtual Platform::Async::FrameTask<> HandleAsync(ResourceAccumulationThresholdSignal signal,
                                                     Platform::Async::StopToken token = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
