#pragma once
#include <string_view>

#include "platform/Engine/Math.h"

namespace Marrowfen::Vantelle::Rewards {

class IRewardTargetLocator {
public:
    virtual ~IRewardTargetLocator() = default;
    // The world position of the key's landing point (else the wildcard's); zero and false without one.
    virtual bool TryGetTargetPosition(std::string_view resourceKey, Platform::Engine::Vector3& worldPosition) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
