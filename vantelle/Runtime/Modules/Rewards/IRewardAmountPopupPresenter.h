#pragma once
#include "platform/Engine/Math.h"

namespace Marrowfen::Vantelle::Rewards {

// Shows one "+N" text at a world position, turning into the multiplied amount when there is one.
class IRewardAmountPopupPresenter {
public:
    virtual ~IRewardAmountPopupPresenter() = default;
    virtual void Show(int baseAmount, int multiplier, Platform::Engine::Vector3 worldPosition) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
