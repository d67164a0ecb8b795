/*
 * Connects one resource in the read models to an AnimatedResourceView and an optional status text.
 * Start fixes the key, resolves optional services, draws once and subscribes; resource and
 * entitlement events then go through RefreshValue, which updates number, unlimited look and
 * status, while timer events go through RefreshStatusOnly, which touches just the text. A loop
 * with a one-second delay covers changes that come with time alone. Injection and Configure belong
 * before Start, because the key and the set of subscriptions are settled there.
 */
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewBinding.h"

#include "platform/Async/Awaiters.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/SceneObject.h"
#include "platform/UI/Text.h"
#include "vantelle/Runtime/Integration/IResourceCapacityReadModel.h"
#include "vantelle/Runtime/Integration/IResourceEntitlementsReadModel.h"
#include "vantelle/Runtime/Integration/IResourceReadModel.h"
#include "vantelle/Runtime/Integration/ITimerReadModel.h"
#include "vantelle/Runtime/Localization/IVantelleLocalizationService.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceTimeFormatter.h"
#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::ResourceView {

using Integration::ResourceEntitlementEffectTypes;
using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Ref;

ResourceViewBinding::~ResourceViewBinding() = default;

void ResourceViewBinding::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<Integration::IResourceReadModel>(), resolver.shared_from_this());
}

void ResourceViewBinding::Construct(std::shared_ptr<Integration::IResourceReadModel> readModel,
                                    std::shared_ptr<Platform::DI::ServiceResolver> resolver) {
    readModel_ = std::move(readModel);
    resolver_ = std::move(resolver);
}

// Yields null once the resolver is disposed, so callers treat that like an absent service.
template <class T> std::shared_ptr<T> ResourceViewBinding::TryResolve() const {
    if (!resolver_ || resolver_->IsDisposed())
        return nullptr;
    return resolver_->TryResolve<T>();
}

// An explicit key wins over the view's own name; the result may be empty.
std::string ResourceViewBinding::ResourceKey() const {
    if (!resourceKey.empty())
        return resourceKey;
    if (view)
        return view->ResourceName();
    return {};
}

// Start copies the key, so a later call does not rebind the component, whereas animateChanges is
// read at the time of a change.
void ResourceViewBinding::Configure(std::string key, bool animate) {
    resourceKey = std::move(key);
    animateChanges = animate;
}

void ResourceViewBinding::Configure(std::string key, std::string timerKey, bool animate) {
    Configure(std::move(key), animate);
    recoveryTimerKey = std::move(timerKey);
}

void ResourceViewBinding::Awake() {
    if (!view)
        view = GetComponent<AnimatedResourceView>();
}

void ResourceViewBinding::Start() {
    if (!view || !readModel_)
        return;
    const std::string key = ResourceKey();
    if (key.empty())
        return;
    boundKey_ = key;
    entitlementsReadModel_ = TryResolve<Integration::IResourceEntitlementsReadModel>();
    capacityReadModel_ = TryResolve<Integration::IResourceCapacityReadModel>();
    timerReadModel_ = TryResolve<Integration::ITimerReadModel>();
    localizationService_ = TryResolve<Localization::IVantelleLocalizationService>();

    view->SetResourceName(boundKey_);
    // The first draw is not animated and comes before the subscriptions, so a change event finds
    // the view already filled.
    RefreshValue(false);

    readModel_->Changed()
        .Subscribe([this](const Integration::ResourceChanged& change) {
            if (change.Key == boundKey_)
                RefreshValue(animateChanges);
        })
        .AddTo(*this);
    if (entitlementsReadModel_)
        entitlementsReadModel_->Changed()
            .Subscribe([this](const Integration::ResourceEntitlementChanged& change) {
                if (change.ResourceKey == boundKey_)
                    RefreshValue(animateChanges);
            })
            .AddTo(*this);
    const bool hasRecoveryTimer = timerReadModel_ && !Rewards::IsBlankKey(recoveryTimerKey);
    if (hasRecoveryTimer)
        timerReadModel_->Changed()
            .Subscribe([this](const Integration::TimerChanged& change) {
                if (change.Key == recoveryTimerKey)
                    RefreshStatusOnly();
            })
            .AddTo(*this);

    // Polling needs a text to write to and a source whose status can change as time passes.
    if (unlimitedTimerText && (entitlementsReadModel_ || hasRecoveryTimer)) {
        statusRefreshCts_ = std::make_unique<Platform::Async::StopSource>(
            Platform::Async::StopSource::CreateLinked({DestroyToken()}));
        Platform::Async::Forget(StatusLoopAsync(Ref<ResourceViewBinding>(this), statusRefreshCts_->Token()));
    }
}

void ResourceViewBinding::OnDestroy() {
    // Null when Start did not launch the loop.
    if (!statusRefreshCts_)
        return;
    statusRefreshCts_->Cancel();
    statusRefreshCts_->Dispose();
}

FrameTask<> ResourceViewBinding::StatusLoopAsync(Ref<ResourceViewBinding> self, StopToken token) {
    try {
        // The Ref is tested again after the delay, since the component may be destroyed in
        // between.
        while (!token.IsCancellationRequested() && self) {
            // RefreshValue clears wasUnlimited_ once the period is over, so the first tick after
            // it redraws fully and later ticks update just the text, leaving an animated value
            // alone.
            double remaining = 0;
            // Ending an unlimited period restores the plain value and status within a second.
            if (self->TryGetUnlimitedRemaining(remaining) || self->wasUnlimited_)
                self->RefreshValue(false);
            else
                self->RefreshStatusOnly();
            co_await Platform::Async::Delay(1, Platform::Async::DelayTime::Scaled, token);
        }
    } catch (const Platform::Async::OperationCancelledError&) {
    }
}

// On false the caller's seconds is left unchanged.
bool ResourceViewBinding::TryGetUnlimitedRemaining(double& seconds) const {
    if (!entitlementsReadModel_ || Rewards::IsBlankKey(boundKey_))
        return false;
    Integration::TimeSpan remaining{};
    if (!entitlementsReadModel_->TryGetRemaining(boundKey_, ResourceEntitlementEffectTypes::Unlimited,
                                                 remaining))
        return false;
    seconds = remaining.count();
    return true;
}

void ResourceViewBinding::RefreshValue(bool animate) {
    if (!view || !readModel_ || boundKey_.empty()) {
        HideStatus();
        return;
    }
    const int value = readModel_->Get(boundKey_);
    double remaining = 0;
    if (TryGetUnlimitedRemaining(remaining)) {
        wasUnlimited_ = true;
        // Disabled value updates hold back the number alone; the unlimited look and the status
        // still follow the model.
        if (valueUpdatesEnabled_)
            view->SetValue(value, false);
        view->SetUnlimitedPresentation(true);
        ShowStatus(ResourceTimeFormatter::FormatRemaining(Integration::TimeSpan(remaining),
                                                          localizationService_.get()));
        return;
    }
    wasUnlimited_ = false;
    view->SetUnlimitedPresentation(false);
    if (valueUpdatesEnabled_)
        view->SetValue(value, animate);
    ShowFiniteStatus(value);
}

// Does not need a view, because it writes the status text alone.
void ResourceViewBinding::RefreshStatusOnly() {
    if (!readModel_ || boundKey_.empty()) {
        HideStatus();
        return;
    }
    double remaining = 0;
    if (TryGetUnlimitedRemaining(remaining)) {
        ShowStatus(ResourceTimeFormatter::FormatRemaining(Integration::TimeSpan(remaining),
                                                          localizationService_.get()));
        return;
    }
    ShowFiniteStatus(readModel_->Get(boundKey_));
}

void ResourceViewBinding::ShowFiniteStatus(int value) {
    std::int32_t max = 0;
    // A full resource takes precedence over its timer, and a negative maximum counts as no limit.
    // With a maximum of 5, value 5 shows the full label; value 4 with 150 s left on the timer
    // shows "3m".
    if (capacityReadModel_ && capacityReadModel_->TryGetMaxValue(boundKey_, max) && max >= 0 &&
        value >= max) {
        // Being full without a label key hides the text, even if the timer still has time left.
        if (Rewards::IsBlankKey(fullLocalizationKey)) {
            HideStatus();
            return;
        }
        std::string label;
        // Without a usable translation the key itself is shown.
        if (!localizationService_ || !localizationService_->TryGetTranslation(fullLocalizationKey, label) ||
            Rewards::IsBlankKey(label))
            label = fullLocalizationKey;
        ShowStatus(label);
        return;
    }
    if (timerReadModel_ && !Rewards::IsBlankKey(recoveryTimerKey)) {
        if (auto remaining = timerReadModel_->GetRemaining(recoveryTimerKey)) {
            // A timer past its end reads "0s" instead of a negative time.
            const auto clamped = remaining->count() < 0 ? Integration::TimeSpan(0) : *remaining;
            ShowStatus(ResourceTimeFormatter::FormatRemaining(clamped, localizationService_.get()));
            return;
        }
    }
    HideStatus();
}

void ResourceViewBinding::ShowStatus(const std::string& text) {
    // The text is optional, so callers need not check for it.
    if (!unlimitedTimerText)
        return;
    unlimitedTimerText->Object().SetActive(true);
    unlimitedTimerText->SetText(text);
}

void ResourceViewBinding::HideStatus() {
    if (unlimitedTimerText)
        unlimitedTimerText->Object().SetActive(false);
}

} // namespace Marrowfen::Vantelle::ResourceView
