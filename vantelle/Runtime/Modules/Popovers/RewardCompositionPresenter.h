/*
 * Holds the layout settings of a reward display along with the outcome of its latest build. The
 * public fields are read afresh by each Present call, so changing one has no effect on items
 * already placed until Present runs again. Present replaces the children, while the accessors
 * report what it last computed.
 */
#pragma once
// RewardCompositionPresenter: lays reward entries out as item widgets under its content root,
// with optional separators, and sizes its container. When the rows at full item size exceed the
// limit, the items shrink to the minimum size.
#include <memory>
#include <optional>
#include <vector>

#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/UIRect.h"
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionLayout.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Platform::DI {
class ServiceResolver;
}

namespace Marrowfen::Vantelle::Rewards {

class RewardCompositionPresenter : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    template <class T> using Ref = Platform::Engine::Ref<T>;
    using Vector2 = Platform::Engine::Vector2;

    Ref<Platform::Engine::UIRect> contentRoot; // the own rect when empty
    Ref<Platform::Engine::UIRect> sizeTarget;  // the content root when empty
    // When this is empty the container is still sized, but no items appear.
    Ref<Platform::Engine::SceneObject> rewardItemPrefab;
    Ref<Platform::Engine::SceneObject> separatorPrefab; // optional
    RewardCompositionSeparatorMode separatorMode = RewardCompositionSeparatorMode::None;
    // No value counts as zero padding on all sides.
    std::optional<Platform::UI::RectOffset> contentPadding;
    Vector2 rewardItemSize{150, 150};
    // Used when there are too many rows. By default it equals the full size, so no shrinking
    // happens until it is lowered.
    Vector2 minimumRewardItemSize{150, 150};
    int maximumRowsAtFullItemSize = 2;
    int maximumItemsPerRow = 0;
    // In BetweenItems mode the width also serves as the column gap, in place of columnSpacing.
    Vector2 separatorSize{48, 100};
    // Its width also overrides a smaller maximum, including one passed to Present.
    Vector2 minimumContainerSize{150, 150};
    float maximumContainerWidth = 1048;
    float columnSpacing = 16;
    float rowSpacing = 16;

    void Inject(Platform::DI::ServiceResolver& resolver) override;

    // An override of 0 or less falls back to maximumContainerWidth, and an icon size override
    // needs both sides positive to count.
    RewardCompositionLayoutResult Present(const std::vector<std::optional<RewardEntry>>& entries,
                                          float maximumWidthOverride = 0,
                                          Vector2 rewardIconViewportSizeOverride = {0, 0});
    void Clear();

    RewardCompositionSeparatorMode SeparatorMode() const { return separatorMode; }
    const RewardCompositionLayoutResult& CurrentLayout() const { return currentLayout_; }
    Vector2 CurrentRewardItemSize() const { return currentRewardItemSize_; }

private:
    Platform::Engine::UIRect* ContentRoot() const;
    RewardCompositionLayoutResult Calculate(int count, Vector2 itemSize, float maximumWidth) const;
    Platform::Engine::SceneObject& Spawn(const Platform::Engine::SceneObject& prefab,
                                         Platform::Engine::UIRect& parent, Vector2 centre, Vector2 size);
    void PlaceItem(Platform::Engine::UIRect& parent, const RewardEntry& entry, Vector2 centre,
                   Vector2 iconOverride);
    void PlaceSeparator(Platform::Engine::UIRect& parent, Vector2 centre);

    std::shared_ptr<Platform::DI::ServiceResolver> resolver_;
    // Written by Present and kept through Clear, so it can describe items that are already gone.
    RewardCompositionLayoutResult currentLayout_;
    Vector2 currentRewardItemSize_;
};

} // namespace Marrowfen::Vantelle::Rewards
