#pragma once
#include <memory>

#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Core/IWindowManager.h"
#include "vantelle/Runtime/Core/IWindowPresenter.h"

namespace Marrowfen::Vantelle::Core {

class WindowPresenter : public IWindowPresenter {
public:
    // Throws ArgumentNullError("resolver"), then ArgumentNullError("windowManager").
    WindowPresenter(std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                    std::shared_ptr<IWindowManager> windowManager);

    using IWindowPresenter::ShowAsync;
    Platform::Async::FrameTask<Platform::Engine::Ref<WindowBehaviour>>
    ShowWindowAsync(WindowType type, Platform::Engine::Ref<WindowBehaviour> windowPrefab,
                    WindowPresentOptions options, Platform::Async::StopToken cancellationToken,
                    Configure configureBeforeShow) override;

private:
    WindowBehaviour& CreateInstance(const WindowType& type, WindowBehaviour& windowPrefab);
    // Held weakly: the container that owns this presenter owns the resolver too.
    std::weak_ptr<Platform::DI::ServiceResolver> resolver_;
    std::shared_ptr<IWindowManager> windowManager_;
};

} // namespace Marrowfen::Vantelle::Core
