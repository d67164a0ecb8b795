#pragma once
// Plugs the window core into a host's container: the UI root (optional), the window manager, a view
// registry (optional), the window presenter and, unless turned off, the navigation service as the
// window manager's back handler.
#include "platform/DI/ServiceInstaller.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/IViewRegistry.h"
#include "vantelle/Runtime/Core/UIRootBehaviour.h"
#include "vantelle/Runtime/Core/WindowManagerBehaviour.h"

namespace Marrowfen::Vantelle::Core {

class VantelleCoreInstaller : public Platform::DI::ServiceInstaller {
public:
    // Throws ArgumentNullError("windowManager") for a missing or destroyed window manager.
    explicit VantelleCoreInstaller(Platform::Engine::Ref<WindowManagerBehaviour> windowManager,
                                   Platform::Engine::Ref<UIRootBehaviour> uiRoot = {},
                                   Platform::Engine::Ref<IViewRegistry> viewRegistry = {},
                                   bool registerNavigation = true, bool setBackHandlerToNavigation = true);

    void Install(Platform::DI::ScopeBuilder& builder) override;

private:
    Platform::Engine::Ref<UIRootBehaviour> uiRoot_;
    Platform::Engine::Ref<WindowManagerBehaviour> windowManager_;
    Platform::Engine::Ref<IViewRegistry> viewRegistry_;
    bool registerNavigation_;
    bool setBackHandlerToNavigation_;
};

} // namespace Marrowfen::Vantelle::Core
