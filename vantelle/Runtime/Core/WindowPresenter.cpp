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

WindowPresenter::WindowPresenter(std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                                 std::shared_ptr<IWindowManager> windowManager)
    : resolver_(resolver), windowManager_(std::move(windowManager)) {
    if (!resolver)
        throw Platform::ArgumentNullError("resolver");
    if (!windowManager_)
        throw Platform::ArgumentNullError("windowManager");
}

FrameTask<Ref<WindowBehaviour>> WindowPresenter::ShowWindowAsync(WindowType type,
                                                                 Ref<WindowBehaviour> windowPrefab,
                                                                 WindowPresentOptions options,
                                                                 StopToken cancellationToken,
                                                                 Configure configureBeforeShow) {
    if (windowPrefab.IsMissing())
        throw Platform::ArgumentNullError("windowPrefab");
    const std::shared_ptr<IWindowManager> manager = windowManager_;

    if (windowPrefab->isSingleInstance) {
        if (auto* lookup = dynamic_cast<IWindowLookup*>(manager.get())) {
            Ref<IWindow> found;
            if (lookup->TryGetWindow(windowPrefab->Key(), found)) {
                const Ref<WindowBehaviour> live = found.As<WindowBehaviour>();
                if (!live.IsMissing() && type.matches != nullptr && type.matches(*live)) {
                    if (configureBeforeShow)
                        configureBeforeShow(*live);
                    co_await manager->ShowAsync(Ref<IWindow>(live.Get()), cancellationToken);
                    co_return live;
                }
            }
        }
    }

    const Ref<WindowBehaviour> instance(CreateInstance(type, *windowPrefab));
    try {
        if (configureBeforeShow)
            configureBeforeShow(*instance);
        if (options.AutoDestroyOnHide()) {
            auto subscription = std::make_shared<Platform::Reactive::Subscription>();
            *subscription = instance->Hidden().Subscribe([subscription, instance] {
                const auto keep = subscription; // the handler's captures go with its subscription
                const Ref<WindowBehaviour> target = instance;
                keep->Dispose();
                if (!target.IsMissing())
                    Platform::Engine::Destroy(target->Object());
            });
        }
        co_await manager->ShowAsync(Ref<IWindow>(instance.Get()), cancellationToken);
    } catch (...) {
        if (!instance.IsMissing())
            Platform::Engine::Destroy(instance->Object());
        throw;
    }
    co_return instance;
}

WindowBehaviour& WindowPresenter::CreateInstance(const WindowType& type, WindowBehaviour& windowPrefab) {
    const std::shared_ptr<Platform::DI::ServiceResolver> resolver = resolver_.lock();
    if (!resolver)
        throw Platform::ObjectDisposedError("ServiceResolver");
    SceneObject& copy = resolver->Instantiate(windowPrefab.Object());
    if (copy.ActiveSelf())
        copy.SetActive(false);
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
