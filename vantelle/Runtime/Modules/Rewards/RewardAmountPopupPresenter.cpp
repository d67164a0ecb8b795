/*
 * Creates a popup from the template for each call, positions it under a UI layer and hands it to
 * its view to play. The view destroys the popup when its animation completes; this class destroys
 * it only when the view is absent or Play throws.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupPresenter.h"

#include "platform/Core/Errors.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Core/IUIRoot.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupView.h"

namespace Marrowfen::Vantelle::Rewards {

RewardAmountPopupPresenter::RewardAmountPopupPresenter(
    std::shared_ptr<Platform::DI::ServiceResolver> resolver, std::shared_ptr<Core::IUIRoot> uiRoot,
    Platform::Engine::Template prefab)
    : resolver_(resolver), uiRoot_(std::move(uiRoot)), prefab_(std::move(prefab)) {
    if (!resolver)
        throw Platform::ArgumentNullError("resolver");
    if (!uiRoot_)
        throw Platform::ArgumentNullError("uiRoot");
    if (prefab_.IsEmpty())
        throw Platform::ArgumentNullError("prefab");
}

void RewardAmountPopupPresenter::Show(int baseAmount, int multiplier,
                                      Platform::Engine::Vector3 worldPosition) {
    // Locked for the whole call, so the container stays alive while it instantiates; once it is
    // gone, Show does nothing.
    auto resolver = resolver_.lock();
    if (baseAmount == 0 || !resolver)
        return;
    auto parent = uiRoot_->OverlayRoot();
    if (!parent)
        parent = uiRoot_->ProjectilesRoot();
    auto& copy = resolver->Instantiate(prefab_, parent ? &parent->Object() : nullptr);
    auto* view = copy.GetComponent<RewardAmountPopupView>();
    if (view == nullptr) {
        Platform::Engine::Destroy(copy);
        return;
    }
    // The order matters: the world position is set first, then the local depth is flattened to 0,
    // and the offset is added last. Setting the position later would overwrite both adjustments.
    copy.GetTransform().SetPosition(worldPosition);
    if (auto* rect = copy.GetUIRect()) {
        auto local = rect->LocalPosition();
        local.z = 0;
        rect->SetLocalPosition(local);
        rect->SetAnchoredPosition(rect->AnchoredPosition() + view->PresentationOffset());
    }
    // Last among its siblings, the popup draws over earlier ones on the same layer.
    if (parent)
        copy.GetTransform().SetAsLastSibling();
    try {
        view->Play(baseAmount, multiplier);
    } catch (...) {
        Platform::Engine::Destroy(copy);
        throw;
    }
}

} // namespace Marrowfen::Vantelle::Rewards
