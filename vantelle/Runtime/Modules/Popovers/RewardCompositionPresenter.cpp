/*
 * Builds the reward display from scratch on each Present call. It drops empty entries, clears the
 * old children, asks RewardCompositionLayout for a grid, retries once with smaller items if there
 * are too many rows, then sizes the rects and spawns items and separators. Positions are measured
 * from the content root's centre, which works because Centre is applied to every spawned rect. The
 * chosen item size is stored before spawning, since PlaceItem reads it from the member.
 */
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionPresenter.h"

#include <algorithm>

#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Template.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/ContentSizeFitter.h"
#include "platform/UI/LayoutGroup.h"
#include "platform/UI/LayoutRebuilder.h"
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionItemView.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceIconViewport.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::Engine::SceneObject;
using Platform::Engine::UIRect;
using Platform::Engine::Vector2;

namespace {

void SizeTo(UIRect& rect, Vector2 size) {
    rect.SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(UIRect::Axis::Vertical, size.y);
}

// With anchors and pivot in the middle, an anchored position is the offset between the parent's
// centre and this rect's centre.
void Centre(UIRect& rect) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
}

} // namespace

// Takes shared ownership, so the resolver must already be held by a shared_ptr; otherwise
// shared_from_this throws.
void RewardCompositionPresenter::Inject(Platform::DI::ServiceResolver& resolver) {
    resolver_ = resolver.shared_from_this();
}

UIRect* RewardCompositionPresenter::ContentRoot() const {
    return contentRoot ? contentRoot.Get() : Object().GetUIRect();
}

// Removes every child of the content root, not just spawned ones, so nothing permanent may be
// parented there. The stored layout and item size stay as they were.
void RewardCompositionPresenter::Clear() {
    UIRect* root = ContentRoot();
    if (root == nullptr)
        return;
    auto children = root->Object().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->SetActive(false);
        Platform::Engine::Destroy(**it);
    }
}

RewardCompositionLayoutResult RewardCompositionPresenter::Calculate(int count, Vector2 itemSize,
                                                                    float maximumWidth) const {
    return RewardCompositionLayout::Calculate(count, itemSize, separatorSize, contentPadding,
                                              minimumContainerSize, maximumWidth, columnSpacing, rowSpacing,
                                              separatorMode, maximumItemsPerRow);
}

RewardCompositionLayoutResult
RewardCompositionPresenter::Present(const std::vector<std::optional<RewardEntry>>& given,
                                    float maximumWidthOverride, Vector2 rewardIconViewportSizeOverride) {
    // Without a root nothing is cleared or built, and the previous layout is returned.
    UIRect* root = ContentRoot();
    if (root == nullptr)
        return currentLayout_;
    UIRect& target = sizeTarget ? *sizeTarget : *root;

    // Empty entries are dropped before counting, so they leave no holes in the grid.
    std::vector<RewardEntry> entries;
    for (const auto& entry : given)
        if (entry)
            entries.push_back(*entry);

    Clear();
    // An active layout group or size fitter would overwrite the positions and sizes set by hand
    // below.
    if (auto* group = root->Object().GetComponent<Platform::UI::LayoutGroup>())
        group->SetEnabled(false);
    if (auto* fitter = root->Object().GetComponent<Platform::UI::ContentSizeFitter>())
        fitter->SetEnabled(false);

    const float maximumWidth = std::max(
        minimumContainerSize.x, maximumWidthOverride > 0 ? maximumWidthOverride : maximumContainerWidth);
    const int count = static_cast<int>(entries.size());
    Vector2 itemSize{std::max(1.0f, rewardItemSize.x), std::max(1.0f, rewardItemSize.y)};
    RewardCompositionLayoutResult layout = Calculate(count, itemSize, maximumWidth);
    // Shrinks in one step, and the second result stands even if it still has too many rows. With
    // width 600, gap 16 and 10 items of 150 there are 3 columns and 4 rows; at a minimum of 100
    // there are 5 columns and 2 rows. The clamp keeps the minimum from enlarging an item.
    if (layout.RowCount > std::max(1, maximumRowsAtFullItemSize)) {
        itemSize = {std::clamp(minimumRewardItemSize.x, 1.0f, itemSize.x),
                    std::clamp(minimumRewardItemSize.y, 1.0f, itemSize.y)};
        layout = Calculate(count, itemSize, maximumWidth);
    }
    currentLayout_ = layout;
    currentRewardItemSize_ = itemSize;

    SizeTo(target, layout.ContainerSize);
    Centre(*root);
    if (root != &target) {
        SizeTo(*root, layout.ContentSize);
        const auto& p = contentPadding;
        // Uneven padding moves the content off centre: left 30 and right 10 shift it 10 to the
        // right.
        root->SetAnchoredPosition(p ? Vector2{(p->left - p->right) / 2, (p->bottom - p->top) / 2}
                                    : Vector2{0, 0});
    }

    const float w = itemSize.x;
    const float gap = layout.ShowsSeparators ? separatorSize.x : columnSpacing;
    if (layout.RowCount == 1) {
        // x tracks the left edge of the next item. Three items of 150 with spacing 16 are 482
        // wide, so it starts at -241 and the centres fall at -166, 0 and 166.
        float x = -layout.ContentSize.x / 2;
        for (int i = 0; i < count; ++i) {
            PlaceItem(*root, entries[i], {x + w / 2, 0}, rewardIconViewportSizeOverride);
            x += w;
            if (i == count - 1)
                continue;
            if (layout.ShowsSeparators)
                PlaceSeparator(*root, {x + separatorSize.x / 2, 0});
            x += gap;
        }
    } else if (layout.RowCount > 1) {
        const int c = std::max(1, layout.ColumnCount);
        const float rowH = std::max(itemSize.y, layout.ShowsSeparators ? separatorSize.y : 0.0f);
        for (int i = 0; i < count; ++i) {
            const int r = i / c;
            const int k = i % c;
            // Each row is centred by its own item count, so a short last row sits in the middle:
            // two items of 150 with gap 16 land at -83 and 83.
            const int inRow = std::min(c, count - r * c);
            const float rowW =
                w * static_cast<float>(inRow) + gap * static_cast<float>(std::max(0, inRow - 1));
            const float x = (w + gap) * static_cast<float>(k) + w / 2 - rowW / 2;
            // Rows run downward from the top of the content. Two rows of 150 with spacing 16 make
            // 316, which puts them at y = 83 and -83.
            const float y = layout.ContentSize.y / 2 - rowH / 2 - (rowH + rowSpacing) * static_cast<float>(r);
            PlaceItem(*root, entries[i], {x, y}, rewardIconViewportSizeOverride);
            if (layout.ShowsSeparators && k < inRow - 1)
                PlaceSeparator(*root, {x + w / 2 + separatorSize.x / 2, y});
        }
    }

    // Layout is rebuilt before returning so that a caller can measure the result at once, as
    // RewardPreviewPopover does.
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(target);
    Platform::UI::LayoutRebuilder::RebuildAll();
    return layout;
}

// Copies go through the resolver once one has been injected, else through the plain engine call.
// Position, size and scale are all overwritten, so the prefab's own root values do not matter.
SceneObject& RewardCompositionPresenter::Spawn(const SceneObject& prefab, UIRect& parent, Vector2 centre,
                                               Vector2 size) {
    SceneObject& copy = resolver_ ? resolver_->Instantiate(prefab, &parent.Object())
                                  : Platform::Engine::Instantiate(prefab, &parent.Object());
    UIRect& rect = copy.EnsureUIRect();
    Centre(rect);
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    rect.SetLocalScale({1, 1, 1});
    return copy;
}

void RewardCompositionPresenter::PlaceItem(UIRect& parent, const RewardEntry& entry, Vector2 centre,
                                           Vector2 iconOverride) {
    if (!rewardItemPrefab)
        return;
    SceneObject& item = Spawn(*rewardItemPrefab, parent, centre, currentRewardItemSize_);
    // An item view scales its visual and handles the icon override itself; without one, only the
    // icon viewport is resized.
    if (auto* view = item.GetComponent<RewardCompositionItemView>()) {
        view->ApplyPresentationSize(currentRewardItemSize_, iconOverride);
    } else if (iconOverride.x > 0 && iconOverride.y > 0) {
        if (auto* viewport = item.GetComponentInChildren<ResourceView::ResourceIconViewport>(true))
            if (UIRect* rect = viewport->Object().GetUIRect())
                SizeTo(*rect, iconOverride);
    }
    if (auto* resource = item.GetComponent<ResourceView::AnimatedResourceView>())
        resource->Bind(entry);
    // The text is hidden just for a single unit without a duration, where a count would add
    // nothing; an amount of 0 still shows it.
    if (auto* view = item.GetComponent<ResourceView::IResourceView>())
        view->SetTextVisible(entry.DurationSeconds > 0 || entry.Amount != 1);
}

// Without a prefab the separator's space stays empty, because the layout has already reserved it.
void RewardCompositionPresenter::PlaceSeparator(UIRect& parent, Vector2 centre) {
    if (separatorPrefab)
        Spawn(*separatorPrefab, parent, centre, separatorSize);
}

} // namespace Marrowfen::Vantelle::Rewards
