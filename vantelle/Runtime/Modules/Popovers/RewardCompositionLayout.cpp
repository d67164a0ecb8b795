/*
 * Computes columns first, then rows, then the content and container sizes that follow from them.
 * It keeps no state, so callers can run it repeatedly with different item sizes and compare
 * results.
 */
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionLayout.h"

#include <algorithm>
#include <cmath>

namespace Marrowfen::Vantelle::Rewards {

RewardCompositionLayoutResult RewardCompositionLayout::Calculate(
    int itemCount, Platform::Engine::Vector2 itemSize, Platform::Engine::Vector2 separatorSize,
    const std::optional<Platform::UI::RectOffset>& padding, Platform::Engine::Vector2 minimumContainerSize,
    float maximumContainerWidth, float columnSpacing, float rowSpacing,
    RewardCompositionSeparatorMode separatorMode, int maximumItemsPerRow) {
    const float pw = padding ? padding->Horizontal() : 0;
    const float ph = padding ? padding->Vertical() : 0;
    const float minW = std::max(0.0f, minimumContainerSize.x);
    const float minH = std::max(0.0f, minimumContainerSize.y);
    if (itemCount < 1)
        return {{minW, minH}, {0, 0}, 0, 0, false};

    const bool betweenItems = separatorMode == RewardCompositionSeparatorMode::BetweenItems;
    const float itemW = std::max(1.0f, itemSize.x);
    const float itemH = std::max(1.0f, itemSize.y);
    // Between items the separator's width is the gap, and columnSpacing is ignored.
    const float gap = betweenItems ? std::max(0.0f, separatorSize.x) : std::max(0.0f, columnSpacing);
    // A minimum width above the maximum wins.
    const float maxW = std::max(minW, maximumContainerWidth);

    // n items need n - 1 gaps, so one gap is added to the width before dividing. With width 1048,
    // items of 150 and gap 16, 1064 / 166 is 6.4, giving 6 columns. An item wider than the space
    // still gets one column.
    const float fit = (gap + std::max(itemW, maxW - pw)) / (itemW + gap);
    const int byFit = std::max(1, static_cast<int>(std::floor(fit)));
    const int limit = maximumItemsPerRow >= 1 ? maximumItemsPerRow : itemCount;
    const int columns = std::min({byFit, limit, itemCount});
    // Integer division rounded up: 7 items in 6 columns give 12 / 6 = 2 rows.
    const int rows = (itemCount + columns - 1) / columns;
    const bool separators = betweenItems && columns > 1;

    const float contentW = itemW * static_cast<float>(columns) + gap * static_cast<float>(columns - 1);
    const float rowH = separators ? std::max(itemH, std::max(0.0f, separatorSize.y)) : itemH;
    const float contentH = rowH * static_cast<float>(rows) +
                           std::max(0.0f, rowSpacing) * static_cast<float>(std::max(0, rows - 1));

    // The cap applies last, so content plus padding can be wider than the container when even one
    // item does not fit.
    const float containerW = std::min(maxW, std::max(minW, pw + contentW));
    const float containerH = std::max(minH, ph + contentH);
    return {{containerW, containerH}, {contentW, contentH}, columns, rows, separators};
}

} // namespace Marrowfen::Vantelle::Rewards
