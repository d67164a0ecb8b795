/*
 * Joins designer fields, injected services and companion components into one counter. Public calls
 * store their input and pass it to the companions, while the private flags record which stages
 * have been reached: setup done, value known, value parked. Setup runs once, from Start or an
 * earlier reward call, and only after injection has supplied the prefab registry. Code that
 * changes a designer field at run time should use its setter where there is one, as the setter
 * also refreshes what depends on the field.
 */
#pragma once
// AnimatedResourceView: the resource counter widget. It drives the IResourceView display on its
// own object, counts changes up in steps, and holds a new value back while a reward delivery
// for its key is in flight. It composes its companions (icon, count-up, target registration,
// preview click, reward entries) on its object, adding the missing ones.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Reactive/EventStream.h"
#include "platform/Reactive/Subscription.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceAddButtonVisibility.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Platform::DI {
class ServiceResolver;
}
namespace Platform::UI {
class Button;
class Image;
} // namespace Platform::UI
namespace Marrowfen::Vantelle::Core {
class IUIRoot;
}
namespace Marrowfen::Vantelle::Integration {
class IViewPrefabRegistry;
}
namespace Marrowfen::Vantelle::Localization {
class IVantelleLocalizationService;
}
namespace Marrowfen::Vantelle::Config {
class ResourceViewConfig;
}
namespace Marrowfen::Vantelle::Rewards {
class IRewardTargetRegistry;
class IRewardDeliveryDeferral;
} // namespace Marrowfen::Vantelle::Rewards

namespace Marrowfen::Vantelle::ResourceView {

class ResourceIconPresenter;
class ResourceValueDeltaAnimator;
class RewardTargetRegistration;
class RewardPreviewClickHandler;
class RewardEntriesState;
class RewardEntriesBinder;

class AnimatedResourceView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    // Designer fields.
    Platform::Engine::Ref<Platform::Engine::Transform> root; // none: the own transform
    // Given to the preview click handler, unlike addButton, whose clicks the widget listens to
    // itself.
    Platform::Engine::Ref<Platform::UI::Button> button;
    // When set, this object is shown and hidden in place of the add button's own.
    Platform::Engine::Ref<Platform::Engine::SceneObject> addButtonRoot;
    Platform::Engine::Ref<Platform::UI::Button> addButton;
    ResourceAddButtonVisibility addButtonVisibility = ResourceAddButtonVisibility::Never;
    float shakeYOffset = 10;
    // The step, shake and pulse settings reach the animator through EnsureComposition, which
    // SetValue runs before it hands over a target.
    double applyIntervalStep1 = 0.05;
    double applyIntervalOther = 0.02;
    int applyStepUnits = 50;
    float maxDeltaApplyDurationSeconds = 2;
    Platform::Engine::Color pulseColor{0.607f, 0.604f, 0.796f, 1};
    Platform::Engine::Ref<Platform::Engine::Transform> feedbackRoot; // none: root
    Platform::Engine::Ref<Platform::UI::Image> feedbackImage;        // none: the icon's image
    bool registerAsProjectileTarget = false;
    // Assign through SetProjectileTargetTransform after setup, so that the registration is
    // refreshed too.
    Platform::Engine::Ref<Platform::Engine::Transform> projectileTargetTransform;
    // Serves as icon key, target key and deferral key. Writing it directly skips the icon and
    // registration refresh that SetResourceName performs.
    std::string resourceName;
    // Takes effect only with at least one reward entry; several entries use the container icon
    // anyway.
    bool forceContainerPresentation = false;
    // When empty, the config's chest key is used, or the presenter's default without a config.
    std::string containerIconKey;

    AnimatedResourceView();
    ~AnimatedResourceView() override;

    // Older stored data carried a boolean instead of the visibility.
    static ResourceAddButtonVisibility AddButtonVisibilityFromLegacy(bool showAddButton) {
        return showAddButton ? ResourceAddButtonVisibility::Always : ResourceAddButtonVisibility::Never;
    }
    // Corrects designer values the editor would refuse.
    void OnValidate();

    void Awake() override;
    // May run before or after Construct; each subscribes to the deferral service if the other
    // could not.
    void OnEnable() override;
    // Does nothing if a reward call has already completed setup, or if no registry has been
    // injected.
    void Start() override;
    void OnDisable() override;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    // The registry is required; the other services are optional and try-resolved.
    void Construct(std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                   std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry);

    const std::string& ResourceName() const { return resourceName; }
    // Does not touch the current or parked value; a parked value is from then on checked against
    // the new key.
    void SetResourceName(std::string key);

    // An animated value waits while the key's delivery is deferred; an immediate one never does.
    void SetValue(int newValue, bool animate);

    // The three reward calls pass their input to the entries binder and, once a registry is
    // present, complete setup without waiting for Start.
    void SetRewards(const std::vector<Rewards::RewardEntry>& rewards);
    void Bind(const std::optional<Rewards::RewardEntry>& entry);
    void AddRewardEntry(const std::optional<Rewards::RewardEntry>& entry);

    void SetValueTextOverride(const std::string& text);
    void ClearValueTextOverride();
    void SetDurationText(const std::string& text);
    void ClearDurationText();
    // Passing false removes the infinity text on displays that only support a text override,
    // together with any other override set there.
    void SetUnlimitedPresentation(bool isUnlimited);

    // Follows the count-up only; a value parked by a deferral has not reached the animator and is
    // not waited for.
    Platform::Async::FrameTask<> WaitUntilSettledAsync(Platform::Async::StopToken token = {});

    ResourceAddButtonVisibility AddButtonVisibility() const { return addButtonVisibility; }
    void SetAddButtonVisibility(ResourceAddButtonVisibility visibility);
    // Shorthand that overwrites the visibility mode, so false also ends a WhenValueIsZero rule.
    void SetAddButtonVisible(bool visible);
    // The computed state, kept up to date even when neither a button nor a root is assigned.
    bool IsAddButtonVisible() const { return isAddButtonVisible_; }
    // Raised only while the widget is enabled, because the button listener is removed in
    // OnDisable.
    const Platform::Reactive::IObservable<void>& AddButtonClicked() const { return addButtonClicked_; }

    void SetContainerPresentation(bool forceContainer, std::string iconKey);
    bool ForceContainerPresentation() const { return forceContainerPresentation; }
    const std::string& ContainerIconKey() const { return containerIconKey; }

    void SetProjectileTargetAvailable(bool available);
    void SetProjectileTargetTransform(Platform::Engine::Ref<Platform::Engine::Transform> target);
    void SetFeedbackTarget(Platform::Engine::Ref<Platform::Engine::Transform> feedbackRootTransform,
                           Platform::Engine::Ref<Platform::UI::Image> image);

    // The display driven, or missing.
    Platform::Engine::Ref<IResourceView> Display() const { return resourceView_; }

private:
    // Defined in the source file, which is enough because only this class's own members can call
    // it.
    template <class T> std::shared_ptr<T> TryResolve() const;
    // Must run before a companion is used; it also passes changed fields on to companions that
    // already exist.
    void EnsureComposition();
    void RefreshVisuals();
    void RefreshTargetRegistration();
    void SetupOnce();
    void TryApplyDeferredValue();
    void ApplyAddButtonVisibility();
    void AttachAddButtonListener();
    void DetachAddButtonListener();
    void SubscribeToRewardEntries();
    void SubscribeToDeliveryDeferral();
    void OnDeliveryReleased(const std::string& key);

    // Found on the widget's own object and may be missing until then; only Construct treats its
    // absence as an error.
    Platform::Engine::Ref<IResourceView> resourceView_;
    std::shared_ptr<Platform::DI::ServiceResolver> resolver_;
    std::shared_ptr<Core::IUIRoot> uiRoot_;
    std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry_;
    // This and the services below stay null when they cannot be resolved, so each use has to allow
    // for that.
    std::shared_ptr<Rewards::IRewardTargetRegistry> targetRegistry_;
    std::shared_ptr<Rewards::IRewardDeliveryDeferral> deliveryDeferral_;
    std::shared_ptr<Localization::IVantelleLocalizationService> localizationService_;
    std::shared_ptr<Config::ResourceViewConfig> config_;

    Platform::Engine::Ref<ResourceIconPresenter> iconPresenter_;
    Platform::Engine::Ref<ResourceValueDeltaAnimator> deltaAnimator_;
    Platform::Engine::Ref<RewardTargetRegistration> targetRegistration_;
    Platform::Engine::Ref<RewardPreviewClickHandler> previewClickHandler_;
    // Holds the entries that the binder, the click handler and RefreshVisuals share; its change
    // event triggers a redraw after setup.
    Platform::Engine::Ref<RewardEntriesState> entriesState_;
    Platform::Engine::Ref<RewardEntriesBinder> entriesBinder_;

    // Active between OnEnable and OnDisable; their callbacks capture this widget by raw pointer.
    Platform::Reactive::Subscription rewardEntriesSubscription_;
    Platform::Reactive::Subscription deliveryDeferralSubscription_;
    // Zero means no listener is attached.
    std::uint64_t addButtonListener_ = 0;
    // The button that actually holds the listener, which can differ from addButton after a
    // reassignment.
    Platform::Engine::Ref<Platform::UI::Button> listenedAddButton_;
    Platform::Reactive::EventStream<void> addButtonClicked_;

    bool isSetupDone_ = false;
    // Tells a real value of 0 from the initial 0 of currentValue_.
    bool hasCurrentValue_ = false;
    bool hasDeferredValue_ = false;
    bool deferredValueShouldAnimate_ = false;
    bool isAddButtonVisible_ = false;
    int currentValue_ = 0;
    // Meaningful only while hasDeferredValue_ is set.
    int deferredValue_ = 0;
};

} // namespace Marrowfen::Vantelle::ResourceView
