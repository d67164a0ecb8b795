/*
 * Offers one awaitable grant for a single entry or a list, with projectiles as the default
 * presentation. The accumulation presenter awaits it after a successful spend, and only then hands
 * out signals and advances the interval. Default arguments on virtual methods follow the static
 * type of the call, so an override should repeat the same ones.
 */
#pragma once
#include <vector>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Math.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"
#include "vantelle/Runtime/Modules/Rewards/RewardPresentationMode.h"

namespace Marrowfen::Vantelle::Rewards {

// Commits granted resources to the host at once, then presents them.
class IRewardGrantFlow {
public:
    virtual ~IRewardGrantFlow() = default;
    virtual Platform::Async::FrameTask<> GrantAsync(const RewardEntry& reward, Platform::Engine::Vector3 origin,
                                                    RewardPresentationMode mode = RewardPresentationMode::Projectiles,
                                                    Platform::Async::StopToken token = {}) = 0;
    virtual Platform::Async::FrameTask<> GrantAsync(std::vector<RewardEntry> rewards, Platform::Engine::Vector3 origin,
                                                    RewardPresentationMode mode = RewardPresentationMode::Projectiles,
                                                    Platform::Async::StopToken token = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
