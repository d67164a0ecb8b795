/*
 * On each enable, turns the components assigned in the editor into provider interfaces, gives them
 * to the list and listens for changes. Resolve must run first, since Bind and Subscribe read the
 * fields it fills, and its exceptions stop the enable before either of them runs. The bound
 * providers are remembered across a disable, which lets Bind tell a re-enable from a new setup.
 */
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollViewBinder.h"

#include "platform/Core/Errors.h"

namespace Marrowfen::Vantelle::ScrollView {

using Platform::InvalidOperationError;

void VirtualizedScrollViewBinder::Awake() {
    if (!scrollView)
        scrollView = GetComponent<VirtualizedScrollView>();
}

void VirtualizedScrollViewBinder::OnEnable() {
    Resolve();
    Bind();
    Subscribe();
}

void VirtualizedScrollViewBinder::OnDisable() {
    Unsubscribe();
}

void VirtualizedScrollViewBinder::Resolve() {
    dataSource_ = dataSource.As<IScrollViewDataSource>();
    typeProvider_ = typeProvider.As<IScrollViewTypeProvider>();
    heightProvider_ = heightProvider.As<IScrollViewHeightProvider>();
    prefabProvider_ = prefabsRegistry ? Ref<IScrollViewPrefabProvider>(prefabsRegistry.get())
                                      : prefabProvider.As<IScrollViewPrefabProvider>();
    // Optional: for a data source that announces no changes this is null and Subscribe leaves the
    // list without updates.
    notifier_ = dataSource_.As<IScrollViewChangeNotifier>();

    if (!dataSource_)
        throw InvalidOperationError(
            "VirtualizedScrollViewBinder: 'dataSource' must implement IScrollViewDataSource.");
    if (heightProvider && !heightProvider_)
        throw InvalidOperationError(
            "VirtualizedScrollViewBinder: 'heightProvider' must implement IScrollViewHeightProvider.");
    // Judged by the assigned fields, not by the casts, so a component of the wrong type gets its
    // own message further down. A type provider with neither registry nor prefab provider gives
    // true and false, and throws.
    bool hasType = static_cast<bool>(typeProvider);
    bool hasPrefab = prefabsRegistry != nullptr || static_cast<bool>(prefabProvider);
    if (hasType != hasPrefab)
        throw InvalidOperationError(
            "VirtualizedScrollViewBinder: assign both a type provider and a prefab provider, "
            "or neither for single-prefab mode.");
    useTypedPrefabs_ = hasType;
    if (!useTypedPrefabs_)
        return;
    if (!typeProvider_)
        throw InvalidOperationError(
            "VirtualizedScrollViewBinder: 'typeProvider' must implement IScrollViewTypeProvider.");
    if (!prefabProvider_)
        throw InvalidOperationError(
            "VirtualizedScrollViewBinder: set 'prefabsRegistry' or assign 'prefabProvider' "
            "implementing IScrollViewPrefabProvider.");
}

void VirtualizedScrollViewBinder::Bind() {
    if (!scrollView)
        return;
    // A reload keeps the scroll anchor, while Initialize starts over at offset 0, so one changed
    // provider is enough to lose the position.
    if (scrollView->IsInitialized() && dataSource_ == boundDataSource_ &&
        typeProvider_ == boundTypeProvider_ && prefabProvider_ == boundPrefabProvider_ &&
        heightProvider_ == boundHeightProvider_) {
        scrollView->ReloadData(dataSource_->Count(), VirtualizedScrollReloadMode::PreserveAnchor);
    } else if (useTypedPrefabs_) {
        scrollView->Initialize(dataSource_, typeProvider_, prefabProvider_, heightProvider_);
    } else {
        scrollView->Initialize(dataSource_, heightProvider_);
    }
    // Recorded only once the list has accepted the providers; if the call above throws, the
    // earlier ones stay on record.
    boundDataSource_ = dataSource_;
    boundTypeProvider_ = typeProvider_;
    boundPrefabProvider_ = prefabProvider_;
    boundHeightProvider_ = heightProvider_;
}

void VirtualizedScrollViewBinder::Subscribe() {
    Unsubscribe();
    if (!notifier_)
        return;
    // The id is valid only for the notifier that issued it, and Resolve may replace notifier_
    // before the next Unsubscribe.
    subscribed_ = notifier_;
    subscription_ =
        notifier_->Changed().Subscribe([this](const ScrollViewChange& change) { OnChanged(change); });
}

void VirtualizedScrollViewBinder::Unsubscribe() {
    if (subscribed_)
        subscribed_->Changed().Unsubscribe(subscription_);
    subscribed_.Reset();
    subscription_ = 0;
}

void VirtualizedScrollViewBinder::OnChanged(const ScrollViewChange& change) {
    if (!scrollView || !dataSource_)
        return;
    // The count is read during the notification, so the source has to update its rows before it
    // raises Changed.
    scrollView->ApplyChange(change, dataSource_->Count());
}

} // namespace Marrowfen::Vantelle::ScrollView
