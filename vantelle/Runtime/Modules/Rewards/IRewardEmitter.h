/*
 * Declares the awaitable emission of rewards from a world position, for one entry or a list. The
 * list comes by value, so a coroutine can own it across awaits; the single entry comes by
 * reference and must outlive any use of it.
 */
#pragma once
#include <vector>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Math.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Marrowfen::Vantelle::Rewards {

class IRewardEmitter {
public:
    virtual ~IRewardEmitter() = default;
    virtual Platform::Async::FrameTask<> EmitAsync(const RewardEntry& reward, Platform::Engine::Vector3 from,
                                                   Platform::Async::StopToken token = {}) = 0;
    virtual Platform::Async::FrameTask<> EmitAsync(std::vector<RewardEntry> rewards, Platform::Engine::Vector3 from,
                                                   Platform::Async::StopToken token = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
