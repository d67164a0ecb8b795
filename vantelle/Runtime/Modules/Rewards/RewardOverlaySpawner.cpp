#include "vantelle/Runtime/Modules/Rewards/RewardOverlaySpawner.h"

#include "platform/Core/Errors.h"
#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Core/IUIRoot.h"

namespace Marrowfen::Vantelle::Rewards {

RewardOverlaySpawner::RewardOverlaySpawner(std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                                           std::shared_ptr<Core::IUIRoot> uiRoot)
    : resolver_(resolver), uiRoot_(std::move(uiRoot)) {
    if (!resolver)
        throw Platform::ArgumentNullError("resolver");
    if (!uiRoot_)
        throw Platform::ArgumentNullError("uiRoot");
}

Platform::Engine::SceneObject* RewardOverlaySpawner::SpawnOnOverlay(const Platform::Engine::Template& prefab,
                                                                    Platform::Engine::Vector3 from) {
    auto resolver = resolver_.lock();
    if (prefab.IsEmpty() || !resolver)
        return nullptr;
    auto parent = uiRoot_->ProjectilesRoot();
    if (!parent)
        parent = uiRoot_->OverlayRoot();
    if (!parent) {
        auto& copy = resolver->Instantiate(prefab, nullptr);
        copy.GetTransform().SetPosition(from);
        return &copy;
    }
    auto& copy = resolver->Instantiate(prefab, &parent->Object());
    copy.GetTransform().SetPosition(from);
    if (auto* rect = copy.GetUIRect()) {
        auto local = rect->LocalPosition();
        local.z = 0;
        rect->SetLocalPosition(local);
    }
    return &copy;
}

} // namespace Marrowfen::Vantelle::Rewards
