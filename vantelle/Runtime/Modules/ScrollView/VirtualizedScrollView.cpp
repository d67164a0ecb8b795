/*
 * Shows a long vertical list while keeping row objects only for the rows in and near the viewport.
 * Each Initialize overload ends in InitializeCore, which builds tables of row types, heights and
 * start positions; scrolling, resizing and reloading then lead to UpdateVisibleItems, which finds
 * the needed rows by binary search, recycles the others into pools by type key and fills the gaps.
 * Offsets count downwards from the top of the content. The last realized range is remembered to
 * skip needless work, so code that changes rows or layout must call InvalidateRanges before
 * UpdateVisibleItems.
 */
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Core/Errors.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"
#include "vantelle/Runtime/Modules/ScrollView/ConstantHeightProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewItemIdProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewReusable.h"
#include "vantelle/Runtime/Modules/ScrollView/TextTrim.h"

namespace Marrowfen::Vantelle::ScrollView {

using Platform::ArgumentNullError;
using Platform::ArgumentOutOfRangeError;
using Platform::InvalidOperationError;
using Platform::Engine::Ref;
using Platform::Engine::UIRect;
using Platform::Engine::Vector2;

namespace {

constexpr const char* ComponentName = "VirtualizedScrollView";
constexpr const char* ScrollAreaName = "ScrollArea";
constexpr const char* UIRectName = "UIRect";

[[noreturn]] void ThrowNotInitialized() {
    throw InvalidOperationError("VirtualizedScrollView must be initialized first.");
}

// Positive heights, with spacing not below zero, keep the start positions ascending, which the
// binary searches depend on. NaN and infinity are rejected too, as they would spoil every later
// position.
float ValidateHeight(float height, const std::string& source) {
    if (!std::isfinite(height) || height <= 0)
        throw InvalidOperationError("Virtualized item height for " + source +
                                    " must be finite and greater than zero.");
    return height;
}

} // namespace

// ---- lifecycle ----

void VirtualizedScrollView::Awake() {
    // Missing references are tolerated here; EnsureViewConfigured is the one that throws for them
    // once the list is used.
    ResolveReferences();
    if (scrollRect && contentPanel)
        ApplyContentLayout();
}

void VirtualizedScrollView::OnEnable() {
    ResolveReferences();
    // The check against subscribedScroll_ keeps one subscription per scroll area: enabling again
    // with the same area adds none, and a replaced area is unsubscribed first.
    if (scrollRect && subscribedScroll_ != scrollRect) {
        if (subscribedScroll_)
            subscribedScroll_->onValueChanged.Unsubscribe(scrollSubscription_);
        subscribedScroll_ = scrollRect;
        scrollSubscription_ =
            scrollRect->onValueChanged.Subscribe([this](Vector2) { OnScrollValueChanged(); });
    }
    // Recording the height now keeps LateUpdate from taking it for a resize.
    lastViewportHeight_ = ViewportHeight();
    // Scroll events were not heard while disabled, so the range is worked out afresh. Rows that
    // are still active and in range are kept as they are, without a new populate call.
    if (isInitialized_) {
        InvalidateRanges();
        UpdateVisibleItems();
    }
}

void VirtualizedScrollView::OnDisable() {
    if (subscribedScroll_)
        subscribedScroll_->onValueChanged.Unsubscribe(scrollSubscription_);
    subscribedScroll_.Reset();
    scrollSubscription_ = 0;
}

void VirtualizedScrollView::LateUpdate() {
    // The engine has no dimension-change callback for a rect: watch the viewport's height instead.
    float height = ViewportHeight();
    if (height == lastViewportHeight_)
        return;
    // Stored before the early return below, so a resize of an uninitialized list is not looked at
    // again in each frame.
    lastViewportHeight_ = height;
    if (!isInitialized_ || !scrollRect || !contentPanel)
        return;
    // Writing the offset back clamps it to the new maximum. With content 1000 high, a viewport
    // growing from 400 to 500 lowers the maximum from 600 to 500, so an offset of 600 becomes 500.
    SetContentPosition(ScrollOffset());
    InvalidateRanges();
    UpdateVisibleItems();
}

void VirtualizedScrollView::OnDestroy() {
    isInitialized_ = false;
    // The scroll callback captures this, so it must be unsubscribed before the object goes away.
    OnDisable();
    // Active rows get their OnRecycle here; pooled rows had theirs when they entered the pool.
    for (auto& item : activeItems_)
        if (item.Rect)
            EndBinding(item.Rect->Object());
    activeItems_.clear();
    itemPools_.clear();
}

// Heights are kept at 1 or more because ValidateHeight throws for zero and below.
void VirtualizedScrollView::OnValidate() {
    bufferItems = std::max(0, bufferItems);
    defaultItemHeight = std::max(1.0f, defaultItemHeight);
    spacing = std::max(0.0f, spacing);
    itemHeight = std::max(1.0f, itemHeight);
}

// ---- configuration ----

void VirtualizedScrollView::ResolveReferences() {
    // Only empty references are filled in, so a designer's choice stays. The scroll area comes
    // first because the content is read from it.
    if (!scrollRect)
        scrollRect = GetComponent<Platform::UI::ScrollArea>();
    if (!contentPanel && scrollRect)
        contentPanel = scrollRect->content;
}

// Anchors and pivot at the top edge make the content grow downwards when its height changes, and
// make its anchored y equal to the distance scrolled. ScrollOffset and the row positions rely on
// both.
void VirtualizedScrollView::ApplyContentLayout() {
    UIRect& content = *contentPanel;
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
}

void VirtualizedScrollView::EnsureViewConfigured() {
    ResolveReferences();
    if (!scrollRect || !contentPanel)
        throw InvalidOperationError(std::string("VirtualizedScrollView requires a ") + ScrollAreaName +
                                    " with assigned content.");
    // The scroll area moves its own content, so rows placed under another panel would not follow
    // the scrolling.
    if (scrollRect->content != contentPanel)
        throw InvalidOperationError(std::string("VirtualizedScrollView content must match ") +
                                    ScrollAreaName + ".content.");
    if (!scrollRect->vertical || scrollRect->horizontal)
        throw InvalidOperationError(std::string("VirtualizedScrollView supports a vertical-only ") +
                                    ScrollAreaName + ".");
    ApplyContentLayout();
}

void VirtualizedScrollView::EnsureSingleTemplateMode() {
    EnsureViewConfigured();
    if (!itemPrefab)
        throw InvalidOperationError("VirtualizedScrollView: 'itemPrefab' is required in single-prefab mode.");
}

// Guards the public calls that need a built layout. It also fails after a rebuild that threw,
// since the initialized flag stays off until a rebuild completes.
void VirtualizedScrollView::EnsureInitialized() {
    EnsureViewConfigured();
    if (!isInitialized_ || !onPopulateItem_ || !getItemType_ || !getItemPrefab_)
        ThrowNotInitialized();
}

// ---- binding ----

void VirtualizedScrollView::Initialize(int count, OnPopulateItemDelegate populateCallback) {
    EnsureSingleTemplateMode();
    InitializeSingle(count, std::move(populateCallback), {}, {});
}

void VirtualizedScrollView::Initialize(Ref<IScrollViewDataSource> dataSource,
                                       Ref<IScrollViewHeightProvider> heightProvider) {
    if (!dataSource)
        throw ArgumentNullError("dataSource");
    EnsureSingleTemplateMode();
    // Ids are optional: when the data source does not offer them the delegate stays empty, the id
    // map stays empty, and a reload finds its anchor row by index alone.
    GetItemIdDelegate id;
    if (auto ids = dataSource.As<IScrollViewItemIdProvider>())
        id = [ids](int index) { return ids->GetItemId(index); };
    InitializeSingle(
        dataSource->Count(), [dataSource](SceneObject& item, int index) { dataSource->Bind(item, index); },
        std::move(id), heightProvider);
}

// This overload passes no id callback, so ScrollToItemId returns false for its lists. Without a
// height provider, heights come from the templates.
void VirtualizedScrollView::Initialize(int count, OnPopulateItemDelegate populateCallback,
                                       GetItemTypeDelegate typeCallback, GetItemPrefabDelegate prefabCallback,
                                       Ref<IScrollViewHeightProvider> heightProvider) {
    HeightCallback height;
    if (heightProvider)
        height = [heightProvider](int index) { return heightProvider->GetHeight(index); };
    ownedHeightProvider_.reset();
    InitializeCore(count, std::move(populateCallback), std::move(typeCallback), std::move(prefabCallback), {},
                   std::move(height));
}

void VirtualizedScrollView::Initialize(Ref<IScrollViewDataSource> dataSource,
                                       Ref<IScrollViewTypeProvider> typeProvider,
                                       Ref<IScrollViewPrefabProvider> prefabProvider,
                                       Ref<IScrollViewHeightProvider> heightProvider) {
    if (!dataSource)
        throw ArgumentNullError("dataSource");
    if (!typeProvider)
        throw ArgumentNullError("typeProvider");
    if (!prefabProvider)
        throw ArgumentNullError("prefabProvider");
    GetItemIdDelegate id;
    if (auto ids = dataSource.As<IScrollViewItemIdProvider>())
        id = [ids](int index) { return ids->GetItemId(index); };
    HeightCallback height;
    if (heightProvider)
        height = [heightProvider](int index) { return heightProvider->GetHeight(index); };
    ownedHeightProvider_.reset();
    InitializeCore(
        dataSource->Count(), [dataSource](SceneObject& item, int index) { dataSource->Bind(item, index); },
        [typeProvider](int index) { return typeProvider->GetItemTypeKey(index); },
        [prefabProvider](const std::string& key) { return prefabProvider->GetPrefab(key); }, std::move(id),
        std::move(height));
}

// Expresses single-template mode through the typed path: each row reports the same type key, and
// each key yields the same template. The template is captured here, so a later change of
// itemPrefab takes effect at the next Initialize.
void VirtualizedScrollView::InitializeSingle(int count, OnPopulateItemDelegate populate, GetItemIdDelegate id,
                                             Ref<IScrollViewHeightProvider> heightProvider) {
    HeightCallback height;
    std::shared_ptr<IScrollViewHeightProvider> owned;
    if (heightProvider) {
        height = [heightProvider](int index) { return heightProvider->GetHeight(index); };
    } else {
        owned = std::make_shared<ConstantHeightProvider>(itemHeight);
        // The callback holds a raw pointer, so the provider has to outlive it. The local shared
        // pointer keeps it alive during InitializeCore, and the member takes over afterwards.
        height = [raw = owned.get()](int index) { return raw->GetHeight(index); };
    }
    PrefabRef prefab = itemPrefab;
    InitializeCore(
        count, std::move(populate), [](int) { return std::string(SingleItemType); },
        [prefab](const std::string&) { return prefab; }, std::move(id), std::move(height));
    ownedHeightProvider_ = std::move(owned);
}

void VirtualizedScrollView::InitializeCore(int count, OnPopulateItemDelegate populate,
                                           GetItemTypeDelegate type, GetItemPrefabDelegate prefab,
                                           GetItemIdDelegate id, HeightCallback height) {
    EnsureViewConfigured();
    if (!populate)
        throw ArgumentNullError("populateCallback");
    if (!type)
        throw ArgumentNullError("typeCallback");
    if (!prefab)
        throw ArgumentNullError("prefabCallback");
    if (count < 0)
        throw ArgumentOutOfRangeError("count");

    // The arguments have been checked by now, so a bad one throws before any existing row is
    // destroyed.
    scrollRect->StopMovement();
    // While the flag is off, UpdateVisibleItems returns at once, so a callback that runs during
    // the rebuild cannot realize rows from half-filled tables. If the rebuild throws, the flag
    // stays off.
    isInitialized_ = false;
    DestroyAllItems();

    totalItemCount_ = count;
    onPopulateItem_ = std::move(populate);
    getItemType_ = std::move(type);
    getItemPrefab_ = std::move(prefab);
    getItemId_ = std::move(id);
    heightProvider_ = std::move(height);

    RebuildLayoutCache();
    isInitialized_ = true;

    // The flag must be on again before this point, or UpdateVisibleItems would create nothing.
    SetContentPosition(0);
    InvalidateRanges();
    UpdateVisibleItems();
    // Raised last, so listeners find the first rows already in place.
    Initialized.Raise();
}

// ---- layout cache ----

void VirtualizedScrollView::RebuildLayoutCache() {
    const int count = totalItemCount_;
    // Assigning the full count overwrites each slot, so no value of the former data survives. The
    // type maps are cleared as well, so the template provider is asked again on each rebuild.
    itemTypesByIndex_.assign(count, std::string());
    itemIdsByIndex_.assign(count, std::string());
    itemHeightsByIndex_.assign(count, 0.0f);
    itemStartPositions_.assign(count, 0.0f);
    itemHeightsByType_.clear();
    indicesByItemId_.clear();
    prefabsByType_.clear();
    usedTypeKeys_.clear();

    // Each row starts where the one before ended, plus spacing. With padding 10 at both ends,
    // spacing 5 and heights 50, 30 and 20, the starts are 10, 65 and 100, the last row ends at 120
    // and the content is 130 high.
    float y = topPadding;
    for (int index = 0; index < count; ++index) {
        std::string key = Detail::Trim(getItemType_(index));
        if (key.empty())
            throw InvalidOperationError(std::string(ComponentName) + ": item " + std::to_string(index) +
                                        " returned an empty type key.");

        auto known = prefabsByType_.find(key);
        // The template is requested and checked once per key in a rebuild, however many rows share
        // the key.
        if (known == prefabsByType_.end()) {
            PrefabRef prefab = getItemPrefab_(key);
            if (!prefab)
                throw InvalidOperationError("VirtualizedScrollView: no prefab was provided for type '" + key +
                                            "'.");
            if (prefab->GetUIRect() == nullptr)
                throw InvalidOperationError("VirtualizedScrollView: prefab for type '" + key +
                                            "' must have a " + UIRectName + ".");
            known = prefabsByType_.emplace(key, prefab).first;
            EnsurePool(key, prefab);
        }
        usedTypeKeys_.insert(key);

        float height;
        // The height comes from the provider if there is one, asked row by row. Otherwise it is
        // worked out once per type: the template's own height when positive, else
        // defaultItemHeight.
        if (heightProvider_) {
            height = ValidateHeight(heightProvider_(index), "item " + std::to_string(index));
        } else if (auto cached = itemHeightsByType_.find(key); cached != itemHeightsByType_.end()) {
            height = cached->second;
        } else {
            float prefabHeight = known->second->GetUIRect()->SizeDelta().y;
            height =
                ValidateHeight(prefabHeight > 0 ? prefabHeight : defaultItemHeight, "type '" + key + "'");
            itemHeightsByType_.emplace(key, height);
        }

        itemHeightsByIndex_[index] = height;
        itemStartPositions_[index] = y;
        y += height;
        // Spacing lies between rows only, so none follows the last one.
        if (index < count - 1)
            y += spacing;
        // Float sums can reach infinity even when each height is finite, and the searches and the
        // content size could not work with that.
        if (!std::isfinite(y))
            throw InvalidOperationError(std::string(ComponentName) + " content height overflowed at item " +
                                        std::to_string(index) + ".");

        if (getItemId_) {
            std::string id = getItemId_(index);
            // Rows without an id are left out of the map, so many rows may lack one. A repeated id
            // throws because the map can point to one row only.
            if (!id.empty()) {
                if (indicesByItemId_.contains(id))
                    throw InvalidOperationError("VirtualizedScrollView: duplicate item id '" + id + "'.");
                indicesByItemId_.emplace(id, index);
                itemIdsByIndex_[index] = std::move(id);
            }
        }
        itemTypesByIndex_[index] = std::move(key);
    }

    // Unused keys are collected first because erasing from the map inside its own range loop would
    // invalidate the iterator. Rows of a type that no longer occurs were recycled into these pools
    // before a reload, so this is where they are destroyed.
    typeKeyBuffer_.clear();
    for (auto& [key, pool] : itemPools_)
        if (!usedTypeKeys_.contains(key))
            typeKeyBuffer_.push_back(key);
    for (const std::string& key : typeKeyBuffer_) {
        DestroyPool(itemPools_.at(key));
        itemPools_.erase(key);
    }

    totalContentHeight_ = y + bottomPadding;
    UIRect& content = *contentPanel;
    content.SetSizeDelta({content.SizeDelta().x, totalContentHeight_});
}

void VirtualizedScrollView::EnsurePool(const std::string& key, const PrefabRef& prefab) {
    auto it = itemPools_.find(key);
    if (it != itemPools_.end()) {
        // An unchanged template keeps its pooled rows for reuse across a reload. A changed one
        // discards them, since they are instances of the old template.
        if (it->second.Prefab == prefab)
            return;
        DestroyPool(it->second);
        it->second = ItemPool{prefab, {}};
        return;
    }
    itemPools_.emplace(key, ItemPool{prefab, {}});
}

// No OnRecycle is sent here, because RecycleItem already sent it before pooling the row.
void VirtualizedScrollView::DestroyPool(ItemPool& pool) {
    for (auto& rect : pool.Items)
        if (rect)
            DestroyObject(rect->Object());
    pool.Items.clear();
}

void VirtualizedScrollView::DestroyAllItems() {
    for (auto& item : activeItems_) {
        if (!item.Rect)
            continue;
        SceneObject& row = item.Rect->Object();
        EndBinding(row);
        DestroyObject(row);
    }
    activeItems_.clear();
    for (auto& [key, pool] : itemPools_)
        DestroyPool(pool);
    itemPools_.clear();
}

// ---- geometry ----

float VirtualizedScrollView::ViewportHeight() const {
    if (!scrollRect)
        return 0;
    // Falls back to the scroll area's own rect when no viewport is assigned.
    UIRect* rect = scrollRect->viewport ? scrollRect->viewport.Get() : scrollRect->Object().GetUIRect();
    if (rect == nullptr)
        return 0;
    return std::max(0.0f, rect->GetRect().height);
}

float VirtualizedScrollView::ScrollOffset() const {
    return contentPanel ? contentPanel->AnchoredPosition().y : 0;
}

// Content shorter than the viewport gives 0, so such a list cannot scroll. Content of 130 in a
// viewport of 30 gives 100.
float VirtualizedScrollView::MaxScrollOffset() const {
    return std::max(0.0f, totalContentHeight_ - ViewportHeight());
}

// Finds the first row whose bottom edge lies below the position. With rows at 10-60, 65-95 and
// 100-120, position 60 gives row 1, because row 0 ends exactly there. A position past all the rows
// is clamped to the last one.
int VirtualizedScrollView::FindFirstItemEndingAfter(float position) const {
    const int count = totalItemCount_;
    if (count == 0)
        return -1;
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (position >= itemStartPositions_[mid] + itemHeightsByIndex_[mid])
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return std::clamp(lo, 0, count - 1);
}

// Finds the last row that starts strictly above the position, so a row that merely touches the
// viewport's bottom edge is left out. With starts 10, 65 and 100, position 65 gives row 0. A
// position within the top padding is clamped to row 0.
int VirtualizedScrollView::FindLastItemBefore(float position) const {
    const int count = totalItemCount_;
    if (count == 0)
        return -1;
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (position > itemStartPositions_[mid])
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return std::clamp(hi, 0, count - 1);
}

// Finds the last row that starts at or above the position, so a gap belongs to the row before it.
// With starts 10, 65 and 100, position 65 gives row 1, and 62, in the gap after row 0, gives row
// 0, where FindFirstItemEndingAfter would give row 1.
int VirtualizedScrollView::FindItemAtPosition(float position) const {
    const int count = totalItemCount_;
    if (count == 0)
        return -1;
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (position >= itemStartPositions_[mid])
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return std::clamp(hi, 0, count - 1);
}

// ---- realizing rows ----

void VirtualizedScrollView::InvalidateRanges() {
    // -1 can never equal a computed range, so the next UpdateVisibleItems cannot take its early
    // return.
    firstVisibleIndex_ = lastVisibleIndex_ = firstRealizedIndex_ = lastRealizedIndex_ = -1;
}

void VirtualizedScrollView::UpdateVisibleItems() {
    if (!isInitialized_ || !onPopulateItem_)
        return;
    const int count = totalItemCount_;
    if (count == 0) {
        RecycleAllItems();
        InvalidateRanges();
        return;
    }
    // An offset outside the scrollable range is read as the nearest end.
    float offset = std::clamp(ScrollOffset(), 0.0f, MaxScrollOffset());
    float viewport = ViewportHeight();
    int first = FindFirstItemEndingAfter(offset);
    // With a viewport of zero height, only the first row and its buffer are realized.
    int last = viewport > 0 ? FindLastItemBefore(offset + viewport) : first;
    firstVisibleIndex_ = first;
    lastVisibleIndex_ = last;

    // The buffer widens the range on both sides. Offset 60 and viewport 30 over rows at 10-60,
    // 65-95 and 100-120 show row 1 alone; with bufferItems 1, rows 0 to 2 are realized.
    int realizedFirst = std::max(0, first - bufferItems);
    int realizedLast = std::clamp(last + bufferItems, realizedFirst, count - 1);
    if (realizedFirst == firstRealizedIndex_ && realizedLast == lastRealizedIndex_)
        return;

    // Indices are copied out first because RecycleItem erases from activeItems_. Recycling before
    // creating lets the rows that leave the range serve the ones that enter it.
    indexBuffer_.clear();
    for (const auto& item : activeItems_)
        if (item.Index < realizedFirst || item.Index > realizedLast)
            indexBuffer_.push_back(item.Index);
    for (int index : indexBuffer_)
        RecycleItem(index);

    // Rows that stay in range are neither moved nor populated again. A caller that needs them
    // rebound must recycle them first.
    for (int index = realizedFirst; index <= realizedLast; ++index)
        if (FindActive(index) == nullptr)
            CreateItemForIndex(index);

    // Stored after the loop, so if a populate call throws, the old range remains and the next
    // update tries again.
    firstRealizedIndex_ = realizedFirst;
    lastRealizedIndex_ = realizedLast;
}

void VirtualizedScrollView::CreateItemForIndex(int index) {
    if (index < 0 || index >= totalItemCount_)
        throw ArgumentOutOfRangeError("index");
    const std::string& key = itemTypesByIndex_[index];

    auto poolIt = itemPools_.find(key);
    if (poolIt == itemPools_.end()) {
        auto known = prefabsByType_.find(key);
        PrefabRef prefab = known != prefabsByType_.end() ? known->second : getItemPrefab_(key);
        poolIt = itemPools_.emplace(key, ItemPool{prefab, {}}).first;
    }
    ItemPool& pool = poolIt->second;

    Ref<UIRect> rect;
    // Pooled handles whose object is gone are dropped until a live one turns up or the pool is
    // empty.
    while (!pool.Items.empty() && !rect) {
        rect = pool.Items.back();
        pool.Items.pop_back();
    }
    if (!rect) {
        SceneObject& instance = Platform::Engine::Instantiate(*pool.Prefab, &contentPanel->Object());
        // The template passed this check, but its instance is checked as well, and destroyed
        // before the throw so that no stray object stays under the content.
        if (instance.GetUIRect() == nullptr) {
            DestroyObject(instance);
            throw InvalidOperationError("VirtualizedScrollView: instantiated prefab for type '" + key +
                                        "' has no " + UIRectName + ".");
        }
        rect = instance.GetUIRect();
    }

    UIRect& row = *rect;
    // A pooled row still has the size and place of its last use, so both are set again. Anchored
    // to the top edge, a row that starts at 65 gets y -65, and a size delta of 0 in x gives it the
    // content's full width.
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({0, itemHeightsByIndex_[index]});
    row.SetAnchoredPosition({0, -itemStartPositions_[index]});
    row.Object().SetActive(true);
    row.SetAsLastSibling();
    // The row is registered before it is populated, so TryGetActiveItem finds it during the
    // callback and RecycleItem can take it back if the callback throws. Inserting at the lower
    // bound keeps the list sorted by index.
    if (auto at = LowerBoundActive(index); at != activeItems_.end() && at->Index == index)
        at->Rect = rect;
    else
        activeItems_.insert(at, ActiveItem{index, rect});
    try {
        onPopulateItem_(row.Object(), index);
    } catch (...) {
        // A row that failed to populate goes back through the normal path, OnRecycle included, and
        // the error still reaches the caller.
        RecycleItem(index);
        throw;
    }
}

void VirtualizedScrollView::RecycleItem(int index) {
    auto it = LowerBoundActive(index);
    if (it == activeItems_.end() || it->Index != index)
        return;
    // Taken out of the list before OnRecycle runs, so a lookup from within that callback no longer
    // finds the row, and no iterator is held across it.
    ActiveItem item = std::move(*it);
    activeItems_.erase(it);
    if (!item.Rect)
        return;
    SceneObject& row = item.Rect->Object();
    EndBinding(row);
    row.SetActive(false);
    // The type table must still describe the active rows at this point, which is why ReloadData
    // recycles before it rebuilds. A row whose type has no pool is destroyed.
    if (auto pool = itemPools_.find(itemTypesByIndex_[index]); pool != itemPools_.end())
        pool->second.Items.push_back(item.Rect);
    else
        DestroyObject(row);
}

void VirtualizedScrollView::RecycleAllItems() {
    indexBuffer_.clear();
    for (const auto& item : activeItems_)
        indexBuffer_.push_back(item.Index);
    for (int index : indexBuffer_)
        RecycleItem(index);
}

// Relies on activeItems_ being sorted by index. When the index is absent, the result is the place
// to insert it.
std::vector<VirtualizedScrollView::ActiveItem>::iterator VirtualizedScrollView::LowerBoundActive(int index) {
    return std::lower_bound(activeItems_.begin(), activeItems_.end(), index,
                            [](const ActiveItem& item, int i) { return item.Index < i; });
}

const VirtualizedScrollView::ActiveItem* VirtualizedScrollView::FindActive(int index) const {
    auto it = std::lower_bound(activeItems_.begin(), activeItems_.end(), index,
                               [](const ActiveItem& item, int i) { return item.Index < i; });
    return it != activeItems_.end() && it->Index == index ? &*it : nullptr;
}

void VirtualizedScrollView::EndBinding(SceneObject& row) {
    if (auto* reusable = row.GetComponent<IScrollViewReusable>())
        reusable->OnRecycle();
}

void VirtualizedScrollView::DestroyObject(SceneObject& object) {
    object.SetActive(false);
    Platform::Engine::Destroy(object);
}

void VirtualizedScrollView::SetContentPosition(float offset) {
    UIRect& content = *contentPanel;
    // Each programmatic move is clamped here, so callers may pass a target beyond either end.
    float clamped = std::clamp(offset, 0.0f, MaxScrollOffset());
    // Moving the content may raise the scroll event, which would update rows before the caller has
    // invalidated the ranges. The flag drops such events, so callers must run UpdateVisibleItems
    // themselves.
    suppressScrollCallback_ = true;
    content.SetAnchoredPosition({content.AnchoredPosition().x, clamped});
    suppressScrollCallback_ = false;
}

void VirtualizedScrollView::OnScrollValueChanged() {
    if (!suppressScrollCallback_)
        UpdateVisibleItems();
}

// ---- updates ----

void VirtualizedScrollView::ReloadData(int newCount, VirtualizedScrollReloadMode reloadMode) {
    EnsureInitialized();
    if (newCount < 0)
        throw ArgumentOutOfRangeError("newCount");
    // An enum can hold an integer that names none of its values, so the mode is checked before any
    // row is touched.
    if (reloadMode != VirtualizedScrollReloadMode::PreserveAnchor &&
        reloadMode != VirtualizedScrollReloadMode::KeepEndIfAtEnd &&
        reloadMode != VirtualizedScrollReloadMode::ResetToStart)
        throw ArgumentOutOfRangeError("reloadMode");

    const int oldCount = totalItemCount_;
    // The end test and the anchor need the old tables, so both are taken before the rebuild. An
    // empty list counts as being at its end.
    bool atEnd = oldCount == 0 || MaxScrollOffset() - ScrollOffset() <= EndPositionEpsilon;
    ScrollAnchor anchor = ScrollAnchor::Empty();
    if (oldCount > 0) {
        float offset = std::clamp(ScrollOffset(), 0.0f, MaxScrollOffset());
        int index = FindItemAtPosition(offset);
        // For rows starting at 10, 65 and 100, an offset of 70 is stored as row 1 with 5 units
        // scrolled into it. Within the top padding the stored offset is negative, which still
        // restores the same place.
        anchor = ScrollAnchor{index, itemIdsByIndex_[index], offset - itemStartPositions_[index]};
    }

    RecycleAllItems();
    // If a callback throws during the rebuild, the list stays uninitialized, and calls that go
    // through EnsureInitialized throw until Initialize succeeds.
    isInitialized_ = false;
    totalItemCount_ = newCount;
    RebuildLayoutCache();
    isInitialized_ = true;

    // KeepEndIfAtEnd on a list that is not at its end falls through to the anchor branch, so it
    // then acts like PreserveAnchor.
    float target = 0;
    if (reloadMode == VirtualizedScrollReloadMode::ResetToStart) {
        target = 0;
    } else if (reloadMode == VirtualizedScrollReloadMode::KeepEndIfAtEnd && atEnd) {
        target = MaxScrollOffset();
    } else if (newCount > 0 && anchor.IsValid()) {
        int index = anchor.Index;
        // The id finds the row even if it moved; without a match the old index is used, clamped to
        // a shorter list. If the anchored row, scrolled 5 units in, now starts at 110 instead of
        // 65, the target is 115.
        if (!anchor.ItemId.empty())
            if (auto it = indicesByItemId_.find(anchor.ItemId); it != indicesByItemId_.end())
                index = it->second;
        index = std::clamp(index, 0, newCount - 1);
        target = std::clamp(itemStartPositions_[index] + anchor.Offset, 0.0f, MaxScrollOffset());
    }

    scrollRect->StopMovement();
    SetContentPosition(target);
    InvalidateRanges();
    UpdateVisibleItems();
}

void VirtualizedScrollView::ApplyChange(const ScrollViewChange& change, int currentCount) {
    EnsureInitialized();
    switch (change.Kind()) {
    case ScrollViewChangeKind::Items:
        // With an unchanged count only active rows in the range are rebound, and heights, types
        // and ids are not asked for again. A differing count makes the tables useless, so it turns
        // into a full reload.
        if (currentCount == totalItemCount_) {
            RefreshItems(change.StartIndex(), change.Count());
            return;
        }
        ReloadData(currentCount, change.ReloadMode());
        return;
    case ScrollViewChangeKind::Structure:
    case ScrollViewChangeKind::Layout:
    case ScrollViewChangeKind::Reset:
        ReloadData(currentCount, change.ReloadMode());
        return;
    }
    throw ArgumentOutOfRangeError("change");
}

void VirtualizedScrollView::RefreshItems(int startIndex, int count) {
    EnsureInitialized();
    const int rows = totalItemCount_;
    // The range is cut to the rows that exist. With 3 rows, start 1 and count 1 cover row 1, while
    // start 1 and count -1 cover rows 1 and 2.
    int start = std::clamp(startIndex, 0, rows);
    int end = rows;
    // A count past the end of the int range means "to the end", like -1.
    if (count >= 0 && count <= std::numeric_limits<int>::max() - start)
        end = std::clamp(start + count, start, rows);
    if (rows == 0)
        return;

    // Only realized rows are rebound; the others are populated with current data when they scroll
    // into range.
    indexBuffer_.clear();
    for (const auto& item : activeItems_) // ascending
        if (item.Index >= start && item.Index < end)
            indexBuffer_.push_back(item.Index);
    for (int index : indexBuffer_) {
        const ActiveItem* item = FindActive(index); // a rebind may have recycled rows
        if (item == nullptr || !item->Rect)
            continue;
        // The handle is tested again after OnRecycle, since that callback may destroy the row.
        Ref<SceneObject> row(item->Rect->Object());
        EndBinding(*row);
        if (row)
            onPopulateItem_(*row, index);
    }
}

void VirtualizedScrollView::UpdateItemCount(int newCount) {
    ReloadData(newCount, VirtualizedScrollReloadMode::KeepEndIfAtEnd);
}

// Sends each active row through the pool and populates the range again at the same offset. The
// layout tables stay, so changed heights, types or ids need ReloadData instead.
void VirtualizedScrollView::ForceRefresh() {
    EnsureInitialized();
    RecycleAllItems();
    InvalidateRanges();
    UpdateVisibleItems();
}

void VirtualizedScrollView::ScrollToIndex(int index, VirtualizedScrollAlignment alignment) {
    ScrollToIndex(index, alignment, 0);
}

void VirtualizedScrollView::ScrollToIndex(int index, VirtualizedScrollAlignment alignment,
                                          float viewportOffset) {
    EnsureInitialized();
    const int count = totalItemCount_;
    if (count == 0)
        return;
    // An index out of range goes to the nearest row instead of failing.
    index = std::clamp(index, 0, count - 1);
    float viewport = ViewportHeight();
    float height = itemHeightsByIndex_[index];
    float start = itemStartPositions_[index];
    float target;
    // For a row at 100 with height 20 in a viewport of 30, Start gives 100, End 100 - 10 = 90 and
    // Center 100 - 5 = 95.
    switch (alignment) {
    case VirtualizedScrollAlignment::Start:
        target = start;
        break;
    case VirtualizedScrollAlignment::End:
        target = start - (viewport - height);
        break;
    case VirtualizedScrollAlignment::Center:
        target = start - (viewport - height) / 2;
        break;
    default:
        throw ArgumentOutOfRangeError("alignment");
    }
    scrollRect->StopMovement();
    // A positive viewportOffset places the row that much lower in the viewport. The clamp can
    // prevent the exact alignment for rows near either end.
    SetContentPosition(target - viewportOffset);
    InvalidateRanges();
    UpdateVisibleItems();
}

bool VirtualizedScrollView::ScrollToItemId(const std::string& itemId, VirtualizedScrollAlignment alignment) {
    return ScrollToItemId(itemId, alignment, 0);
}

bool VirtualizedScrollView::ScrollToItemId(const std::string& itemId, VirtualizedScrollAlignment alignment,
                                           float viewportOffset) {
    EnsureInitialized();
    if (itemId.empty())
        return false;
    // The map dates from the last rebuild, so an id that was added since then is not found. True
    // means the id was found, not that the row reached the exact alignment.
    auto it = indicesByItemId_.find(itemId);
    if (it == indicesByItemId_.end())
        return false;
    ScrollToIndex(it->second, alignment, viewportOffset);
    return true;
}

bool VirtualizedScrollView::TryGetActiveItem(int index, SceneObject*& item) const {
    // Cleared first, so a false result never leaves an old pointer with the caller.
    item = nullptr;
    const ActiveItem* active = FindActive(index);
    if (active == nullptr || !active->Rect)
        return false;
    // Buffered rows count as active even when they are outside the viewport. The object may be
    // pooled and bound to another index after the next scroll, so callers should not keep the
    // pointer.
    item = &active->Rect->Object();
    return true;
}

} // namespace Marrowfen::Vantelle::ScrollView
