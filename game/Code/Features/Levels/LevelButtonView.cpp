/*
 * Shows one level's number and state, and starts that level when an open button is clicked.
 */
#include "game/Code/Features/Levels/LevelButtonView.h"

#include <string>

#include "game/Code/Features/Levels/LevelsPageViewModel.h"
#include "game/Code/Features/Levels/LevelsView.h"

namespace Marrowfen::Stickwright::Features::Levels {

void LevelButtonView::Initialize(int number, bool isOpened,
                                 std::shared_ptr<LevelsPageViewModel> pageViewModel) {
    levelNumber = number;
    pageViewModel_ = std::move(pageViewModel);
    if (levelText)
        levelText->SetText(std::to_string(number));
    if (lockView)
        lockView->SetActive(!isOpened);
    if (openView)
        openView->SetActive(isOpened);
    if (openImage && pageViewModel_) {
        // With a player level of 5, level 4 gets the done face and level 5 the next face.
        auto& face = number < pageViewModel_->PlayerLevel() ? doneSprite : nextSprite;
        if (face)
            openImage->sprite = face;
    }
    // Initialize can run again on a reused button; a second subscription would call Play twice per
    // click.
    if (button && !clickAttached_) {
        clickAttached_ = true;
        button->onClick.Subscribe([this] { OnClick(); });
    }
}

void LevelButtonView::OnClick() {
    if (const auto* list = GetComponentInParent<LevelsView>(); list != nullptr && !list->AcceptsTaps())
        return;
    // The open look set by Initialize is what lets a click through.
    if (openView && openView->ActiveSelf() && pageViewModel_)
        pageViewModel_->Play(levelNumber);
}

} // namespace Marrowfen::Stickwright::Features::Levels
