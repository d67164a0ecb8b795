#pragma once
#include <vector>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/IWindow.h"

namespace Marrowfen::Vantelle::Core {

class IWindowManager {
public:
    virtual ~IWindowManager() = default;
    // Shown windows, bottom first: the live list, not a copy.
    virtual const std::vector<Platform::Engine::Ref<IWindow>>& Stack() const = 0;
    // Moves the window to the top of the stack, parents it under its layer root and shows it.
    virtual Platform::Async::FrameTask<> ShowAsync(Platform::Engine::Ref<IWindow> window,
                                                   Platform::Async::StopToken cancellationToken = {}) = 0;
    // Takes the window off the stack and hides it.
    virtual Platform::Async::FrameTask<> HideAsync(Platform::Engine::Ref<IWindow> window,
                                                   Platform::Async::StopToken cancellationToken = {}) = 0;
    // Closes the topmost window that allows the back key; false when there is none.
    virtual Platform::Async::FrameTask<bool> BackAsync(Platform::Async::StopToken cancellationToken = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Core
