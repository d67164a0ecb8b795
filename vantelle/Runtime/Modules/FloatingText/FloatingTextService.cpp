/*
 * Turns each non-blank message into its own copy of the configured view, picks a parent layer for
 * it and calls Play. From then on the view manages its own lifetime.
 */
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextService.h"

#include "platform/Core/Errors.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Modules/ScrollView/TextTrim.h"

namespace Marrowfen::Vantelle::FloatingText {

using Platform::Engine::SceneObject;

FloatingTextService::FloatingTextService(const std::shared_ptr<Platform::DI::ServiceResolver>& resolver,
                                         std::shared_ptr<Core::IUIRoot> uiRoot,
                                         std::shared_ptr<FloatingTextConfig> config)
    : resolver_(resolver), uiRoot_(std::move(uiRoot)), config_(std::move(config)) {
    // Tests the parameter, since the weak member cannot be tested as a pointer.
    if (!resolver)
        throw Platform::ArgumentNullError("resolver");
    if (!uiRoot_)
        throw Platform::ArgumentNullError("uiRoot");
    if (!config_)
        throw Platform::ArgumentNullError("config");
}

void FloatingTextService::Show(const std::string& message) {
    if (ScrollView::Detail::IsBlank(message))
        return;
    // The local shared pointer keeps the resolver alive for the rest of the call; once the scope
    // is gone, Show throws.
    auto resolver = resolver_.lock();
    if (!resolver)
        throw Platform::ObjectDisposedError("ServiceResolver");
    auto parentRect = uiRoot_->OverlayRoot();
    if (!parentRect)
        parentRect = uiRoot_->ProjectilesRoot();
    // With neither layer present the copy is created without a parent.
    SceneObject* parent = parentRect ? &parentRect->Object() : nullptr;

    SceneObject& copy = resolver->Instantiate(config_->Prefab()->Object(), parent);
    Platform::Engine::Ref<FloatingTextView> view = copy.GetComponent<FloatingTextView>();
    if (!view)
        return;
    // Puts the newest text after its siblings in the layer.
    if (parent != nullptr)
        copy.GetTransform().SetAsLastSibling();
    try {
        view->Play(message);
    } catch (...) {
        // A view destroys itself only when its sequence completes, so one whose Play threw would
        // otherwise stay in the scene.
        Platform::Engine::Destroy(copy);
        throw;
    }
}

} // namespace Marrowfen::Vantelle::FloatingText
