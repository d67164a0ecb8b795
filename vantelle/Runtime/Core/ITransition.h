#pragma once
#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Transform.h"

namespace Marrowfen::Vantelle::Core {

// A window's show and hide animation. target is the window's own transform.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual Platform::Async::FrameTask<>
    PlayInAsync(Platform::Engine::Ref<Platform::Engine::Transform> target,
                Platform::Async::StopToken cancellationToken = {}) = 0;
    virtual Platform::Async::FrameTask<>
    PlayOutAsync(Platform::Engine::Ref<Platform::Engine::Transform> target,
                 Platform::Async::StopToken cancellationToken = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Core
