#pragma once
// WindowBehaviour: a window on the root of a window template. It owns the show / hide / close life
// cycle: the object's active flag, the optional transition, a lifetime token that ends when the
// window hides or dies, the close guard, the backdrop and close buttons, and the Shown / Hidden
// events. Hosts subclass it for their concrete windows.
#include <memory>
#include <string>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Reactive/EventStream.h"
#include "platform/UI/Button.h"
#include "vantelle/Runtime/Core/ITransition.h"
#include "vantelle/Runtime/Core/IWindow.h"
#include "vantelle/Runtime/Core/IWindowManager.h"
#include "vantelle/Runtime/Core/ModalBlockerPolicy.h"
#include "vantelle/Runtime/Core/WindowCloseGuard.h"
#include "vantelle/Runtime/Core/WindowPresentationLayer.h"

namespace Marrowfen::Vantelle::Core {

class WindowBehaviour : public Platform::Engine::Component, public IWindow, public Platform::DI::IInjectable {
public:
    // Designer fields.
    std::string key; // blank means the object's name
    bool isModal = true;
    bool closeOnBackdrop = true;
    bool closeOnBack = true;
    bool isSingleInstance = false;
    WindowPresentationLayer presentationLayer = WindowPresentationLayer::Automatic;
    Platform::Engine::Ref<Platform::UI::Button> backdropButton;
    Platform::Engine::Ref<Platform::UI::Button> closeButton;
    Platform::Engine::Ref<Platform::Engine::Component> transitionBehaviour; // should implement ITransition

    ~WindowBehaviour() override;

    // IWindow
    std::string Key() const final;
    bool IsModal() const final { return isModal; }
    bool CloseOnBackdrop() const final { return closeOnBackdrop; }
    bool CloseOnBack() const final { return closeOnBack; }
    bool IsSingleInstance() const final { return isSingleInstance; }
    bool IsShown() const final;

    WindowPresentationLayer PresentationLayer() const { return presentationLayer; }

    // Ends when the window hides, is shown again or is destroyed, or when the token given to the
    // show that started it is cancelled. The none token before the first show.
    Platform::Async::StopToken LifetimeToken() const;

    ModalBlockerPolicy PresentationModalBlockerPolicy() const { return presentationModalBlockerPolicy_; }
    // Set by the navigation layer on every window it presents, before the show.
    void SetPresentationModalBlockerPolicy(ModalBlockerPolicy policy) {
        presentationModalBlockerPolicy_ = policy;
    }

    // Replaces the close guard; an empty guard removes it.
    void SetCloseGuard(WindowCloseGuard closeGuard) { closeGuard_ = std::move(closeGuard); }
    // Removes the close guard only when it is this one (a copy of the guard that was set).
    void ClearCloseGuard(const WindowCloseGuard& closeGuard);
    bool HasCloseGuard() const { return static_cast<bool>(closeGuard_); }

    // Injection: the window manager that closes this window. Without one the window hides itself.
    void Construct(std::shared_ptr<IWindowManager> windowManager);
    void Inject(Platform::DI::ServiceResolver& resolver) override;

    Platform::Async::FrameTask<> ShowAsync(Platform::Async::StopToken cancellationToken = {}) override;
    Platform::Async::FrameTask<> HideAsync(Platform::Async::StopToken cancellationToken = {}) override;
    // The way buttons, the blocker, the back key and the navigation layer get rid of a window:
    // asks the close guard, then hides through the window manager.
    virtual Platform::Async::FrameTask<> CloseAsync(Platform::Async::StopToken cancellationToken = {});

    // Raised after a completed show / hide, handlers in the order they were added.
    const Platform::Reactive::Signal& Shown() const { return shown_; }
    const Platform::Reactive::Signal& Hidden() const { return hidden_; }

    void Awake() override;
    void OnDestroy() override;
    // Designer check of the field values; call after editing them.
    virtual void OnValidate();

protected:
    bool IsGone() const { return isDestroyed_ || IsDestroyed(); }

private:
    void WireButtons();
    void UnwireButtons();
    void ResetLifetime(Platform::Async::StopToken externalToken);
    void CancelLifetime();
    ITransition* Transition() const;
    void StartClose();

    Platform::Engine::Ref<ITransition> transition_;
    std::shared_ptr<IWindowManager> windowManager_;
    Platform::Engine::Ref<IWindowManager> windowManagerRef_;
    std::unique_ptr<Platform::Async::StopSource> lifetimeCts_;
    WindowCloseGuard closeGuard_;
    bool isClosing_ = false;
    bool isDestroyed_ = false;
    Platform::Reactive::Signal shown_;
    Platform::Reactive::Signal hidden_;
    ModalBlockerPolicy presentationModalBlockerPolicy_ = ModalBlockerPolicy::Default;
    Platform::Engine::Ref<Platform::UI::Button> wiredBackdropButton_;
    Platform::Engine::Ref<Platform::UI::Button> wiredCloseButton_;
    std::uint64_t backdropClickId_ = 0;
    std::uint64_t closeClickId_ = 0;
};

} // namespace Marrowfen::Vantelle::Core
