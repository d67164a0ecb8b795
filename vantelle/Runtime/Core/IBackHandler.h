#pragma once
#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"

namespace Marrowfen::Vantelle::Core {

// Where the window manager sends back requests when one is set.
class IBackHandler {
public:
    virtual ~IBackHandler() = default;
    // True when the back request was consumed.
    virtual Platform::Async::FrameTask<bool> BackAsync(Platform::Async::StopToken cancellationToken = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Core
