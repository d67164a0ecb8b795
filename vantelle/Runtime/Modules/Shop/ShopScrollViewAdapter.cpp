/*
 * Connects a shop catalogue and the action controller to a virtualized scroll view. It validates
 * the configuration, subscribes to both sources and translates their events into scroll view
 * changes raised through changed_. The list asks back by index for a row's type, id, height and
 * binding, and these calls read the catalogue afresh through GetRequiredRow. The configuration may
 * arrive by injection, by Configure or from the scene, so subscribing waits until the parts are
 * there.
 */
#include "vantelle/Runtime/Modules/Shop/ShopScrollViewAdapter.h"

#include <unordered_set>

#include "platform/Core/Errors.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Modules/Shop/IShopRowView.h"

namespace Marrowfen::Vantelle::Modules::Shop {

using Platform::InvalidOperationError;
using ScrollView::ScrollViewChange;
using ScrollView::ScrollViewChangeKind;
using ScrollView::VirtualizedScrollReloadMode;

// ---- lifecycle ----

void ShopScrollViewAdapter::Awake() {
    ResolveCatalogSource();
}

// An incomplete configuration is no error at this point: the adapter stays unsubscribed until
// Construct, Configure or Start completes it. A complete but invalid one throws before
// subscribing.
void ShopScrollViewAdapter::OnEnable() {
    ResolveCatalogSource();
    if (IsConfigurationComplete()) {
        ValidateConfiguration();
        Subscribe();
    }
}

// The strict fallback when OnEnable could not subscribe: a part that is still absent now throws.
void ShopScrollViewAdapter::Start() {
    if (isSubscribed_)
        return;
    ResolveCatalogSource();
    ValidateConfiguration();
    Subscribe();
    changed_.Raise(ScrollViewChange::Reset());
}

void ShopScrollViewAdapter::OnDisable() {
    Unsubscribe();
}

// ---- configuration ----

void ShopScrollViewAdapter::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<IShopActionController>());
}

// While subscribed, a new controller replaces the old one without touching the catalogue
// subscription or raising a change. Passing null then drops the controller but keeps the catalogue
// subscribed, and a later non-null call takes the same short path. When not subscribed, it
// subscribes only if the component is active and the configuration complete.
void ShopScrollViewAdapter::Construct(std::shared_ptr<IShopActionController> actionController) {
    if (isSubscribed_ && subscribedController_) {
        subscribedController_->StateChanged().Unsubscribe(controllerSubscription_);
        subscribedController_.reset();
    }
    if (isSubscribed_ && actionController) {
        actionController_ = std::move(actionController);
        SubscribeToController();
        return;
    }
    actionController_ = std::move(actionController);
    ResolveCatalogSource();
    if (IsActiveAndEnabled() && IsConfigurationComplete()) {
        ValidateConfiguration();
        Subscribe();
        changed_.Raise(ScrollViewChange::Items());
    }
}

// The null checks precede every change, so a refused argument leaves the current setup intact. If
// validation throws later, the new parts are already stored and the adapter is unsubscribed.
void ShopScrollViewAdapter::Configure(Platform::Engine::Ref<IShopCatalogSource> catalogSource,
                                      std::shared_ptr<IShopActionController> actionController,
                                      std::shared_ptr<ScrollView::ScrollViewPrefabsRegistry> registry) {
    if (!catalogSource)
        throw Platform::ArgumentNullError("catalogSource");
    if (!actionController)
        throw Platform::ArgumentNullError("actionController");
    if (!registry)
        throw Platform::ArgumentNullError("registry");
    if (isSubscribed_)
        Unsubscribe();
    catalogSource_ = catalogSource;
    actionController_ = std::move(actionController);
    prefabsRegistry = std::move(registry);
    ValidateConfiguration();
    if (IsActiveAndEnabled())
        Subscribe();
    changed_.Raise(ScrollViewChange::Reset());
}

void ShopScrollViewAdapter::ValidateOrThrow() {
    ResolveCatalogSource();
    ValidateConfiguration();
}

// A source already set wins, then catalogSourceBehaviour, then the first component on this object
// that implements the interface. Finding none is not an error here; ValidateConfiguration reports
// it.
void ShopScrollViewAdapter::ResolveCatalogSource() {
    if (catalogSource_)
        return;
    if (catalogSourceBehaviour) {
        catalogSource_ = catalogSourceBehaviour.As<IShopCatalogSource>();
        if (!catalogSource_)
            throw InvalidOperationError("'catalogSourceBehaviour' must implement IShopCatalogSource.");
        return;
    }
    for (Platform::Engine::Component* component : Object().Components()) {
        if (auto* source = dynamic_cast<IShopCatalogSource*>(component)) {
            catalogSource_ = source;
            catalogSourceBehaviour = component;
            return;
        }
    }
}

// Tests only that the three parts are present, so callers can wait for missing ones without an
// exception.
bool ShopScrollViewAdapter::IsConfigurationComplete() const {
    return catalogSource_ && actionController_ && prefabsRegistry;
}

// Walks the whole catalogue, so its cost grows with the row count. Later catalogue changes do not
// run it again.
void ShopScrollViewAdapter::ValidateConfiguration() {
    if (!catalogSource_)
        throw InvalidOperationError("Shop catalog source is not configured.");
    if (!actionController_)
        throw InvalidOperationError("Shop action controller is not configured.");
    if (!prefabsRegistry)
        throw InvalidOperationError("Shop prefab registry is not configured.");
    prefabsRegistry->ValidateOrThrow();
    std::unordered_set<std::string> rowIds;
    const int count = catalogSource_->Count();
    for (int index = 0; index < count; ++index) {
        ShopRowSnapshotPtr row = GetRequiredRow(index);
        // insert reports false for an id already seen: ids a, b, a throw at index 2.
        if (!rowIds.insert(row->RowId()).second)
            throw InvalidOperationError("Duplicate shop row id '" + row->RowId() + "'.");
        if (!prefabsRegistry->GetPrefab(row->TypeKey()))
            throw InvalidOperationError("No shop row prefab is registered for type '" + row->TypeKey() +
                                        "'.");
    }
}

// ---- subscriptions ----

void ShopScrollViewAdapter::Subscribe() {
    if (isSubscribed_)
        return;
    // Remembers the source subscribed to, so Unsubscribe reaches the same one even if
    // catalogSource_ has changed.
    subscribedCatalog_ = catalogSource_;
    catalogSubscription_ = catalogSource_->Changed().Subscribe(
        [this](const ShopCatalogChange& change) { OnCatalogChanged(change); });
    SubscribeToController();
    isSubscribed_ = true;
}

// Kept apart from Subscribe so that Construct can swap the controller alone. actionController_
// must be non-null.
void ShopScrollViewAdapter::SubscribeToController() {
    subscribedController_ = actionController_;
    controllerSubscription_ = actionController_->StateChanged().Subscribe(
        [this](const ShopActionStateChange& change) { OnActionStateChanged(change); });
}

// Each source is tested separately because Construct may already have dropped the controller.
// Calling it while unsubscribed does nothing.
void ShopScrollViewAdapter::Unsubscribe() {
    if (subscribedCatalog_)
        subscribedCatalog_->Changed().Unsubscribe(catalogSubscription_);
    subscribedCatalog_.Reset();
    if (subscribedController_)
        subscribedController_->StateChanged().Unsubscribe(controllerSubscription_);
    subscribedController_.reset();
    isSubscribed_ = false;
}

void ShopScrollViewAdapter::OnCatalogChanged(const ShopCatalogChange& change) {
    // Used by the Structure and Layout cases only.
    auto mode = change.PreserveAnchor() ? VirtualizedScrollReloadMode::PreserveAnchor
                                        : VirtualizedScrollReloadMode::ResetToStart;
    switch (change.Kind()) {
    case ShopCatalogChangeKind::Items:
        // Item updates keep the anchor whatever the change's own flag says.
        changed_.Raise(ScrollViewChange(ScrollViewChangeKind::Items, change.StartIndex(), change.Count(),
                                        VirtualizedScrollReloadMode::PreserveAnchor));
        return;
    case ShopCatalogChangeKind::Structure:
        changed_.Raise(ScrollViewChange::Structure(mode));
        return;
    case ShopCatalogChangeKind::Layout:
        changed_.Raise(ScrollViewChange::Layout(mode));
        return;
    case ShopCatalogChangeKind::Reset:
        changed_.Raise(ScrollViewChange::Reset());
        return;
    }
    // Reached only by a kind outside the four enumerators.
    throw Platform::ArgumentOutOfRangeError("");
}

// Rows read the in-flight state when bound, so rows of the affected offer must be announced again.
// One range from the first match to the last is raised: with offers A, B, A, C and a change for A,
// first is 0 and last is 2, giving Items(0, 3). The B row in between is included.
void ShopScrollViewAdapter::OnActionStateChanged(const ShopActionStateChange& change) {
    if (!catalogSource_ || !change.Request)
        return;
    const int count = catalogSource_->Count();
    int first = -1;
    int last = -1;
    for (int index = 0; index < count; ++index) {
        if (GetRequiredRow(index)->OfferId() != change.Request->OfferId())
            continue;
        if (first < 0)
            first = index;
        last = index;
    }
    // No row shows this offer, so nothing is raised.
    if (first < 0)
        return;
    changed_.Raise(ScrollViewChange::Items(first, last - first + 1));
}

// ---- providers ----

ShopRowSnapshotPtr ShopScrollViewAdapter::GetRequiredRow(int index) const {
    if (!catalogSource_)
        throw InvalidOperationError("Shop catalog source is not configured.");
    // Compares with the current count on each call, so an index kept from before the catalogue
    // shrank throws.
    if (index < 0 || index >= catalogSource_->Count())
        throw Platform::ArgumentOutOfRangeError("index");
    ShopRowSnapshotPtr row = catalogSource_->GetRow(index);
    if (!row)
        throw InvalidOperationError("Shop catalog returned a null row at index " + std::to_string(index) +
                                    ".");
    return row;
}

// Gives 0 without a source, where the calls that take an index throw.
int ShopScrollViewAdapter::Count() const {
    return catalogSource_ ? catalogSource_->Count() : 0;
}

void ShopScrollViewAdapter::Bind(Platform::Engine::SceneObject& item, int index) {
    ShopRowSnapshotPtr row = GetRequiredRow(index);
    auto* view = item.GetComponent<IShopRowView>();
    if (view == nullptr)
        throw InvalidOperationError("Shop row prefab '" + item.Name() + "' must implement IShopRowView.");
    // Hands over the current controller along with the row, so the view can query and request
    // actions.
    view->Bind(ShopRowBinding{row, actionController_});
}

std::string ShopScrollViewAdapter::GetItemTypeKey(int index) {
    return GetRequiredRow(index)->TypeKey();
}

std::string ShopScrollViewAdapter::GetItemId(int index) {
    return GetRequiredRow(index)->RowId();
}

// Without a registry it returns an empty reference, which GetHeight treats as no prefab.
Platform::Engine::Ref<Platform::Engine::SceneObject>
ShopScrollViewAdapter::GetPrefab(const std::string& typeKey) {
    return prefabsRegistry ? prefabsRegistry->GetPrefab(typeKey)
                           : Platform::Engine::Ref<Platform::Engine::SceneObject>();
}

// A positive preferred height wins, then the prefab's own height. With a preferred height of 0 and
// a prefab 120 high, the result is 120. If neither is positive it throws, so the list never gets a
// zero height.
float ShopScrollViewAdapter::GetHeight(int index) {
    ShopRowSnapshotPtr row = GetRequiredRow(index);
    if (row->PreferredHeight() > 0)
        return row->PreferredHeight();
    if (auto prefab = GetPrefab(row->TypeKey()))
        if (auto* rect = prefab->GetUIRect(); rect != nullptr && rect->SizeDelta().y > 0)
            return rect->SizeDelta().y;
    throw InvalidOperationError("Shop row '" + row->RowId() + "' has no valid preferred or prefab height.");
}

} // namespace Marrowfen::Vantelle::Modules::Shop
