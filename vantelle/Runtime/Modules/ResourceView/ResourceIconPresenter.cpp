/*
 * Swaps the icon under a root transform when Refresh is called. Configure supplies the prefab
 * source, the view and optionally the root; while one of these is missing, Refresh does nothing. A
 * refresh picks a key, clears the root's children, instantiates the matching prefab, fits it when
 * the root has a viewport component, and keeps a reference to the image found there.
 */
#include "vantelle/Runtime/Modules/ResourceView/ResourceIconPresenter.h"

#include "platform/Engine/Application.h"
#include "platform/Engine/Template.h"
#include "platform/Tweening/Tweens.h"
#include "platform/UI/Image.h"
#include "vantelle/Runtime/Integration/IViewPrefabRegistry.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceIconViewport.h"

namespace Marrowfen::Vantelle::ResourceView {

void ResourceIconPresenter::Configure(std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry,
                                      Platform::Engine::Ref<IResourceView> resourceView,
                                      Platform::Engine::Ref<Platform::Engine::Transform> iconRoot) {
    prefabRegistry_ = std::move(prefabRegistry);
    resourceView_ = std::move(resourceView);
    if (iconRoot)
        root = std::move(iconRoot);
}

void ResourceIconPresenter::Refresh(const std::string& resourceKey, bool hasMultipleRewards,
                                    const std::string& chestIconKey) {
    if (!root || !prefabRegistry_ || !resourceView_)
        return;
    std::string key = resourceKey;
    // Several rewards share one container icon and the number is hidden; with an empty
    // chestIconKey the key becomes "chest".
    if (hasMultipleRewards) {
        key = chestIconKey.empty() ? DefaultContainerKey : chestIconKey;
        resourceView_->SetTextVisible(false);
    } else {
        resourceView_->SetTextVisible(true);
    }
    auto prefab = prefabRegistry_->GetPrefab(key);

    Platform::Engine::Transform& iconRoot = *root;
    // Stops tweens registered under the root pointer before its children go.
    Platform::Tweening::Tweens::Kill(static_cast<const void*>(&iconRoot));
    auto children = iconRoot.Object().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Platform::Engine::Application::IsPlaying())
            Platform::Engine::Destroy(*it);
        else
            Platform::Engine::DestroyImmediate(**it);
    }
    // Cleared before the early return, so with no prefab IconImage() is empty rather than pointing
    // at the removed icon.
    iconImage_.Reset();
    if (!prefab || prefab->IsEmpty())
        return;
    auto& icon = Platform::Engine::Instantiate(*prefab, &iconRoot.Object());
    icon.GetTransform().SetAsFirstSibling();
    auto* viewport = iconRoot.Object().GetComponent<ResourceIconViewport>();
    if (viewport != nullptr && icon.GetUIRect() != nullptr)
        viewport->Fit(icon.GetUIRect());
    iconImage_ = iconRoot.Object().GetComponentInChildren<Platform::UI::Image>(true);
}

} // namespace Marrowfen::Vantelle::ResourceView
