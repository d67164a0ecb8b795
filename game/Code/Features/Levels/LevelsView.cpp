/*
 * Ties the level list's view model to the scene: visibility switches the object on and off, a new
 * level count resizes the slider, and the buttons turn pages or go back. Initialize sets up all of
 * these links.
 */
#include "game/Code/Features/Levels/LevelsView.h"

#include <cmath>

#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Features::Levels {

using Platform::Engine::Input;
using Platform::Engine::Key;

void LevelsView::Inject(Platform::DI::ServiceResolver& resolver) {
    Initialize(resolver.Resolve<LevelsViewModel>());
}

void LevelsView::Initialize(std::shared_ptr<LevelsViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    viewModel_->IsVisible
        .Subscribe([this](const bool& visible) {
            Object().SetActive(visible);
            if (visible)
                guard_.Shown();
        })
        .AddTo(*this);
    // SetUpPages also reads PlayerLevel, which the view model's Build sets before Levels, so the
    // page chosen fits the new progress.
    viewModel_->Levels.Subscribe([this](const int& levels) { SetUpPages(levels); }).AddTo(*this);
    if (prevButton)
        prevButton->onClick.Subscribe([this] {
            if (horizontalPageSlider)
                horizontalPageSlider->PreviousPage();
        });
    if (nextButton)
        nextButton->onClick.Subscribe([this] {
            if (horizontalPageSlider)
                horizontalPageSlider->NextPage();
        });
    if (backButton)
        backButton->onClick.Subscribe([this] { viewModel_->OnEsc(); });
}

void LevelsView::Update() {
    if (viewModel_ && Input::GetKeyDown(Key::Escape))
        viewModel_->OnEsc();
}

void LevelsView::SetUpPages(int levels) {
    if (!horizontalPageSlider)
        return;
    // Rounding up counts a part-filled last page: 45 levels at 20 a page give ceil(2.25) = 3. A
    // page size of zero or less gives no pages and avoids dividing by zero.
    const int pages =
        levelsPerPage > 0
            ? static_cast<int>(std::ceil(static_cast<float>(levels) / static_cast<float>(levelsPerPage)))
            : 0;
    horizontalPageSlider->SetTotalPageCount(pages);
    // Level 20 gives 19 / 20 = 0 and level 21 gives 20 / 20 = 1, the second page. The initial
    // value 0 gives -1 / 20, which truncates to page 0.
    const int page = levelsPerPage > 0 ? (viewModel_->PlayerLevel.Value() - 1) / levelsPerPage : 0;
    horizontalPageSlider->GoToPage(page, true);
}

} // namespace Marrowfen::Stickwright::Features::Levels
