/*
 * Injection stores the container and rebuilds the row from scratch, copying one counter template
 * for each accepted key in list order. Initialize does nothing before that, because the container
 * makes the copies.
 */
#include "vantelle/Runtime/Modules/InGame/InGameBoostersView.h"

#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewBinding.h"
#include "vantelle/Runtime/Utils/SceneObjectUtils.h"

namespace Marrowfen::Vantelle {

using Platform::Engine::SceneObject;

void InGameBoostersView::Inject(Platform::DI::ServiceResolver& resolver) {
    // Shares ownership, so the container lives at least as long as this reference.
    container_ = resolver.shared_from_this();
    Initialize();
}

void InGameBoostersView::Initialize() {
    if (!resourceViewsContainer || !container_)
        return;
    SceneObject& parent = resourceViewsContainer->Object();
    for (SceneObject* child : parent.Children())
        Platform::Engine::Destroy(*child);
    if (!resourceViewsRegistry || !boosterView)
        return;
    for (const std::string& key : resourceKeys) {
        // The registry only decides whether a key gets a counter; the copy itself comes from
        // boosterView.
        if (!resourceViewsRegistry->GetPrefab(key))
            continue;
        SceneObject& copy = container_->Instantiate(boosterView->Object(), &parent);
        auto* counter = copy.GetComponent<ResourceView::AnimatedResourceView>();
        if (counter == nullptr)
            continue;
        counter->SetResourceName(key);
        auto& binding = Utils::SceneObjectUtils::GetOrAddComponent<ResourceView::ResourceViewBinding>(copy);
        // The binding may have been added just now, after the container made the copy.
        container_->Inject(binding);
        binding.Configure(key, true);
    }
}

} // namespace Marrowfen::Vantelle
