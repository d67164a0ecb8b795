/*
 * Looks up how a key's target is presented; the bool result tells whether the output parameter
 * holds an answer.
 */
#pragma once
#include <string_view>

#include "vantelle/Runtime/Modules/Rewards/RewardTargetPresentation.h"

namespace Marrowfen::Vantelle::Rewards {

class IRewardTargetPresentationLocator {
public:
    virtual ~IRewardTargetPresentationLocator() = default;
    virtual bool TryGetTargetPresentation(std::string_view resourceKey, RewardTargetPresentation& presentation) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
