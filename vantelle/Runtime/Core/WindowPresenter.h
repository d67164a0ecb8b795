#pragma once
#include <memory>

#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Core/IWindowManager.h"
#include "vantelle/Runtime/Core/IWindowPresenter.h"

namespace Marrowfen::Vantelle::Core {

class WindowPresenter : public IWindowPresenter {
public:
    // Throws ArgumentNullError("resolver"), then ArgumentNullError("windowManager"). A show after
    // the manager was destroyed (with its scene) fails with ObjectDisposedError("IWindowManager")
    // and leaves no instance behind.
    WindowPresenter(std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                    std::shared_ptr<IWindowManager> windowManager);

    using IWindowPresenter::ShowAsync;
    Platform::Async::FrameTask<Platform::Engine::Ref<WindowBehaviour>>
    ShowWindowAsync(WindowType type, Platform::Engine::Ref<WindowBehaviour> windowPrefab,
                    WindowPresentOptions options, Platform::Async::StopToken cancellationToken,
                    Configure configureBeforeShow) override;

private:
    WindowBehaviour& CreateInstance(const WindowType& type, WindowBehaviour& windowPrefab);
    IWindowManager& Manager() const;
    // Held weakly: the container that owns this presenter owns the resolver too.
    std::weak_ptr<Platform::DI::ServiceResolver> resolver_;
    // The container's handle owns nothing for a scene component, so liveness is the Ref's.
    std::shared_ptr<IWindowManager> windowManager_;
    Platform::Engine::Ref<IWindowManager> windowManagerRef_;
};

} // namespace Marrowfen::Vantelle::Core
