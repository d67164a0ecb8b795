#pragma once
// The game's navigation: scene transitions and switching the screens of the current scene.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "game/Code/Core/Navigation/IViewModel.h"
#include "platform/Async/FrameTask.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/DI/TypeName.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"

namespace Marrowfen::Stickwright::Core::Navigation {

class INavigationService {
public:
    using TargetResolver = std::function<std::shared_ptr<IViewModel>(Platform::DI::ServiceResolver&)>;
    using ComponentPicker = std::function<Platform::Engine::Component*(Platform::Engine::SceneObject&)>;

    virtual ~INavigationService() = default;

    // True once a transition to the scene "Title" has been started.
    virtual bool IsFromBoard() const = 0;

    virtual Platform::Async::FrameTask<> TransitionToSceneAsync(const std::string& sceneName) = 0;

    // Hides currentView and shows the screen view model T of the current scope.
    template <class T> void TransitionToView(IViewModel& currentView) {
        static_assert(std::is_base_of_v<IViewModel, T>, "TransitionToView<T>: T must be a screen view model");
        TransitionToView(currentView,
                         [](Platform::DI::ServiceResolver& resolver) -> std::shared_ptr<IViewModel> {
                             return resolver.Resolve<T>();
                         });
    }
    virtual void TransitionToView(IViewModel& currentView, const TargetResolver& resolveTarget) = 0;

    virtual void HideView(const std::string& viewId) = 0;

    // The component T of a new copy of the view template registered under viewId, injected; missing
    // when there is no such template or component.
    template <class T> Platform::Engine::Ref<T> InstantiateView(const std::string& viewId) {
        static_assert(std::is_base_of_v<Platform::Engine::Component, T>,
                      "InstantiateView<T>: T must be a component");
        Platform::Engine::Component* component = InstantiateView(
            viewId,
            [](Platform::Engine::SceneObject& root) -> Platform::Engine::Component* {
                return root.GetComponent<T>();
            },
            Platform::DI::TypeName<T>());
        return Platform::Engine::Ref<T>(static_cast<T*>(component));
    }
    virtual Platform::Engine::Component*
    InstantiateView(const std::string& viewId, const ComponentPicker& pick, const std::string& typeName) = 0;
};

} // namespace Marrowfen::Stickwright::Core::Navigation
