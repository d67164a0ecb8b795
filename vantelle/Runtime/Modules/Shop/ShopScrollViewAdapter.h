/*
 * Declares one component that answers a virtualized list's questions about its rows by index and
 * reports, through one signal, when those answers change. The public overrides face the list,
 * while the two private handlers take the inputs: catalogue changes and action state changes.
 * Collaborators can come from designer fields, from a resolver, or directly through Construct and
 * Configure. The subscription fields remember what the adapter is attached to, apart from what it
 * is configured with.
 */
#pragma once
// ShopScrollViewAdapter: presents the host's catalogue to a virtualized list (data, types,
// templates, heights, ids) and turns catalogue changes and action state changes into list
// changes, so that a row whose offer starts or ends an action is rebound at once. Wire it to the
// list with a VirtualizedScrollViewBinder.
#include <memory>

#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewChangeNotifier.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewDataSource.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewHeightProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewItemIdProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewPrefabProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewTypeProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewPrefabsRegistry.h"
#include "vantelle/Runtime/Modules/Shop/IShopActionController.h"
#include "vantelle/Runtime/Modules/Shop/IShopCatalogSource.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// Implementing the scroll view interfaces on one object lets count, type, height and id all be
// answered from the same catalogue reference, while a consumer can still hold the adapter through
// only the interface it needs.
class ShopScrollViewAdapter : public Platform::Engine::Component,
                              public Platform::DI::IInjectable,
                              public ScrollView::IScrollViewDataSource,
                              public ScrollView::IScrollViewTypeProvider,
                              public ScrollView::IScrollViewPrefabProvider,
                              public ScrollView::IScrollViewHeightProvider,
                              public ScrollView::IScrollViewItemIdProvider,
                              public ScrollView::IScrollViewChangeNotifier {
public:
    // Typed as a plain Component, while the code works with the IShopCatalogSource in
    // catalogSource_, so a component placed here has to implement that interface to serve as the
    // source.
    Platform::Engine::Ref<Platform::Engine::Component>
        catalogSourceBehaviour; // found on the object when empty
    // Ownership is shared, so the registry lives at least as long as this field holds it.
    std::shared_ptr<ScrollView::ScrollViewPrefabsRegistry> prefabsRegistry;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<IShopActionController> actionController);
    void Configure(Platform::Engine::Ref<IShopCatalogSource> catalogSource,
                   std::shared_ptr<IShopActionController> actionController,
                   std::shared_ptr<ScrollView::ScrollViewPrefabsRegistry> registry);
    void ValidateOrThrow();

    int Count() const override;
    void Bind(Platform::Engine::SceneObject& item, int index) override;
    std::string GetItemTypeKey(int index) override;
    std::string GetItemId(int index) override;
    Platform::Engine::Ref<Platform::Engine::SceneObject> GetPrefab(const std::string& typeKey) override;
    float GetHeight(int index) override;
    // Returns the adapter's own signal by reference: listeners attach to one shared signal, and it
    // lives no longer than the adapter.
    Platform::Engine::Signal<const ScrollView::ScrollViewChange&>& Changed() override { return changed_; }

private:
    ShopRowSnapshotPtr GetRequiredRow(int index) const;
    void ResolveCatalogSource();
    bool IsConfigurationComplete() const;
    void ValidateConfiguration();
    void Subscribe();
    void Unsubscribe();
    void SubscribeToController();
    void OnCatalogChanged(const ShopCatalogChange& change);
    void OnActionStateChanged(const ShopActionStateChange& change);

    Platform::Engine::Ref<IShopCatalogSource> catalogSource_;
    std::shared_ptr<IShopActionController> actionController_;
    bool isSubscribed_ = false;
    Platform::Engine::Signal<const ScrollView::ScrollViewChange&> changed_;

    // Kept apart from catalogSource_ because a subscription id belongs to the signal that issued
    // it. Source and id together name what to detach from, even if catalogSource_ has come to hold
    // something else.
    Platform::Engine::Ref<IShopCatalogSource> subscribedCatalog_;
    Platform::Engine::Signal<const ShopCatalogChange&>::Id catalogSubscription_ = 0;
    // The same pairing for the controller; the shared pointer also keeps it alive while the field
    // holds it.
    std::shared_ptr<IShopActionController> subscribedController_;
    Platform::Engine::Signal<const ShopActionStateChange&>::Id controllerSubscription_ = 0;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
