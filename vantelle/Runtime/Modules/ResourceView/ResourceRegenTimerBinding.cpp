/*
 * Keeps a countdown text in step with a timer. Awake fills in missing references, Start resolves
 * the optional services, subscribes to change events and launches a loop with a one-second delay;
 * events and loop both end in RefreshTimer, which decides from current model data whether to
 * write, hide or leave the text. Inject or Construct has to run before Start, because the
 * subscriptions are made there from the models held at that time.
 */
#include "vantelle/Runtime/Modules/ResourceView/ResourceRegenTimerBinding.h"

#include "platform/Async/Awaiters.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/SceneObject.h"
#include "platform/UI/Text.h"
#include "vantelle/Runtime/Integration/IResourceEntitlementsReadModel.h"
#include "vantelle/Runtime/Integration/IResourceReadModel.h"
#include "vantelle/Runtime/Integration/ITimerReadModel.h"
#include "vantelle/Runtime/Localization/IVantelleLocalizationService.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceTimeFormatter.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewBinding.h"
#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::ResourceView {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Rewards::IsBlankKey;

ResourceRegenTimerBinding::~ResourceRegenTimerBinding() = default;

void ResourceRegenTimerBinding::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<Integration::IResourceReadModel>(),
              resolver.Resolve<Integration::ITimerReadModel>(), resolver.shared_from_this());
}

// The resolver is kept because the optional services are looked up later, in Start.
void ResourceRegenTimerBinding::Construct(std::shared_ptr<Integration::IResourceReadModel> resourceReadModel,
                                          std::shared_ptr<Integration::ITimerReadModel> timerReadModel,
                                          std::shared_ptr<Platform::DI::ServiceResolver> resolver) {
    resourceReadModel_ = std::move(resourceReadModel);
    timerReadModel_ = std::move(timerReadModel);
    resolver_ = std::move(resolver);
}

void ResourceRegenTimerBinding::Awake() {
    if (!regenTimerText)
        regenTimerText = GetComponentInChildren<Platform::UI::Text>(true);
    // Has to happen before Start, which skips the resource subscriptions when the key is blank.
    if (IsBlankKey(resourceKey))
        if (auto* binding = GetComponent<ResourceViewBinding>())
            resourceKey = binding->ResourceKey();
}

void ResourceRegenTimerBinding::Start() {
    // Without a text or a timer key there is nothing to count, so neither the subscriptions nor
    // the loop are set up.
    if (!regenTimerText || IsBlankKey(timerKey)) {
        HideTimer();
        return;
    }
    // Both lookups may yield null: without entitlements the resource is treated as limited,
    // without localization the unit letters are English.
    if (resolver_ && !resolver_->IsDisposed()) {
        entitlementsReadModel_ = resolver_->TryResolve<Integration::IResourceEntitlementsReadModel>();
        localizationService_ = resolver_->TryResolve<Localization::IVantelleLocalizationService>();
    }
    // The handlers capture a raw this, so AddTo ties the subscriptions to the component's
    // lifetime.
    if (resourceReadModel_ && !IsBlankKey(resourceKey))
        resourceReadModel_->Changed()
            .Subscribe([this](const Integration::ResourceChanged& change) {
                if (change.Key == resourceKey)
                    RefreshTimer();
            })
            .AddTo(*this);
    if (timerReadModel_)
        timerReadModel_->Changed()
            .Subscribe([this](const Integration::TimerChanged& change) {
                if (change.Key == timerKey)
                    RefreshTimer();
            })
            .AddTo(*this);
    if (entitlementsReadModel_ && !IsBlankKey(resourceKey))
        entitlementsReadModel_->Changed()
            .Subscribe([this](const Integration::ResourceEntitlementChanged& change) {
                if (change.ResourceKey == resourceKey)
                    RefreshTimer();
            })
            .AddTo(*this);
    // Linked to the destroy token, so the loop stops on destruction or when this source is
    // cancelled.
    refreshLoopCts_ = std::make_unique<Platform::Async::StopSource>(
        Platform::Async::StopSource::CreateLinked({DestroyToken()}));
    Platform::Async::Forget(RefreshLoopAsync(Ref<ResourceRegenTimerBinding>(this), refreshLoopCts_->Token()));
}

void ResourceRegenTimerBinding::OnDisable() {
    HideTimer();
}

void ResourceRegenTimerBinding::OnDestroy() {
    if (!refreshLoopCts_)
        return;
    refreshLoopCts_->Cancel();
    refreshLoopCts_->Dispose();
}

FrameTask<> ResourceRegenTimerBinding::RefreshLoopAsync(Ref<ResourceRegenTimerBinding> self,
                                                        StopToken token) {
    // Cancelling during the delay throws; catching it lets the task finish normally.
    try {
        // The loop holds a Ref instead of this and tests it again after the delay, because the
        // component may be gone by then.
        while (!token.IsCancellationRequested() && self) {
            self->RefreshTimer();
            co_await Platform::Async::Delay(1, Platform::Async::DelayTime::Scaled, token);
        }
    } catch (const Platform::Async::OperationCancelledError&) {
    }
}

void ResourceRegenTimerBinding::RefreshTimer() {
    if (!regenTimerText || !resourceReadModel_ || !timerReadModel_ || IsBlankKey(resourceKey) ||
        IsBlankKey(timerKey)) {
        HideTimer();
        return;
    }
    const int value = resourceReadModel_->Get(resourceKey);
    if (entitlementsReadModel_ && entitlementsReadModel_->HasActive(
                                      resourceKey, Integration::ResourceEntitlementEffectTypes::Unlimited))
        return;
    // With the limit at 5, a value of 4 shows the countdown and 5 hides it; with hideWhenFull off
    // the value has no say and a remaining time is enough.
    if (!hideWhenFull || value < maxResourceValue) {
        if (auto remaining = timerReadModel_->GetRemaining(timerKey)) {
            regenTimerText->Object().SetActive(true);
            regenTimerText->SetText(
                ResourceTimeFormatter::FormatRemaining(*remaining, localizationService_.get()));
            return;
        }
    }
    HideTimer();
}

void ResourceRegenTimerBinding::HideTimer() {
    if (regenTimerText)
        regenTimerText->Object().SetActive(false);
}

} // namespace Marrowfen::Vantelle::ResourceView
