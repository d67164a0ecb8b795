/*
 * Switches one page indicator's active mark on or off, if it has one.
 */
#include "game/Code/Features/Levels/LevelsPageIndicatorView.h"

namespace Marrowfen::Stickwright::Features::Levels {

void LevelsPageIndicatorView::Customize(bool isActive) {
    if (activeIndicator)
        activeIndicator->SetActive(isActive);
}

} // namespace Marrowfen::Stickwright::Features::Levels
