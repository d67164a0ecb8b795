#pragma once
#include "platform/Engine/Template.h"

namespace Marrowfen::Vantelle::Rewards {

// The amount popup's template as the container holds it; its root carries a RewardAmountPopupView.
struct RewardAmountPopupPrefab {
    Platform::Engine::Template prefab;
};

} // namespace Marrowfen::Vantelle::Rewards
