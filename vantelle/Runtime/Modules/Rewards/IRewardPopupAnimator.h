/*
 * Declares awaitable popup playback at an origin, for one entry or a list, with the same parameter
 * shape as the emitter. A caller can await the task to continue after playback, and the optional
 * token lets it ask for an early stop.
 */
#pragma once
#include <vector>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Math.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Marrowfen::Vantelle::Rewards {

class IRewardPopupAnimator {
public:
    virtual ~IRewardPopupAnimator() = default;
    virtual Platform::Async::FrameTask<> PlayAsync(const RewardEntry& reward, Platform::Engine::Vector3 origin,
                                                   Platform::Async::StopToken token = {}) = 0;
    virtual Platform::Async::FrameTask<> PlayAsync(std::vector<RewardEntry> rewards, Platform::Engine::Vector3 origin,
                                                   Platform::Async::StopToken token = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
