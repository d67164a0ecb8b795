/*
 * Switches screens through their view models' visibility, starts scene loads and creates views
 * from registered templates. A scene request passes through one stored task, which decides whether
 * a new load may begin. Screen changes and new views take their dependencies from the resolver in
 * ServiceLocator, so one must be registered before either is used.
 */
#include "game/Code/Core/Navigation/NavigationService.h"

#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Core::Navigation {

using Platform::Async::FrameTask;
using Platform::DI::ServiceResolver;
using Utils::ServiceLocator;

NavigationService::NavigationService(std::shared_ptr<ISceneLoaderService> sceneLoaderService)
    : sceneLoaderService_(std::move(sceneLoaderService)) {
    if (!sceneLoaderService_)
        throw Platform::ArgumentNullError("sceneLoaderService");
}

FrameTask<> NavigationService::TransitionToSceneAsync(const std::string& sceneName) {
    // Valid is asked first because transition_ holds no load until the first request. If "Title"
    // is loading and another scene is requested, the caller gets the task for "Title", and its
    // completion says nothing about the scene asked for.
    if (transition_.Valid() && !transition_.IsCompleted()) {
        Platform::Log::Info("[NavigationService] Transition to " + sceneName +
                            " ignored: the transition to " + transitionScene_ + " is under way.");
        return transition_;
    }
    // Set before the load starts, so code that runs as the new scene opens, such as LevelsStarter,
    // already reads true. An ignored request does not get this far, and nothing here sets the flag
    // back.
    if (sceneName == "Title")
        isFromBoard_ = true;
    transitionScene_ = sceneName;
    transition_ = sceneLoaderService_->LoadSceneAsync(sceneName);
    return transition_;
}

void NavigationService::TransitionToView(IViewModel& currentView, const TargetResolver& resolveTarget) {
    if (!resolveTarget)
        throw Platform::ArgumentNullError("resolveTarget");
    std::shared_ptr<ServiceResolver> resolver = ServiceLocator::Get<ServiceResolver>();
    if (!resolver)
        throw Platform::InvalidOperationError("[NavigationService] No ServiceResolver is registered.");
    std::shared_ptr<IViewModel> target = resolveTarget(*resolver);
    if (!target)
        throw Platform::InvalidOperationError(
            "[NavigationService] The target view model resolved to nothing.");
    // Hiding comes before showing, so if both references are the same view model it ends up
    // visible.
    currentView.IsVisible.SetValue(false);
    target->IsVisible.SetValue(true);
}

void NavigationService::HideView(const std::string&) {}

Platform::Engine::Component* NavigationService::InstantiateView(const std::string& viewId,
                                                                const ComponentPicker& pick,
                                                                const std::string& typeName) {
    auto it = viewPrefabs_.find(viewId);
    if (it == viewPrefabs_.end()) {
        Platform::Log::Warning("No prefab registered for view id " + viewId + ".");
        return nullptr;
    }
    Platform::Engine::SceneObject& copy = Platform::Engine::Instantiate(it->second);
    // An empty picker counts as a missing component and takes the error path below.
    Platform::Engine::Component* component = pick ? pick(copy) : nullptr;
    if (component == nullptr) {
        Platform::Log::Error("Prefab for viewId " + viewId + " does not contain component of type " +
                             typeName + ".");
        // Nobody would hold the copy: don't leave it in the scene.
        Platform::Engine::Destroy(copy);
        return nullptr;
    }
    std::shared_ptr<ServiceResolver> resolver = ServiceLocator::Get<ServiceResolver>();
    if (!resolver)
        throw Platform::InvalidOperationError("[NavigationService] No ServiceResolver is registered.");
    // Only the picked component is handed to the resolver; other components of the copy get
    // nothing from this call.
    resolver->Inject(*component);
    return component;
}

void NavigationService::RegisterViewPrefab(const std::string& viewId, Platform::Engine::Template source) {
    // Registering an id again replaces its earlier template.
    viewPrefabs_.insert_or_assign(viewId, std::move(source));
}

} // namespace Marrowfen::Stickwright::Core::Navigation
