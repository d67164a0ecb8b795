#pragma once
// NavigationService: the navigation layer above the window presenter and the window manager.
//
// - It keeps stacks of its own, of screens and of modals, holding the windows it presented; a
//   window leaves them when it finishes hiding, whoever hid it. Entries of windows destroyed
//   without hiding stay until a walk over their stack meets them.
// - One operation runs at a time behind a one-slot gate. Only the wait for the gate is bound to
//   the service's lifetime; a body that runs gets the caller's own token, and Dispose does not
//   stop it.
// - Pushes of a window key already being pushed join that push (CoalesceByKey); only the first
//   caller's token cancels the shared push.
// - Inside InTransactionAsync the action's flow holds the gate, and navigation calls made in that
//   flow run at once, in the order the action awaits them. Transactions do not nest.
// - Work that runs under the gate must not await another gated operation of the same service
//   (a close guard that pushes while the service closes its window, a configure step that
//   navigates): that wait is never admitted.
// It is the window manager's back handler: the back key pops the topmost window that allows it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Async/AsyncGate.h"
#include "platform/Async/FlowLocal.h"
#include "platform/Async/FrameTask.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/StopToken.h"
#include "platform/DI/IDisposable.h"
#include "platform/Engine/Ref.h"
#include "platform/Reactive/Subscription.h"
#include "vantelle/Runtime/Core/IBackHandler.h"
#include "vantelle/Runtime/Core/IWindowManager.h"
#include "vantelle/Runtime/Core/IWindowPresenter.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Navigation/INavigationService.h"
#include "vantelle/Runtime/Navigation/NavigationPushOptions.h"

namespace Marrowfen::Vantelle::Navigation {

class NavigationService final : public INavigationService,
                                public Core::IBackHandler,
                                public Platform::DI::IDisposable,
                                public std::enable_shared_from_this<NavigationService> {
public:
    using WindowRef = Platform::Engine::Ref<Core::WindowBehaviour>;

    // Throws ArgumentNullError("presenter"), then ArgumentNullError("windowManager"). An operation
    // that needs the manager after it was destroyed (with its scene) fails with
    // ObjectDisposedError("IWindowManager").
    NavigationService(std::shared_ptr<Core::IWindowPresenter> presenter,
                      std::shared_ptr<Core::IWindowManager> windowManager);
    ~NavigationService() override;
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    Platform::Async::FrameTask<>
    InTransactionAsync(TransactionAction action, Platform::Async::StopToken cancellationToken = {}) override;
    Platform::Async::FrameTask<WindowRef>
    PushWindowAsync(WindowRef windowPrefab, Configure configureBeforeShow, NavigationPushOptions options,
                    Platform::Async::StopToken cancellationToken) override;
    Platform::Async::FrameTask<bool> PopAsync(Platform::Async::StopToken cancellationToken = {}) override;
    Platform::Async::FrameTask<> ReplaceWindowAsync(WindowRef windowPrefab, Configure configureBeforeShow,
                                                    NavigationPushOptions options,
                                                    Platform::Async::StopToken cancellationToken) override;
    Platform::Async::FrameTask<> ClearAsync(Platform::Async::StopToken cancellationToken = {}) override;

    // The back key: exactly PopAsync.
    Platform::Async::FrameTask<bool> BackAsync(Platform::Async::StopToken cancellationToken = {}) override;

    // Ends the waits for the gate and makes every later operation fail with operation-cancelled.
    // Running bodies go on; no window is closed. A second call does nothing.
    void Dispose() override;
    bool IsDisposed() const { return isDisposed_; }

    // The windows this service presented, bottom first (stale entries included).
    const std::vector<WindowRef>& ScreenStack() const { return screenStack_; }
    const std::vector<WindowRef>& ModalStack() const { return modalStack_; }

    // The coalescing key of a template: its Key, else its window type's qualified name; empty for
    // a missing template.
    static std::string GetKey(const WindowRef& windowPrefab);

private:
    enum class StackKind { Screens, Modals };
    using Self = std::shared_ptr<NavigationService>;
    template <class T> using Body = std::function<Platform::Async::FrameTask<T>(Platform::Async::StopToken)>;

    struct HiddenHook {
        WindowRef window;
        Platform::Reactive::Subscription subscription;
    };

    // Coroutines hold this so that the service outlives its running operations when a shared_ptr
    // owns it (the container does).
    Self KeepAlive() { return weak_from_this().lock(); }

    Platform::Async::FrameTask<WindowRef> PushInternalAsync(WindowRef windowPrefab,
                                                            NavigationPushOptions options,
                                                            Platform::Async::StopToken token,
                                                            Configure configure);
    Platform::Async::FrameTask<WindowRef> PushInternalNoCoalesceAsync(WindowRef windowPrefab,
                                                                      NavigationPushOptions options,
                                                                      Platform::Async::StopToken token,
                                                                      Configure configure);
    Platform::Async::FrameTask<WindowRef> PushWithCoalesceAsync(WindowRef windowPrefab, std::string key,
                                                                NavigationPushOptions options,
                                                                Platform::Async::StopToken token,
                                                                Configure configure);
    Platform::Async::FrameTask<> RunCoalescedAsync(Self self, WindowRef windowPrefab, std::string key,
                                                   NavigationPushOptions options,
                                                   Platform::Async::StopToken token, Configure configure,
                                                   Platform::Async::FrameTaskSource<WindowRef> tcs);
    Body<WindowRef> PushBody(WindowRef windowPrefab, NavigationPushOptions options, Configure configure);

    template <class T>
    Platform::Async::FrameTask<T> ExecuteSerializedAsync(Self self, Body<T> action,
                                                         Platform::Async::StopToken token);
    Platform::Async::FrameTask<> ExecuteSerializedAsync(Self self, Body<void> action,
                                                        Platform::Async::StopToken token);
    Platform::Async::FrameTask<> RunTransactionAsync(Self self, TransactionAction action,
                                                     Platform::Async::StopToken token);
    // Waits for the gate; a cancelled wait ends with the caller's token when that was cancelled,
    // else with the lifetime token.
    Platform::Async::FrameTask<> WaitForGateAsync(Platform::Async::StopToken waitToken,
                                                  Platform::Async::StopToken callerToken);

    Platform::Async::FrameTask<WindowRef> ApplyModalConflictPolicyAsync(ModalConflictPolicy policy,
                                                                        Platform::Async::StopToken token);
    Platform::Async::FrameTask<> CloseManagerEntryAsync(Platform::Engine::Ref<Core::IWindow> entry,
                                                        Platform::Async::StopToken token);
    Platform::Async::FrameTask<> ApplyScreenPushModeAsync(NavigationPushOptions options,
                                                          Platform::Async::StopToken token);
    Platform::Async::FrameTask<> CloseAllShownAsync(StackKind kind, Platform::Async::StopToken token);
    Platform::Async::FrameTask<bool> CloseTopShownAsync(StackKind kind, Platform::Async::StopToken token);
    Platform::Async::FrameTask<> CloseTopAsync(Platform::Async::StopToken token);
    Platform::Async::FrameTask<> ClearBodyAsync(Platform::Async::StopToken token);
    Platform::Async::FrameTask<> ReplaceBodyAsync(WindowRef windowPrefab, NavigationPushOptions options,
                                                  Configure configure, Platform::Async::StopToken token);
    Platform::Async::FrameTask<bool> PopInternalAsync(Platform::Async::StopToken token);
    Platform::Async::FrameTask<bool> PopStackAsync(StackKind kind, Platform::Async::StopToken token);

    std::vector<WindowRef>& StackOf(StackKind kind) {
        return kind == StackKind::Modals ? modalStack_ : screenStack_;
    }
    void TrackWindow(const WindowRef& window);
    void OnWindowHidden(const Core::WindowBehaviour* window, std::int64_t id);

    Core::IWindowManager& Manager() const;
    bool IsInTransaction() const { return transactionDepth_.Get() > 0; }
    Platform::Async::StopSource CreateOperationCancellation(const Platform::Async::StopToken& token);
    void ThrowIfDisposed() const;

    std::shared_ptr<Core::IWindowPresenter> presenter_;
    // The container's handle owns nothing for a scene component, so liveness is the Ref's.
    std::shared_ptr<Core::IWindowManager> windowManager_;
    Platform::Engine::Ref<Core::IWindowManager> windowManagerRef_;
    Platform::Async::AsyncGate gate_;
    Platform::Async::StopSource lifetimeCancellation_;
    Platform::Async::FlowLocal<int> transactionDepth_{0};
    std::vector<WindowRef> screenStack_;
    std::vector<WindowRef> modalStack_;
    std::unordered_map<std::string, Platform::Async::FrameTask<WindowRef>> inFlightPushesByKey_;
    bool isDisposed_ = false;
    std::unordered_map<std::int64_t, HiddenHook> hiddenHooks_;
};

} // namespace Marrowfen::Vantelle::Navigation
