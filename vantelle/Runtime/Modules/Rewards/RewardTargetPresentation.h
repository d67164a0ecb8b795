#pragma once
#include "platform/Engine/Ref.h"
#include "platform/Engine/Transform.h"

namespace Marrowfen::Vantelle::Rewards {

struct RewardTargetPresentation {
    Platform::Engine::Ref<Platform::Engine::Transform> Target;
    bool EmitNearby = false; // carried for presenters; nothing here acts on it
};

} // namespace Marrowfen::Vantelle::Rewards
