#pragma once
#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"

namespace Marrowfen::Vantelle::Navigation {

// A window that hands one result back to whoever opened it.
template <class TResult> class IResultWindow {
public:
    virtual ~IResultWindow() = default;
    // Ends with the result, or with operation-cancelled when the window hides or dies without one
    // or when the token is cancelled first.
    virtual Platform::Async::FrameTask<TResult>
    WaitForResultAsync(Platform::Async::StopToken cancellationToken = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Navigation
