/*
 * Runs a window from activation to hiding. Awake caches the transition and wires the buttons; a
 * click goes through StartClose to CloseAsync, which asks the guard and then has the window
 * manager, or the window itself, do the hiding. ShowAsync starts a fresh lifetime source, which a
 * hide, the next show or OnDestroy cancels. Since the object can be destroyed while a coroutine
 * waits, the coroutines hold a Ref to the window and check it before touching members again.
 */
#include "vantelle/Runtime/Core/WindowBehaviour.h"

#include <algorithm>

#include "vantelle/Runtime/Utils/TextUtils.h"
#include <cctype>

#include "platform/Async/UnobservedFailures.h"
#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Vantelle::Core {

using Platform::Async::FrameTask;
using Platform::Async::StopSource;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Utils::IsBlank;

WindowBehaviour::~WindowBehaviour() = default;

std::string WindowBehaviour::Key() const {
    if (!IsBlank(key))
        return key;
    return Object().Name();
}

bool WindowBehaviour::IsShown() const {
    return !IsGone() && Object().ActiveSelf();
}

StopToken WindowBehaviour::LifetimeToken() const {
    // After a hide the source is kept, so this still returns its cancelled token; OnDestroy drops
    // the source, and then the none token comes back.
    return lifetimeCts_ ? lifetimeCts_->Token() : StopToken{};
}

void WindowBehaviour::ClearCloseGuard(const WindowCloseGuard& closeGuard) {
    if (closeGuard_ == closeGuard)
        closeGuard_ = nullptr;
}

void WindowBehaviour::Construct(std::shared_ptr<IWindowManager> windowManager) {
    windowManagerRef_ = Ref<IWindowManager>(windowManager.get());
    windowManager_ = std::move(windowManager);
}

void WindowBehaviour::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.TryResolve<IWindowManager>());
}

void WindowBehaviour::Awake() {
    // Read once here: assigning transitionBehaviour after Awake does not change the animation.
    transition_ = transitionBehaviour.As<ITransition>();
    WireButtons();
}

void WindowBehaviour::WireButtons() {
    // The buttons may outlive this window (a button outside its hierarchy, or a click in the frame
    // of its destruction): the handlers hold the window by Ref and do nothing once it is gone.
    const Ref<WindowBehaviour> self(this);
    if (!backdropButton.IsMissing()) {
        // Clear drops whatever handlers the button had, an earlier wiring's included, so no old id
        // has to be unsubscribed as it is for the close button.
        backdropButton->onClick.Clear();
        backdropClickId_ = backdropButton->onClick.Subscribe([self] {
            if (!self.IsMissing() && self->closeOnBackdrop)
                self->StartClose();
        });
        wiredBackdropButton_ = backdropButton;
    }
    if (!closeButton.IsMissing()) {
        if (!wiredCloseButton_.IsMissing() && closeClickId_ != 0)
            wiredCloseButton_->onClick.Unsubscribe(closeClickId_);
        closeClickId_ = closeButton->onClick.Subscribe([self] {
            if (!self.IsMissing())
                self->StartClose();
        });
        wiredCloseButton_ = closeButton;
    }
}

void WindowBehaviour::UnwireButtons() {
    // Works on the buttons that were actually wired, since the designer fields may point elsewhere
    // by now; an id of 0 means no subscription.
    if (!wiredBackdropButton_.IsMissing() && backdropClickId_ != 0)
        wiredBackdropButton_->onClick.Unsubscribe(backdropClickId_);
    if (!wiredCloseButton_.IsMissing() && closeClickId_ != 0)
        wiredCloseButton_->onClick.Unsubscribe(closeClickId_);
    wiredBackdropButton_.Reset();
    wiredCloseButton_.Reset();
    backdropClickId_ = closeClickId_ = 0;
}

void WindowBehaviour::StartClose() {
    Platform::Async::Forget(CloseAsync());
}

ITransition* WindowBehaviour::Transition() const {
    return transition_.Get();
}

void WindowBehaviour::CancelLifetime() {
    if (lifetimeCts_ && !lifetimeCts_->IsCancellationRequested())
        lifetimeCts_->Cancel();
}

void WindowBehaviour::ResetLifetime(StopToken externalToken) {
    // Cancelled before it is disposed and replaced, so work still holding the old token is told to
    // stop.
    CancelLifetime();
    if (lifetimeCts_)
        lifetimeCts_->Dispose();
    lifetimeCts_ = std::make_unique<StopSource>(StopSource::CreateLinked({externalToken, DestroyToken()}));
}

FrameTask<> WindowBehaviour::ShowAsync(StopToken cancellationToken) {
    const Ref<WindowBehaviour> self(this);
    if (IsGone())
        co_return;
    // The active flag is set before the play-in starts, so a second show during that animation
    // also lands here: it renews the lifetime token but neither animates nor raises Shown.
    if (IsShown()) {
        ResetLifetime(cancellationToken);
        co_return;
    }
    Object().SetActive(true);
    ResetLifetime(cancellationToken);
    if (ITransition* transition = Transition())
        co_await transition->PlayInAsync(Ref<Platform::Engine::Transform>(GetTransform()), cancellationToken);
    // The window may have been destroyed during the transition; then nothing of it is touched.
    if (self.IsMissing() || isDestroyed_)
        co_return;
    shown_.Raise();
}

FrameTask<> WindowBehaviour::HideAsync(StopToken cancellationToken) {
    const Ref<WindowBehaviour> self(this);
    if (IsGone() || !IsShown())
        co_return;
    // Cancelled before the play-out, so work bound to the window is told to stop first; the object
    // stays active until the animation finishes.
    CancelLifetime();
    if (ITransition* transition = Transition())
        co_await transition->PlayOutAsync(Ref<Platform::Engine::Transform>(GetTransform()),
                                          cancellationToken);
    if (self.IsMissing() || isDestroyed_)
        co_return;
    Object().SetActive(false);
    hidden_.Raise();
}

FrameTask<> WindowBehaviour::CloseAsync(StopToken cancellationToken) {
    const Ref<WindowBehaviour> self(this);
    if (IsGone() || isClosing_)
        co_return;
    if (closeGuard_) {
        const WindowCloseGuard guard = closeGuard_; // the guard may replace itself while it runs
        const bool allowed = co_await guard(cancellationToken);
        if (!allowed)
            co_return;
    }
    if (self.IsMissing() || isDestroyed_)
        co_return;
    isClosing_ = true;
    try {
        if (windowManager_ && !windowManagerRef_.IsMissing())
            co_await windowManager_->HideAsync(Ref<IWindow>(self.Get()), cancellationToken);
        else
            co_await HideAsync(cancellationToken);
    } catch (...) {
        // A failed hide must clear the flag, or later CloseAsync calls would return at their first
        // check and the window could no longer be closed this way.
        if (!self.IsMissing())
            isClosing_ = false;
        throw;
    }
    if (!self.IsMissing())
        isClosing_ = false;
}

void WindowBehaviour::OnDestroy() {
    UnwireButtons();
    closeGuard_ = nullptr;
    // Marked before the cancellation, so code that it triggers already finds IsGone true and
    // cannot show the window again.
    isDestroyed_ = true;
    CancelLifetime();
    if (lifetimeCts_) {
        lifetimeCts_->Dispose();
        lifetimeCts_.reset();
    }
}

void WindowBehaviour::OnValidate() {
    if (isSingleInstance && IsBlank(key))
        Platform::Log::Warning("WindowBehaviour: isSingleInstance requires an explicit non-empty key.");
}

} // namespace Marrowfen::Vantelle::Core
