/*
 * The contract of something that can be shown and hidden: both operations are awaitable and take
 * an optional stop token, and IsShown reports the state.
 */
#pragma once
#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"

namespace Marrowfen::Vantelle::Core {

class IView {
public:
    virtual ~IView() = default;
    virtual bool IsShown() const = 0;
    virtual Platform::Async::FrameTask<> ShowAsync(Platform::Async::StopToken cancellationToken = {}) = 0;
    virtual Platform::Async::FrameTask<> HideAsync(Platform::Async::StopToken cancellationToken = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Core
