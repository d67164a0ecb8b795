/*
 * Turns a window prefab into a shown window. A single-instance prefab first looks for a live
 * window with its key in the manager and shows that one again; otherwise a copy is created
 * inactive, configured, optionally set to destroy itself on hide, and handed to the manager. A
 * failure after creation destroys the copy and passes the error on. The manager is reached through
 * a Ref and the resolver through a weak pointer, so both are tested when used.
 */
#include "vantelle/Runtime/Core/WindowPresenter.h"

#include "platform/Core/Errors.h"
#include "platform/Engine/Template.h"
#include "platform/Reactive/Subscription.h"
#include "vantelle/Runtime/Core/IWindowLookup.h"

namespace Marrowfen::Vantelle::Core {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

// The resolver is copied, not moved, so the body can still test the parameter. The windowManager
// parameter is moved from, so its check uses the Ref, which is built from windowManager_ and
// relies on that member being declared first.
WindowPresenter::WindowPresenter(std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                                 std::shared_ptr<IWindowManager> windowManager)
    : resolver_(resolver), windowManager_(std::move(windowManager)), windowManagerRef_(windowManager_.get()) {
    if (!resolver)
        throw Platform::ArgumentNullError("resolver");
    if (windowManagerRef_.IsMissing())
        throw Platform::ArgumentNullError("windowManager");
}

IWindowManager& WindowPresenter::Manager() const {
    if (windowManagerRef_.IsMissing())
        throw Platform::ObjectDisposedError("IWindowManager");
    return *windowManagerRef_;
}

FrameTask<Ref<WindowBehaviour>> WindowPresenter::ShowWindowAsync(WindowType type,
                                                                 Ref<WindowBehaviour> windowPrefab,
                                                                 WindowPresentOptions options,
                                                                 StopToken cancellationToken,
                                                                 Configure configureBeforeShow) {
    if (windowPrefab.IsMissing())
        throw Platform::ArgumentNullError("windowPrefab");

    // Reuse needs a matching key and a type test that accepts the window; without a test, or on a
    // mismatch, a new instance is made. The options are not applied to a reused window, and a
    // failed show does not destroy it.
    if (windowPrefab->isSingleInstance) {
        if (auto* lookup = dynamic_cast<IWindowLookup*>(&Manager())) {
            Ref<IWindow> found;
            if (lookup->TryGetWindow(windowPrefab->Key(), found)) {
                const Ref<WindowBehaviour> live = found.As<WindowBehaviour>();
                if (!live.IsMissing() && type.matches != nullptr && type.matches(*live)) {
                    if (configureBeforeShow)
                        configureBeforeShow(*live);
                    co_await Manager().ShowAsync(Ref<IWindow>(live.Get()), cancellationToken);
                    co_return live;
                }
            }
        }
    }

    Manager(); // fail before an instance exists when the manager is gone
    const Ref<WindowBehaviour> instance(CreateInstance(type, *windowPrefab));
    try {
        if (configureBeforeShow)
            configureBeforeShow(*instance);
        // Subscribed before the show, so a hide that happens while the show is still running is
        // caught too.
        if (options.AutoDestroyOnHide()) {
            // The handler needs its own subscription, which exists only once Subscribe returns, so
            // both share this holder. Disposing it on the first hide makes the handler run once.
            auto subscription = std::make_shared<Platform::Reactive::Subscription>();
            *subscription = instance->Hidden().Subscribe([subscription, instance] {
                const auto keep = subscription; // the handler's captures go with its subscription
                const Ref<WindowBehaviour> target = instance;
                keep->Dispose();
                if (!target.IsMissing())
                    Platform::Engine::Destroy(target->Object());
            });
        }
        co_await Manager().ShowAsync(Ref<IWindow>(instance.Get()), cancellationToken);
    } catch (...) {
        // Reached when configuring, subscribing or showing throws; the instance may already have
        // been destroyed by then.
        if (!instance.IsMissing())
            Platform::Engine::Destroy(instance->Object());
        throw;
    }
    co_return instance;
}

// Returns the first component the type test accepts, or simply the first WindowBehaviour when
// there is no test. The locked resolver stays alive until this returns.
WindowBehaviour& WindowPresenter::CreateInstance(const WindowType& type, WindowBehaviour& windowPrefab) {
    const std::shared_ptr<Platform::DI::ServiceResolver> resolver = resolver_.lock();
    if (!resolver)
        throw Platform::ObjectDisposedError("ServiceResolver");
    SceneObject& copy = resolver->Instantiate(windowPrefab.Object());
    // An inactive copy lets configureBeforeShow run before the window is shown.
    if (copy.ActiveSelf())
        copy.SetActive(false);
    // The local position and rotation are reset, so values saved in the prefab do not carry over.
    copy.GetTransform().SetLocalPosition({0, 0, 0});
    copy.GetTransform().SetLocalRotation(Platform::Engine::Quaternion::Identity());
    for (WindowBehaviour* window : copy.GetComponents<WindowBehaviour>())
        if (type.matches == nullptr || type.matches(*window))
            return *window;
    const std::string prefabName = windowPrefab.Object().Name();
    // A copy without the window would be left behind in the scene.
    Platform::Engine::Destroy(copy);
    throw Platform::InvalidOperationError("Prefab '" + prefabName + "' does not have component " +
                                          type.shortName);
}

} // namespace Marrowfen::Vantelle::Core
