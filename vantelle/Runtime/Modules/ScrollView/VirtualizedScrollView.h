#pragma once
// VirtualizedScrollView: a vertical list of any length over a scroll area. Only the rows in the
// viewport and a buffer around it exist; rows that scroll out are pooled per type key and reused.
// Row templates are scene objects built from a template (see Engine::Instantiate(original)).
// The scroll offset is the content's anchored y: 0 shows the top, larger values scroll down.
// Every misconfiguration fails at once with InvalidOperationError.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"
#include "platform/Engine/UIRect.h"
#include "platform/UI/ScrollArea.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewDataSource.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewHeightProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewPrefabProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewTypeProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollAnchor.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewChange.h"
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollOptions.h"

namespace Marrowfen::Vantelle::ScrollView {

class VirtualizedScrollView : public Platform::Engine::Component {
public:
    using SceneObject = Platform::Engine::SceneObject;
    using PrefabRef = Platform::Engine::Ref<SceneObject>;

    using OnPopulateItemDelegate = std::function<void(SceneObject& item, int itemIndex)>;
    using GetItemTypeDelegate = std::function<std::string(int itemIndex)>;
    using GetItemPrefabDelegate = std::function<PrefabRef(const std::string& typeKey)>;
    using GetItemIdDelegate = std::function<std::string(int itemIndex)>;

    static constexpr const char* SingleItemType = "default";
    static constexpr float EndPositionEpsilon = 1;

    // Designer settings.
    Platform::Engine::Ref<Platform::UI::ScrollArea> scrollRect;   // the same object's when not set
    Platform::Engine::Ref<Platform::Engine::UIRect> contentPanel; // the scroll area's content when not set
    int bufferItems = 2;
    float defaultItemHeight = 100;
    float spacing = 0;
    float topPadding = 0;
    float bottomPadding = 0;
    PrefabRef itemPrefab; // single-template mode
    float itemHeight = 100;

    Platform::Engine::Signal<> Initialized;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Holds designer values in range after an edit.
    void OnValidate();

    // Binding; each replaces the earlier one and starts over at offset 0.
    void Initialize(int count, OnPopulateItemDelegate populateCallback);
    void Initialize(Platform::Engine::Ref<IScrollViewDataSource> dataSource,
                    Platform::Engine::Ref<IScrollViewHeightProvider> heightProvider = {});
    void Initialize(int count, OnPopulateItemDelegate populateCallback, GetItemTypeDelegate typeCallback,
                    GetItemPrefabDelegate prefabCallback,
                    Platform::Engine::Ref<IScrollViewHeightProvider> heightProvider = {});
    void Initialize(Platform::Engine::Ref<IScrollViewDataSource> dataSource,
                    Platform::Engine::Ref<IScrollViewTypeProvider> typeProvider,
                    Platform::Engine::Ref<IScrollViewPrefabProvider> prefabProvider,
                    Platform::Engine::Ref<IScrollViewHeightProvider> heightProvider = {});

    // Updates; all need an initialized list.
    void ReloadData(int newCount,
                    VirtualizedScrollReloadMode reloadMode = VirtualizedScrollReloadMode::PreserveAnchor);
    void ApplyChange(const ScrollViewChange& change, int currentCount);
    void RefreshItems(int startIndex = 0, int count = -1);
    void UpdateItemCount(int newCount);
    void ForceRefresh();
    void ScrollToIndex(int index, VirtualizedScrollAlignment alignment = VirtualizedScrollAlignment::Center);
    void ScrollToIndex(int index, VirtualizedScrollAlignment alignment, float viewportOffset);
    bool ScrollToItemId(const std::string& itemId,
                        VirtualizedScrollAlignment alignment = VirtualizedScrollAlignment::Center);
    bool ScrollToItemId(const std::string& itemId, VirtualizedScrollAlignment alignment,
                        float viewportOffset);

    // The row object of a realized, live row.
    bool TryGetActiveItem(int index, SceneObject*& item) const;
    void LogPoolInfo() const {}

    int ItemCount() const { return totalItemCount_; }
    int ActiveItemCount() const { return static_cast<int>(activeItems_.size()); }
    float ContentHeight() const { return totalContentHeight_; }
    float Spacing() const { return spacing; }
    float TopPadding() const { return topPadding; }
    float BottomPadding() const { return bottomPadding; }
    int FirstVisibleIndex() const { return firstVisibleIndex_; }
    int LastVisibleIndex() const { return lastVisibleIndex_; }
    int FirstRealizedIndex() const { return firstRealizedIndex_; }
    int LastRealizedIndex() const { return lastRealizedIndex_; }
    bool IsInitialized() const { return isInitialized_; }

    // The current scroll offset (content anchored y) and its maximum.
    float ScrollOffset() const;
    float MaxScrollOffset() const;

private:
    struct ItemPool {
        PrefabRef Prefab;
        std::vector<Platform::Engine::Ref<Platform::Engine::UIRect>> Items; // last in, first out
    };
    // A realized row; its type key is that of its index in the layout cache, which is rebuilt only
    // once every row has been recycled.
    struct ActiveItem {
        int Index;
        Platform::Engine::Ref<Platform::Engine::UIRect> Rect;
    };
    using HeightCallback = std::function<float(int)>;

    void ResolveReferences();
    void ApplyContentLayout();
    void EnsureViewConfigured();
    void EnsureSingleTemplateMode();
    void EnsureInitialized();
    void InitializeCore(int count, OnPopulateItemDelegate populate, GetItemTypeDelegate type,
                        GetItemPrefabDelegate prefab, GetItemIdDelegate id, HeightCallback height);
    void InitializeSingle(int count, OnPopulateItemDelegate populate, GetItemIdDelegate id,
                          Platform::Engine::Ref<IScrollViewHeightProvider> heightProvider);
    void RebuildLayoutCache();
    void EnsurePool(const std::string& key, const PrefabRef& prefab);
    void DestroyPool(ItemPool& pool);
    void DestroyAllItems();
    float ViewportHeight() const;
    int FindFirstItemEndingAfter(float position) const;
    int FindLastItemBefore(float position) const;
    int FindItemAtPosition(float position) const;
    void InvalidateRanges();
    void UpdateVisibleItems();
    void CreateItemForIndex(int index);
    void RecycleItem(int index);
    void RecycleAllItems();
    std::vector<ActiveItem>::iterator LowerBoundActive(int index);
    const ActiveItem* FindActive(int index) const;
    void SetContentPosition(float offset);
    void OnScrollValueChanged();
    static void EndBinding(SceneObject& row);
    static void DestroyObject(SceneObject& object);

    int totalItemCount_ = 0;
    std::unordered_map<std::string, ItemPool> itemPools_;
    // The realized rows by ascending index: a sorted vector whose capacity settles in the first
    // frames, where a hash map would allocate a node for every row that scrolls in.
    std::vector<ActiveItem> activeItems_;
    std::unordered_map<std::string, float> itemHeightsByType_;
    std::unordered_map<std::string, int> indicesByItemId_;
    std::unordered_map<std::string, PrefabRef> prefabsByType_;
    std::unordered_set<std::string> usedTypeKeys_;
    std::vector<int> indexBuffer_;
    std::vector<std::string> typeKeyBuffer_;
    std::vector<std::string> itemTypesByIndex_;
    std::vector<std::string> itemIdsByIndex_;
    std::vector<float> itemHeightsByIndex_;
    std::vector<float> itemStartPositions_;
    float totalContentHeight_ = 0;
    int firstVisibleIndex_ = -1;
    int lastVisibleIndex_ = -1;
    int firstRealizedIndex_ = -1;
    int lastRealizedIndex_ = -1;
    bool isInitialized_ = false;
    bool suppressScrollCallback_ = false;
    OnPopulateItemDelegate onPopulateItem_;
    GetItemTypeDelegate getItemType_;
    GetItemPrefabDelegate getItemPrefab_;
    GetItemIdDelegate getItemId_;
    HeightCallback heightProvider_;
    std::shared_ptr<IScrollViewHeightProvider> ownedHeightProvider_;

    Platform::Engine::Ref<Platform::UI::ScrollArea> subscribedScroll_;
    Platform::Engine::Signal<Platform::Engine::Vector2>::Id scrollSubscription_ = 0;
    float lastViewportHeight_ = -1;
};

} // namespace Marrowfen::Vantelle::ScrollView
