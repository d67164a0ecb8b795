#pragma once
// VirtualizedScrollViewBinder: wires a list to provider components assigned in the editor. When
// enabled it checks the combination and binds the list (or reloads it in place when the same
// providers are bound again), and it forwards the data source's change notifications to the list.
#include <memory>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewChangeNotifier.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewDataSource.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewHeightProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewPrefabProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewTypeProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewPrefabsRegistry.h"
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollView.h"

namespace Marrowfen::Vantelle::ScrollView {

class VirtualizedScrollViewBinder : public Platform::Engine::Component {
public:
    template <class T> using Ref = Platform::Engine::Ref<T>;

    Ref<VirtualizedScrollView> scrollView; // the same object's when not set
    Ref<Platform::Engine::Component> dataSource;
    Ref<Platform::Engine::Component> typeProvider;
    Ref<Platform::Engine::Component> prefabProvider;
    Ref<Platform::Engine::Component> heightProvider;
    std::shared_ptr<ScrollViewPrefabsRegistry> prefabsRegistry; // when set, the template provider

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve();
    void Bind();
    void Subscribe();
    void Unsubscribe();
    void OnChanged(const ScrollViewChange& change);

    Ref<IScrollViewDataSource> dataSource_;
    Ref<IScrollViewTypeProvider> typeProvider_;
    Ref<IScrollViewPrefabProvider> prefabProvider_;
    Ref<IScrollViewHeightProvider> heightProvider_;
    Ref<IScrollViewChangeNotifier> notifier_;
    bool useTypedPrefabs_ = false;
    Ref<IScrollViewDataSource> boundDataSource_;
    Ref<IScrollViewTypeProvider> boundTypeProvider_;
    Ref<IScrollViewPrefabProvider> boundPrefabProvider_;
    Ref<IScrollViewHeightProvider> boundHeightProvider_;

    Ref<IScrollViewChangeNotifier> subscribed_;
    Platform::Engine::Signal<const ScrollViewChange&>::Id subscription_ = 0;
};

} // namespace Marrowfen::Vantelle::ScrollView
