/*
 * Routes a new amount to the count-up animator on the widget's object, or parks it while the
 * delivery service reports the key as deferred. Injection supplies the services, EnsureComposition
 * creates the companions and passes them those services and the designer fields, and SetupOnce
 * draws the icon and registers the target once a prefab registry exists. Most setters run
 * EnsureComposition first, so they may arrive before Start. Events are listened to only while the
 * component is enabled; OnEnable therefore catches up on a delivery released in the meantime.
 */
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"

#include "platform/Core/Errors.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "vantelle/Runtime/Config/ResourceViewConfig.h"
#include "vantelle/Runtime/Core/IUIRoot.h"
#include "vantelle/Runtime/Integration/IViewPrefabRegistry.h"
#include "vantelle/Runtime/Localization/IVantelleLocalizationService.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceDurationPresentation.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceUnlimitedPresentation.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceValueTextOverride.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceIconPresenter.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceValueDeltaAnimator.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardEntriesBinder.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardEntriesState.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardPreviewClickHandler.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardTargetRegistration.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardDeliveryDeferral.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardTargetRegistry.h"

namespace Marrowfen::Vantelle::ResourceView {

using Platform::Engine::Ref;

namespace {
// The infinity sign, written as the value text when the display has no unlimited presentation of
// its own.
constexpr const char* UnlimitedText = "\u221E";

// An existing component wins over a new one, so a companion placed on the object beforehand keeps
// its own settings and is not duplicated.
template <class T> Ref<T> FindOrAdd(Platform::Engine::SceneObject& object) {
    if (auto* existing = object.GetComponent<T>())
        return Ref<T>(existing);
    return Ref<T>(object.AddComponent<T>());
}
} // namespace

// Constructor and destructor are defaulted here because the header only forward-declares the
// companion and service types, which are complete in this file.
AnimatedResourceView::AnimatedResourceView() = default;
AnimatedResourceView::~AnimatedResourceView() = default;

// Zero or negative input is replaced: a step of 0 becomes 1, not the field's default of 50, and a
// duration of -1 becomes 2 seconds.
void AnimatedResourceView::OnValidate() {
    if (applyStepUnits <= 0)
        applyStepUnits = 1;
    if (maxDeltaApplyDurationSeconds <= 0)
        maxDeltaApplyDurationSeconds = 2;
}

// Yields null without a usable resolver, so callers treat a missing service and a missing or
// disposed resolver alike.
template <class T> std::shared_ptr<T> AnimatedResourceView::TryResolve() const {
    if (!resolver_ || resolver_->IsDisposed())
        return nullptr;
    return resolver_->TryResolve<T>();
}

void AnimatedResourceView::Awake() {
    if (!root)
        root = GetTransform();
    if (!resourceView_)
        resourceView_ = GetComponent<IResourceView>();
    // With WhenValueIsZero the button starts hidden, because no value has been set yet.
    ApplyAddButtonVisibility();
}

// Resolves the registry with Resolve and leaves the optional services to Construct. The resolver
// must be owned by a shared_ptr, or shared_from_this fails.
void AnimatedResourceView::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.shared_from_this(), resolver.Resolve<Integration::IViewPrefabRegistry>());
}

void AnimatedResourceView::Construct(std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                                     std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry) {
    // Checked before any member is assigned, so a null registry leaves the widget as it was.
    if (!prefabRegistry)
        throw Platform::ArgumentNullError("prefabRegistry");
    // Must be stored before the lookups below, since TryResolve reads resolver_.
    resolver_ = std::move(resolver);
    prefabRegistry_ = std::move(prefabRegistry);
    uiRoot_ = TryResolve<Core::IUIRoot>();
    targetRegistry_ = TryResolve<Rewards::IRewardTargetRegistry>();
    deliveryDeferral_ = TryResolve<Rewards::IRewardDeliveryDeferral>();
    localizationService_ = TryResolve<Localization::IVantelleLocalizationService>();
    config_ = TryResolve<Config::ResourceViewConfig>();
    if (!resourceView_)
        resourceView_ = GetComponent<IResourceView>();
    if (!resourceView_)
        throw Platform::InvalidOperationError("No IResourceView component was found on '" + Object().Name() + "'.");
    // Companions may already have been configured without services by an earlier call; this pass
    // hands them the resolved ones.
    EnsureComposition();
    // OnEnable may have run before injection, when there was no deferral service to subscribe to.
    // If the widget is not enabled yet, OnEnable subscribes later.
    if (IsActiveAndEnabled())
        SubscribeToDeliveryDeferral();
}

void AnimatedResourceView::SetResourceName(std::string key) {
    resourceName = std::move(key);
    // Before setup the key is only stored; SetupOnce then draws and registers with the latest one.
    if (isSetupDone_) {
        RefreshVisuals();
        RefreshTargetRegistration();
    }
}

void AnimatedResourceView::SetValue(int newValue, bool animate) {
    // Only the latest parked value survives. With 100 shown, animated calls for 150 and then 170
    // during a deferral leave 100 on display, and the release counts straight to 170.
    if (animate && deliveryDeferral_ && deliveryDeferral_->IsDeferred(resourceName)) {
        deferredValue_ = newValue;
        hasDeferredValue_ = true;
        deferredValueShouldAnimate_ = true;
        return;
    }
    currentValue_ = newValue;
    hasCurrentValue_ = true;
    // An accepted value discards any parked one; otherwise an older amount would overwrite this
    // newer one at the next release.
    hasDeferredValue_ = false;
    deferredValueShouldAnimate_ = false;
    // Runs before the display check, so a button tied to zero follows the value even when there is
    // no display.
    ApplyAddButtonVisibility();
    if (!resourceView_)
        return;
    EnsureComposition();
    if (!deltaAnimator_)
        return;
    if (animate)
        deltaAnimator_->SetTarget(newValue);
    else
        deltaAnimator_->SetImmediate(newValue);
}

void AnimatedResourceView::TryApplyDeferredValue() {
    if (!hasDeferredValue_)
        return;
    if (deliveryDeferral_ && deliveryDeferral_->IsDeferred(resourceName))
        return;
    // Copied and cleared before the call, because SetValue rewrites these same fields and may park
    // the value again.
    const int value = deferredValue_;
    const bool animate = deferredValueShouldAnimate_;
    hasDeferredValue_ = false;
    deferredValueShouldAnimate_ = false;
    SetValue(value, animate);
}

// The event reports every released key, so others are filtered out. If the service still reports
// this key as deferred, the value stays parked until a later release or the next OnEnable.
void AnimatedResourceView::OnDeliveryReleased(const std::string& key) {
    if (key != resourceName)
        return;
    if (deliveryDeferral_ && deliveryDeferral_->IsDeferred(key))
        return;
    TryApplyDeferredValue();
}

void AnimatedResourceView::SetRewards(const std::vector<Rewards::RewardEntry>& rewards) {
    EnsureComposition();
    entriesBinder_->SetRewards(rewards);
    // Rewards can arrive before Start; with a registry present, setup happens now instead of
    // waiting for it.
    if (prefabRegistry_)
        SetupOnce();
}

void AnimatedResourceView::Bind(const std::optional<Rewards::RewardEntry>& entry) {
    EnsureComposition();
    entriesBinder_->Bind(entry);
    if (prefabRegistry_)
        SetupOnce();
}

void AnimatedResourceView::AddRewardEntry(const std::optional<Rewards::RewardEntry>& entry) {
    EnsureComposition();
    entriesBinder_->AddRewardEntry(entry);
    if (prefabRegistry_)
        SetupOnce();
}

void AnimatedResourceView::SetValueTextOverride(const std::string& text) {
    if (auto display = resourceView_.As<IResourceValueTextOverride>())
        display->SetValueTextOverride(text);
}

void AnimatedResourceView::ClearValueTextOverride() {
    if (auto display = resourceView_.As<IResourceValueTextOverride>())
        display->ClearValueTextOverride();
}

// A display without duration support shows the duration through the value text override. Both then
// share one slot, so the later call wins and clearing either one clears the text.
void AnimatedResourceView::SetDurationText(const std::string& text) {
    if (auto display = resourceView_.As<IResourceDurationPresentation>())
        display->SetDurationText(text);
    else
        SetValueTextOverride(text);
}

void AnimatedResourceView::ClearDurationText() {
    if (auto display = resourceView_.As<IResourceDurationPresentation>())
        display->ClearDurationText();
    else
        ClearValueTextOverride();
}

// Prefers the display's own unlimited mode, then the text override; a display with neither is left
// unchanged.
void AnimatedResourceView::SetUnlimitedPresentation(bool isUnlimited) {
    if (auto display = resourceView_.As<IResourceUnlimitedPresentation>()) {
        display->SetUnlimitedPresentation(isUnlimited);
    } else if (auto text = resourceView_.As<IResourceValueTextOverride>()) {
        if (isUnlimited)
            text->SetValueTextOverride(UnlimitedText);
        else
            text->ClearValueTextOverride();
    }
}

Platform::Async::FrameTask<> AnimatedResourceView::WaitUntilSettledAsync(Platform::Async::StopToken token) {
    // Without an animator nothing can be counting, so waiters finish at once.
    if (!deltaAnimator_)
        return Platform::Async::FrameTask<>::CompletedTask();
    return deltaAnimator_->WaitUntilSettledAsync(std::move(token));
}

void AnimatedResourceView::SetAddButtonVisibility(ResourceAddButtonVisibility visibility) {
    addButtonVisibility = visibility;
    ApplyAddButtonVisibility();
}

void AnimatedResourceView::SetAddButtonVisible(bool visible) {
    SetAddButtonVisibility(visible ? ResourceAddButtonVisibility::Always : ResourceAddButtonVisibility::Never);
}

void AnimatedResourceView::ApplyAddButtonVisibility() {
    switch (addButtonVisibility) {
    case ResourceAddButtonVisibility::Always:
        isAddButtonVisible_ = true;
        break;
    case ResourceAddButtonVisibility::WhenValueIsZero:
        // The flag separates "no value yet" from a real 0: the button is hidden before the first
        // SetValue, shown at 0 and hidden again at 5.
        isAddButtonVisible_ = hasCurrentValue_ && currentValue_ == 0;
        break;
    default:
        isAddButtonVisible_ = false;
        break;
    }
    // An assigned root is toggled instead of the button's own object, so decorations around the
    // button disappear with it.
    if (addButtonRoot)
        addButtonRoot->SetActive(isAddButtonVisible_);
    else if (addButton)
        addButton->Object().SetActive(isAddButtonVisible_);
}

void AnimatedResourceView::SetContainerPresentation(bool forceContainer, std::string iconKey) {
    forceContainerPresentation = forceContainer;
    containerIconKey = std::move(iconKey);
    // Passes the force flag to the preview click handler even before setup, when no icon is drawn
    // yet.
    EnsureComposition();
    if (isSetupDone_)
        RefreshVisuals();
}

void AnimatedResourceView::SetProjectileTargetAvailable(bool available) {
    EnsureComposition();
    targetRegistration_->SetAvailable(available);
}

void AnimatedResourceView::SetProjectileTargetTransform(Ref<Platform::Engine::Transform> target) {
    projectileTargetTransform = std::move(target);
    if (isSetupDone_) {
        // Hands the new transform to the registration before it refreshes; in the reverse order it
        // would refresh with the old one.
        EnsureComposition();
        RefreshTargetRegistration();
    }
}

void AnimatedResourceView::SetFeedbackTarget(Ref<Platform::Engine::Transform> feedbackRootTransform,
                                             Ref<Platform::UI::Image> image) {
    feedbackRoot = std::move(feedbackRootTransform);
    feedbackImage = std::move(image);
    EnsureComposition();
}

// Safe to repeat: held companions are kept, missing ones are found or added, and all but the
// entries state are configured again with the current fields. A destroyed widget returns early, so
// nothing is added to its object.
void AnimatedResourceView::EnsureComposition() {
    if (IsDestroyed())
        return;
    if (!root)
        root = GetTransform();
    if (!resourceView_)
        resourceView_ = GetComponent<IResourceView>();
    auto& object = Object();
    iconPresenter_ = iconPresenter_ ? iconPresenter_ : FindOrAdd<ResourceIconPresenter>(object);
    deltaAnimator_ = deltaAnimator_ ? deltaAnimator_ : FindOrAdd<ResourceValueDeltaAnimator>(object);
    targetRegistration_ = targetRegistration_ ? targetRegistration_ : FindOrAdd<RewardTargetRegistration>(object);
    previewClickHandler_ = previewClickHandler_ ? previewClickHandler_ : FindOrAdd<RewardPreviewClickHandler>(object);
    entriesState_ = entriesState_ ? entriesState_ : FindOrAdd<RewardEntriesState>(object);
    entriesBinder_ = entriesBinder_ ? entriesBinder_ : FindOrAdd<RewardEntriesBinder>(object);

    iconPresenter_->Configure(prefabRegistry_, resourceView_, root);
    // Read after the icon presenter is configured, since its image is the fallback when no
    // feedback image is assigned.
    Ref<Platform::UI::Image> image = feedbackImage ? feedbackImage : iconPresenter_->IconImage();
    deltaAnimator_->Configure(resourceView_, feedbackRoot ? feedbackRoot : root, image, applyIntervalStep1,
                              applyIntervalOther, applyStepUnits, shakeYOffset, pulseColor,
                              maxDeltaApplyDurationSeconds);
    targetRegistration_->Configure(targetRegistry_, registerAsProjectileTarget, projectileTargetTransform);
    previewClickHandler_->Configure(button, resolver_, uiRoot_, config_, entriesState_, forceContainerPresentation);
    entriesBinder_->Configure(Ref<AnimatedResourceView>(this), entriesState_, localizationService_);
}

void AnimatedResourceView::RefreshVisuals() {
    if (!prefabRegistry_ || !resourceView_)
        return;
    EnsureComposition();
    const auto count = entriesState_->Rewards().size();
    // Two entries always use the container icon. One entry does so only when forced, and zero
    // entries never do, even when forced.
    const bool container = count > 1 || (forceContainerPresentation && count >= 1);
    // Key order: the widget's own key, then the config's chest key, then the presenter's default
    // when there is no config.
    std::string containerKey = containerIconKey;
    if (containerKey.empty())
        containerKey = config_ ? config_->ChestIconKey() : std::string(ResourceIconPresenter::DefaultContainerKey);
    iconPresenter_->Refresh(resourceName, container, containerKey);
    // The new icon may carry another image to pulse.
    EnsureComposition();
}

void AnimatedResourceView::RefreshTargetRegistration() {
    if (targetRegistration_)
        targetRegistration_->Refresh(resourceName);
}

void AnimatedResourceView::SetupOnce() {
    if (isSetupDone_ || !prefabRegistry_)
        return;
    // Set even when the resource name is empty; a later SetResourceName sees the flag and does the
    // first drawing itself.
    isSetupDone_ = true;
    EnsureComposition();
    if (!resourceName.empty()) {
        RefreshVisuals();
        RefreshTargetRegistration();
    }
}

void AnimatedResourceView::OnEnable() {
    AttachAddButtonListener();
    ApplyAddButtonVisibility();
    EnsureComposition();
    // Needs the entries state that EnsureComposition has just provided; without it the
    // subscription would be skipped.
    SubscribeToRewardEntries();
    SubscribeToDeliveryDeferral();
    RefreshTargetRegistration();
    // Releases are not heard while disabled, so a parked value whose deferral has ended is applied
    // here.
    TryApplyDeferredValue();
}

void AnimatedResourceView::Start() {
    SetupOnce();
}

// Drops the listeners but keeps a parked value for the next OnEnable.
void AnimatedResourceView::OnDisable() {
    DetachAddButtonListener();
    rewardEntriesSubscription_.Dispose();
    deliveryDeferralSubscription_.Dispose();
}

void AnimatedResourceView::AttachAddButtonListener() {
    // Removes an earlier listener first, so a repeated attach cannot raise two clicks for one
    // press.
    DetachAddButtonListener();
    if (!addButton)
        return;
    listenedAddButton_ = addButton;
    addButtonListener_ = addButton->onClick.Subscribe([this] { addButtonClicked_.Raise(); });
}

void AnimatedResourceView::DetachAddButtonListener() {
    // Uses the remembered button rather than addButton, which may have been reassigned since the
    // listener was attached.
    if (listenedAddButton_ && addButtonListener_ != 0)
        listenedAddButton_->onClick.Unsubscribe(addButtonListener_);
    listenedAddButton_.Reset();
    addButtonListener_ = 0;
}

void AnimatedResourceView::SubscribeToRewardEntries() {
    if (rewardEntriesSubscription_.Active() || !entriesState_)
        return;
    rewardEntriesSubscription_ = entriesState_->Changed().Subscribe([this] {
        // Entry changes before setup need no drawing, because SetupOnce reads the current entries.
        if (isSetupDone_)
            RefreshVisuals();
    });
}

void AnimatedResourceView::SubscribeToDeliveryDeferral() {
    // Both Construct and OnEnable call this, in either order; the Active check keeps it to one
    // subscription.
    if (deliveryDeferralSubscription_.Active() || !deliveryDeferral_)
        return;
    deliveryDeferralSubscription_ =
        deliveryDeferral_->Released().Subscribe([this](const std::string& key) { OnDeliveryReleased(key); });
}

} // namespace Marrowfen::Vantelle::ResourceView
