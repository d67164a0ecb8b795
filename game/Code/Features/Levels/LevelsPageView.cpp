/*
 * Fills a page of twenty level buttons with numbers, open state and visibility taken from the
 * shared page view model. Awake obtains that model through the Title scope, and until it is there
 * Customize does nothing. Buttons are built by the first Customize that finds the map empty and
 * are only renumbered after that, so one page object can serve different page indices.
 */
#include "game/Code/Features/Levels/LevelsPageView.h"

#include <string>

#include "game/Code/Core/TitleLifetimeScope.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Features::Levels {

void LevelsPageView::Awake() {
    if (levelsPageViewModel_)
        return;
    auto scope = Utils::ServiceLocator::Get<Core::TitleLifetimeScope>();
    if (scope)
        scope->Resolver()->Inject(*this);
}

void LevelsPageView::Inject(Platform::DI::ServiceResolver& resolver) {
    levelsPageViewModel_ = resolver.Resolve<LevelsPageViewModel>();
}

void LevelsPageView::Customize(int pageIndex) {
    if (!levelsPageViewModel_)
        return;
    if (levelButtons.empty())
        CreateButtons(pageIndex);
    levelsPageViewModel_->PageIndex = pageIndex;
    for (int k = 0; k < ButtonsPerPage; ++k) {
        auto it = levelButtons.find(k);
        if (it == levelButtons.end() || it->second.IsMissing())
            continue;
        // k starts at 0 and level numbers at 1: button 3 of page 2 gets 2 * 20 + 3 + 1 = 44.
        const int n = pageIndex * ButtonsPerPage + k + 1;
        LevelButtonView& button = *it->second;
        button.Initialize(n, levelsPageViewModel_->IsLevelOpened(n), levelsPageViewModel_);
        // Buttons past the last level are hidden: with 45 levels, page 2 shows 41 to 45 only.
        button.Object().SetActive(levelsPageViewModel_->TotalLevels() >= n);
    }
}

void LevelsPageView::CreateButtons(int pageIndex) {
    if (!buttonsRoot || levelButtonPrefab.IsEmpty())
        return;
    for (Platform::Engine::SceneObject* child : buttonsRoot->Children())
        Platform::Engine::Destroy(child);
    for (int k = 0; k < ButtonsPerPage; ++k) {
        Platform::Engine::SceneObject& copy =
            Platform::Engine::Instantiate(levelButtonPrefab, buttonsRoot.Get());
        copy.SetName("LevelButton_" + std::to_string(pageIndex) + "_" + std::to_string(k));
        if (auto* view = copy.GetComponent<LevelButtonView>())
            levelButtons[k] = Platform::Engine::Ref<LevelButtonView>(view);
    }
}

} // namespace Marrowfen::Stickwright::Features::Levels
