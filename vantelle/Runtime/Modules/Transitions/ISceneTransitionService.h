#pragma once
// Covers a long operation (a scene change, typically) with a full-screen transition.
#include <functional>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"

namespace Marrowfen::Vantelle::Transitions {

using TransitionOperation = std::function<Platform::Async::FrameTask<>(Platform::Async::StopToken)>;

class ISceneTransitionService {
public:
    virtual ~ISceneTransitionService() = default;
    virtual Platform::Async::FrameTask<>
    RunWithFadeAsync(TransitionOperation transitionOperation,
                     Platform::Async::StopToken cancellationToken = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Transitions
