#pragma once
// RewardCompositionLayout: the size calculation of a reward composition: one centred row when
// the items fit, else a wrapped grid; the container grows with its content between a minimum size
// and a maximum width (the height grows without limit).
#include <optional>

#include "platform/Engine/Math.h"
#include "platform/UI/LayoutGroup.h"

namespace Marrowfen::Vantelle::Rewards {

enum class RewardCompositionSeparatorMode { None = 0, BetweenItems = 1 };

struct RewardCompositionLayoutResult {
    Platform::Engine::Vector2 ContainerSize;
    Platform::Engine::Vector2 ContentSize;
    int ColumnCount = 0;
    int RowCount = 0;
    bool ShowsSeparators = false;

    bool operator==(const RewardCompositionLayoutResult&) const = default;
};

class RewardCompositionLayout {
public:
    // maximumItemsPerRow below 1 means no column limit.
    static RewardCompositionLayoutResult
    Calculate(int itemCount, Platform::Engine::Vector2 itemSize, Platform::Engine::Vector2 separatorSize,
              const std::optional<Platform::UI::RectOffset>& padding,
              Platform::Engine::Vector2 minimumContainerSize, float maximumContainerWidth,
              float columnSpacing, float rowSpacing, RewardCompositionSeparatorMode separatorMode,
              int maximumItemsPerRow = 0);
};

} // namespace Marrowfen::Vantelle::Rewards
