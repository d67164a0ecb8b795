#pragma once
// Keeps an AnimatedResourceView in step with one host resource: its value (animated, so a reward
// counts up when its projectile lands), its unlimited state with the remaining time, a "full"
// label at capacity and the recovery countdown. Refreshes on the host's changes and once a second.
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
class IResourceCapacityReadModel;
class ITimerReadModel;
} // namespace Marrowfen::Vantelle::Integration
namespace Marrowfen::Vantelle::Localization {
class IVantelleLocalizationService;
}

namespace Marrowfen::Vantelle::ResourceView {

class AnimatedResourceView;

class ResourceViewBinding final : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<AnimatedResourceView> view; // none: the view on this object
    std::string resourceKey;                          // empty: the view's resource name
    bool animateChanges = true;
    Platform::Engine::Ref<Platform::UI::Text> unlimitedTimerText;
    std::string recoveryTimerKey;
    std::string fullLocalizationKey;

    ~ResourceViewBinding() override;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Integration::IResourceReadModel> readModel,
                   std::shared_ptr<Platform::DI::ServiceResolver> resolver);

    Platform::Engine::Ref<AnimatedResourceView> View() const { return view; }
    std::string ResourceKey() const;
    const std::string& RecoveryTimerKey() const { return recoveryTimerKey; }
    bool ValueUpdatesEnabled() const { return valueUpdatesEnabled_; }
    void SetValueUpdatesEnabled(bool enabled) { valueUpdatesEnabled_ = enabled; }
    // Binding happens once, on the first frame: configure before it.
    void Configure(std::string key, bool animate);
    void Configure(std::string key, std::string timerKey, bool animate);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    template <class T> std::shared_ptr<T> TryResolve() const;
    static Platform::Async::FrameTask<> StatusLoopAsync(Platform::Engine::Ref<ResourceViewBinding> self,
                                                        Platform::Async::StopToken token);
    bool TryGetUnlimitedRemaining(double& seconds) const;
    void RefreshValue(bool animate);
    void RefreshStatusOnly();
    void ShowFiniteStatus(int value);
    void ShowStatus(const std::string& text);
    void HideStatus();

    std::shared_ptr<Integration::IResourceReadModel> readModel_;
    std::shared_ptr<Platform::DI::ServiceResolver> resolver_;
    std::shared_ptr<Integration::IResourceEntitlementsReadModel> entitlementsReadModel_;
    std::shared_ptr<Integration::IResourceCapacityReadModel> capacityReadModel_;
    std::shared_ptr<Integration::ITimerReadModel> timerReadModel_;
    std::shared_ptr<Localization::IVantelleLocalizationService> localizationService_;
    std::string boundKey_;
    bool wasUnlimited_ = false;
    bool valueUpdatesEnabled_ = true;
    std::unique_ptr<Platform::Async::StopSource> statusRefreshCts_;
};

} // namespace Marrowfen::Vantelle::ResourceView
