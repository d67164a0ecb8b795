#pragma once
// The host's window types. Every host window reaches the host's actions through the container
// that instantiated it, so its buttons can push, grant and travel.
#include <memory>
#include <string>

#include "platform/DI/ServiceResolver.h"
#include "tests/host/HostActions.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Navigation/ResultWindowBehaviour.h"

namespace VantelleHost {

template <class Base> class HostWindowOf : public Base {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override {
        Base::Inject(resolver);
        actions_ = resolver.TryResolve<HostActions>();
    }
    // Null for a window that was not instantiated through the host's container.
    const std::shared_ptr<HostActions>& Actions() const { return actions_; }

private:
    std::shared_ptr<HostActions> actions_;
};

using HostWindowBehaviour = HostWindowOf<Marrowfen::Vantelle::Core::WindowBehaviour>;

// Asks for a colour and answers "red" or "blue".
class ChoiceWindow : public HostWindowOf<Marrowfen::Vantelle::Navigation::ResultWindowBehaviour<std::string>> {
public:
    // Destroys the window's object a few frames from now, while its show is still running.
    static void DestroySoon(Platform::Engine::Ref<ChoiceWindow> window);
};

} // namespace VantelleHost
