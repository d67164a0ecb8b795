#pragma once
// The game's navigation service, one for the whole run. Screens are switched by their view models'
// IsVisible; scenes are loaded through the scene loader, one transition at a time.
#include <map>
#include <memory>
#include <string>

#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Core/Navigation/ISceneLoaderService.h"
#include "platform/Engine/Template.h"

namespace Marrowfen::Stickwright::Core::Navigation {

class NavigationService : public INavigationService {
public:
    explicit NavigationService(std::shared_ptr<ISceneLoaderService> sceneLoaderService);

    using INavigationService::InstantiateView;
    using INavigationService::TransitionToView;

    bool IsFromBoard() const override { return isFromBoard_; }

    // While a transition is under way, a further request starts no second load: it gets the
    // running transition's task (a double tap on a button loads the scene once).
    Platform::Async::FrameTask<> TransitionToSceneAsync(const std::string& sceneName) override;

    // The target is resolved first: when that fails, currentView stays visible and the failure propagates.
    void TransitionToView(IViewModel& currentView, const TargetResolver& resolveTarget) override;

    void HideView(const std::string& viewId) override;

    Platform::Engine::Component* InstantiateView(const std::string& viewId, const ComponentPicker& pick,
                                                 const std::string& typeName) override;

    // View templates by id for InstantiateView; the game registers none.
    void RegisterViewPrefab(const std::string& viewId, Platform::Engine::Template source);

private:
    std::shared_ptr<ISceneLoaderService> sceneLoaderService_;
    std::map<std::string, Platform::Engine::Template> viewPrefabs_;
    bool isFromBoard_ = false;
    Platform::Async::FrameTask<> transition_;
    std::string transitionScene_;
};

} // namespace Marrowfen::Stickwright::Core::Navigation
