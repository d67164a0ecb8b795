#pragma once
// Shows a resource's regeneration countdown, hidden while the resource is full. While the
// resource is unlimited the text is left exactly as it was.
#include <memory>
#include <string>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"

namespace Platform::UI {
class Text;
}
namespace Marrowfen::Vantelle::Integration {
class IResourceReadModel;
class IResourceEntitlementsReadModel;
class ITimerReadModel;
} // namespace Marrowfen::Vantelle::Integration
namespace Marrowfen::Vantelle::Localization {
class IVantelleLocalizationService;
}

namespace Marrowfen::Vantelle::ResourceView {

class ResourceRegenTimerBinding final : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Text> regenTimerText; // none: the first text below this object
    std::string resourceKey;                                  // blank: the key of a binding on this object
    std::string timerKey;
    int maxResourceValue = 5;
    bool hideWhenFull = true;

    ~ResourceRegenTimerBinding() override;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Integration::IResourceReadModel> resourceReadModel,
                   std::shared_ptr<Integration::ITimerReadModel> timerReadModel,
                   std::shared_ptr<Platform::DI::ServiceResolver> resolver);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Platform::Async::FrameTask<>
    RefreshLoopAsync(Platform::Engine::Ref<ResourceRegenTimerBinding> self, Platform::Async::StopToken token);
    void RefreshTimer();
    void HideTimer();

    std::shared_ptr<Integration::IResourceReadModel> resourceReadModel_;
    std::shared_ptr<Integration::ITimerReadModel> timerReadModel_;
    std::shared_ptr<Platform::DI::ServiceResolver> resolver_;
    std::shared_ptr<Integration::IResourceEntitlementsReadModel> entitlementsReadModel_;
    std::shared_ptr<Localization::IVantelleLocalizationService> localizationService_;
    std::unique_ptr<Platform::Async::StopSource> refreshLoopCts_;
};

} // namespace Marrowfen::Vantelle::ResourceView
