#pragma once
// The host's root scope. Like a game's root scope it lives on an object that survives scene
// loads; it is built from the components of the scene that made it (the UI root, the window
// manager, the tutorial blocker) and runs the core installer and every module installer, next
// to the host's own economy, window registry and actions. Its entry point shows Home.
#include "platform/DI/ContainerScope.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/UIRootBehaviour.h"
#include "vantelle/Runtime/Core/ViewRegistry.h"
#include "vantelle/Runtime/Core/WindowManagerBehaviour.h"
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextView.h"
#include "vantelle/Runtime/Modules/TutorialTools/TutorialBlocker.h"

namespace VantelleHost {

class HostScope : public Platform::DI::ContainerScope {
public:
    Platform::Engine::Ref<Marrowfen::Vantelle::Core::UIRootBehaviour> uiRoot;
    Platform::Engine::Ref<Marrowfen::Vantelle::Core::WindowManagerBehaviour> windowManager;
    Platform::Engine::Ref<Marrowfen::Vantelle::ViewRegistry> viewRegistry;
    Platform::Engine::Ref<Marrowfen::Vantelle::TutorialTools::TutorialBlocker> tutorialBlocker;
    Platform::Engine::Ref<Marrowfen::Vantelle::FloatingText::FloatingTextView> floatingText;

    // The live root scope, or null.
    static HostScope* Current();

protected:
    void Configure(Platform::DI::ScopeBuilder& builder) override;
};

// Gives the wallet its game time every frame.
class HostClock : public Platform::Engine::Component {
public:
    void Update() override;
};

} // namespace VantelleHost
