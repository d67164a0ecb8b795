/*
 * Queues navigation requests behind one gate and turns them into closes and shows on the
 * presenter, the manager and the windows. Public calls wrap their work in a body that
 * ExecuteSerializedAsync runs once the gate is free, or at once when the flow is already in a
 * transaction. A push applies its modal or screen policy, shows the window and then tracks it.
 * Tracking subscribes to the window's hidden event, whose handler takes the window back off the
 * stacks. That handler can run during an awaited close, so the walks over the stacks copy an entry
 * before awaiting on it.
 */
#include "vantelle/Runtime/Navigation/NavigationService.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "platform/Async/Awaiters.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/Core/Errors.h"
#include "platform/DI/TypeName.h"
#include "vantelle/Runtime/Utils/EnumText.h"
#include "vantelle/Runtime/Utils/OutOfRangeValueError.h"
#include "vantelle/Runtime/Utils/TextUtils.h"

namespace Marrowfen::Vantelle::Navigation {

using Core::IWindow;
using Core::WindowBehaviour;
using Platform::ArgumentNullError;
using Platform::ArgumentOutOfRangeError;
using Platform::InvalidOperationError;
using Platform::Async::FrameTask;
using Platform::Async::FrameTaskSource;
using Platform::Async::OperationCancelledError;
using Platform::Async::StopSource;
using Platform::Async::StopToken;
using Platform::Engine::Ref;

namespace {

// Removes at most one entry, which is enough because TrackWindow takes a window off both stacks
// before adding it again. The pointer is only compared, not dereferenced.
void RemoveFirst(std::vector<NavigationService::WindowRef>& stack, const WindowBehaviour* window) {
    auto it = std::find_if(stack.begin(), stack.end(),
                           [window](const auto& entry) { return entry.Get() == window; });
    if (it != stack.end())
        stack.erase(it);
}

// The missing test has to come first, since the second test calls through the reference.
bool IsStale(const NavigationService::WindowRef& entry) {
    return entry.IsMissing() || !entry->IsShown();
}

} // namespace

// windowManagerRef_ is built from windowManager_, not from the moved-from parameter, so
// windowManager_ must stay declared before it in the class.
NavigationService::NavigationService(std::shared_ptr<Core::IWindowPresenter> presenter,
                                     std::shared_ptr<Core::IWindowManager> windowManager)
    : presenter_(std::move(presenter)), windowManager_(std::move(windowManager)),
      windowManagerRef_(windowManager_.get()) {
    if (!presenter_)
        throw ArgumentNullError("presenter");
    // Testing the Ref instead of the shared_ptr also rejects a manager component that was already
    // destroyed while its handle is still non-null.
    if (windowManagerRef_.IsMissing())
        throw ArgumentNullError("windowManager");
}

Core::IWindowManager& NavigationService::Manager() const {
    // A manager component dies with its scene while a root scope, and this service, live on.
    if (windowManagerRef_.IsMissing())
        throw Platform::ObjectDisposedError("IWindowManager");
    return *windowManagerRef_;
}

NavigationService::~NavigationService() = default;

std::string NavigationService::GetKey(const WindowRef& windowPrefab) {
    if (windowPrefab.IsMissing())
        return {};
    std::string key = windowPrefab->Key();
    if (!Utils::IsBlank(key))
        return key;
    // typeid on the dereferenced pointer gives the dynamic type, so two different templates of one
    // window class with blank keys get the same key and coalesce with each other.
    return Platform::DI::DemangledName(typeid(*windowPrefab.Get()));
}

// ---- public operations ----

FrameTask<> NavigationService::InTransactionAsync(TransactionAction action, StopToken cancellationToken) {
    // This is a plain function, not a coroutine, so an empty action throws at the call itself and
    // not when the task is awaited.
    if (!action)
        throw ArgumentNullError("action");
    return RunTransactionAsync(KeepAlive(), std::move(action), std::move(cancellationToken));
}

FrameTask<NavigationService::WindowRef> NavigationService::PushWindowAsync(WindowRef windowPrefab,
                                                                           Configure configureBeforeShow,
                                                                           NavigationPushOptions options,
                                                                           StopToken cancellationToken) {
    return PushInternalAsync(std::move(windowPrefab), options, std::move(cancellationToken),
                             std::move(configureBeforeShow));
}

FrameTask<bool> NavigationService::PopAsync(StopToken cancellationToken) {
    // The lambda captures a bare this. What keeps the service alive during the wait and the body
    // is the KeepAlive pointer held in the coroutine's frame; it is null when no shared_ptr owns
    // the service, and then the owner must outlive the operation.
    return ExecuteSerializedAsync<bool>(
        KeepAlive(), [this](StopToken token) { return PopInternalAsync(std::move(token)); },
        std::move(cancellationToken));
}

FrameTask<bool> NavigationService::BackAsync(StopToken cancellationToken) {
    return PopAsync(std::move(cancellationToken));
}

FrameTask<> NavigationService::ReplaceWindowAsync(WindowRef windowPrefab, Configure configureBeforeShow,
                                                  NavigationPushOptions options,
                                                  StopToken cancellationToken) {
    // The close and the push form one body under a single gate admission, so no other queued
    // operation can run between them. This path does not consult duplicatePushPolicy.
    return ExecuteSerializedAsync(
        KeepAlive(),
        [this, windowPrefab, options, configure = std::move(configureBeforeShow)](StopToken token) {
            return ReplaceBodyAsync(windowPrefab, options, configure, std::move(token));
        },
        std::move(cancellationToken));
}

FrameTask<> NavigationService::ClearAsync(StopToken cancellationToken) {
    return ExecuteSerializedAsync(
        KeepAlive(), [this](StopToken token) { return ClearBodyAsync(std::move(token)); },
        std::move(cancellationToken));
}

void NavigationService::Dispose() {
    if (isDisposed_)
        return;
    // The flag is set before the cancellation, so code that resumes because of Cancel already
    // finds the service disposed. The source itself is kept, because later failures still hand out
    // its token.
    isDisposed_ = true;
    lifetimeCancellation_.Cancel();
}

// ---- pushes ----

FrameTask<NavigationService::WindowRef> NavigationService::PushInternalAsync(WindowRef windowPrefab,
                                                                             NavigationPushOptions options,
                                                                             StopToken token,
                                                                             Configure configure) {
    // The checks up to the choice of path run in the caller's own call, so a disposed service or a
    // missing template throws before any task exists.
    ThrowIfDisposed();
    if (windowPrefab.IsMissing())
        throw ArgumentNullError("windowPrefab");
    options = options.Resolved();
    // A push inside a transaction must not join a running one. The other push may be queued for
    // the gate that this flow holds, so waiting for it would block both for good.
    if (IsInTransaction())
        return ExecuteSerializedAsync<WindowRef>(
            KeepAlive(), PushBody(windowPrefab, options, std::move(configure)), std::move(token));
    std::string key = GetKey(windowPrefab);
    if (options.duplicatePushPolicy == DuplicatePushPolicy::CoalesceByKey) {
        if (!key.empty()) {
            // A joining caller gets the window of the first push; its own options and configure
            // step are dropped. WithCancellation lets its token end its own wait only.
            if (auto it = inFlightPushesByKey_.find(key); it != inFlightPushesByKey_.end())
                return token.CanBeCanceled() ? Platform::Async::WithCancellation(it->second, token)
                                             : it->second;
        }
        return PushWithCoalesceAsync(std::move(windowPrefab), std::move(key), options, std::move(token),
                                     std::move(configure));
    }
    return ExecuteSerializedAsync<WindowRef>(
        KeepAlive(), PushBody(windowPrefab, options, std::move(configure)), std::move(token));
}

NavigationService::Body<NavigationService::WindowRef>
NavigationService::PushBody(WindowRef windowPrefab, NavigationPushOptions options, Configure configure) {
    // Everything is captured by value because the body may run long after this call returns, once
    // the gate is free. The coroutine it starts also takes its parameters by value and does not
    // depend on the lambda afterwards.
    return [this, windowPrefab = std::move(windowPrefab), options,
            configure = std::move(configure)](StopToken token) {
        return PushInternalNoCoalesceAsync(windowPrefab, options, std::move(token), configure);
    };
}

FrameTask<NavigationService::WindowRef>
NavigationService::PushWithCoalesceAsync(WindowRef windowPrefab, std::string key,
                                         NavigationPushOptions options, StopToken token,
                                         Configure configure) {
    // The task is registered before the runner starts. If the runner finished within the call, a
    // later registration would come after its cleanup and leave a settled push in the map, which
    // later pushes of that key would join.
    FrameTaskSource<WindowRef> tcs;
    if (!key.empty())
        inFlightPushesByKey_[key] = tcs.Task();
    // The runner settles tcs and never fails itself.
    Platform::Async::Forget(RunCoalescedAsync(KeepAlive(), std::move(windowPrefab), std::move(key), options,
                                              std::move(token), std::move(configure), tcs));
    return tcs.Task();
}

FrameTask<> NavigationService::RunCoalescedAsync(Self self, WindowRef windowPrefab, std::string key,
                                                 NavigationPushOptions options, StopToken token,
                                                 Configure configure, FrameTaskSource<WindowRef> tcs) {
    // Any failure of the push is stored and passed on through tcs, since the task of this
    // coroutine is forgotten and nobody awaits it.
    std::exception_ptr failure;
    WindowRef window;
    try {
        window = co_await ExecuteSerializedAsync<WindowRef>(self, PushBody(windowPrefab, options, configure),
                                                            token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        tcs.TrySetResult(window);
    } else {
        // Rethrowing sorts the failure by type: a cancellation reaches the awaiting callers as
        // cancelled with its token, while anything else keeps its original exception.
        try {
            std::rethrow_exception(failure);
        } catch (const OperationCancelledError& cancelled) {
            tcs.TrySetCanceled(cancelled.Token());
        } catch (...) {
            tcs.TrySetException(failure);
        }
    }
    if (!key.empty()) {
        auto it = inFlightPushesByKey_.find(key);
        // Comparing the tasks limits the erase to this push's own entry, so one registered by
        // another push under the same key would stay.
        if (it != inFlightPushesByKey_.end() && it->second == tcs.Task())
            inFlightPushesByKey_.erase(it);
    }
}

// The body of a push; it expects the gate to be held. Conflicting windows are closed before the
// new one is shown, and those closes are not undone if showing then fails.
FrameTask<NavigationService::WindowRef>
NavigationService::PushInternalNoCoalesceAsync(WindowRef windowPrefab, NavigationPushOptions options,
                                               StopToken token, Configure configure) {
    // Checked again because the template may have been destroyed while the push waited for the
    // gate, and because ReplaceBodyAsync comes here directly.
    if (windowPrefab.IsMissing())
        throw ArgumentNullError("windowPrefab");
    // Replace passes its options unresolved. Resolving twice is harmless, as Default is not the
    // all-zero value and resolves to itself.
    options = options.Resolved();
    if (windowPrefab->IsModal()) {
        WindowRef existing = co_await ApplyModalConflictPolicyAsync(options.modalConflictPolicy, token);
        // PreventNew found a modal and showed it again. Tracking moves it to the top of the
        // service's stack, and the configure step of this push is not run.
        if (!existing.IsMissing()) {
            TrackWindow(existing);
            co_return existing;
        }
    } else {
        co_await ApplyScreenPushModeAsync(options, token);
    }
    // The blocker policy is set first, so the caller's configure step sees it and can still
    // override it.
    Configure presentation = [policy = options.modalBlockerPolicy, configure](WindowBehaviour& instance) {
        instance.SetPresentationModalBlockerPolicy(policy);
        if (configure)
            configure(instance);
    };
    WindowRef shown =
        co_await presenter_->ShowWindowAsync(Core::WindowType::Of<WindowBehaviour>(), windowPrefab,
                                             options.presentOptions, token, std::move(presentation));
    TrackWindow(shown);
    co_return shown;
}

// ---- serialized execution and transactions ----

FrameTask<> NavigationService::WaitForGateAsync(StopToken waitToken, StopToken callerToken) {
    // waitToken is a linked token that the caller has not seen, so the cancellation is reported
    // with a token it can recognise. If both sources are cancelled, the caller's token wins.
    bool cancelled = false;
    try {
        co_await gate_.WaitAsync(waitToken);
    } catch (const OperationCancelledError&) {
        cancelled = true;
    }
    if (cancelled)
        throw OperationCancelledError(callerToken.IsCancellationRequested() ? callerToken
                                                                            : lifetimeCancellation_.Token());
}

template <class T>
FrameTask<T> NavigationService::ExecuteSerializedAsync([[maybe_unused]] Self keepAlive, Body<T> action,
                                                       StopToken token) {
    // The flow already owns the gate through its transaction; waiting for it here would never end.
    if (IsInTransaction()) {
        ThrowIfDisposed();
        T result = co_await action(token);
        co_return result;
    }
    StopSource waitCancellation = CreateOperationCancellation(token);
    // The wait stays outside the try block: a cancelled wait did not take the slot, so it must not
    // reach the Release below.
    co_await WaitForGateAsync(waitCancellation.Token(), token);
    std::exception_ptr failure;
    std::optional<T> result;
    try {
        // Dispose may have run between the admission to the gate and this point, so the state is
        // tested once more before the body starts.
        ThrowIfDisposed();
        T value = co_await action(token);
        result.emplace(std::move(value));
    } catch (...) {
        // The failure is kept instead of left to propagate, so that the gate is released on both
        // paths; a missed release would block every later operation.
        failure = std::current_exception();
    }
    gate_.Release();
    waitCancellation.Dispose();
    if (failure)
        std::rethrow_exception(failure);
    co_return std::move(*result);
}

namespace {
// AsUnit and Discard adapt void work to the bool version of the template, which stores its result
// in an optional and so cannot take void. Failures pass through both awaits unchanged.
FrameTask<bool> AsUnit(FrameTask<> task) {
    co_await task;
    co_return true;
}
FrameTask<> Discard(FrameTask<bool> task) {
    co_await task;
}
} // namespace

FrameTask<> NavigationService::ExecuteSerializedAsync(Self self, Body<void> action, StopToken token) {
    return Discard(ExecuteSerializedAsync<bool>(
        std::move(self),
        [action = std::move(action)](StopToken inner) { return AsUnit(action(std::move(inner))); },
        std::move(token)));
}

FrameTask<> NavigationService::RunTransactionAsync([[maybe_unused]] Self keepAlive, TransactionAction action,
                                                   StopToken token) {
    // Creating the source also tests for disposal, so a disposed service reports cancellation even
    // for a nested transaction.
    StopSource waitCancellation = CreateOperationCancellation(token);
    // The action's flow would wait for the gate that its own transaction holds.
    if (IsInTransaction())
        throw InvalidOperationError("NavigationService: transactions do not nest.");
    co_await WaitForGateAsync(waitCancellation.Token(), token);
    const int depth = transactionDepth_.Get();
    // The depth is raised only once the gate is held. Set earlier, it would let navigation calls
    // of this flow skip a gate they do not own. An outermost transaction goes from 0 to 1 and back
    // to 0.
    transactionDepth_.Set(depth + 1);
    std::exception_ptr failure;
    try {
        ThrowIfDisposed();
        co_await action(token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Restored before the release and also after a failure, so that later calls in this flow queue
    // for the gate again.
    transactionDepth_.Set(depth);
    gate_.Release();
    waitCancellation.Dispose();
    if (failure)
        std::rethrow_exception(failure);
}

// Either the caller's token or the end of the service cancels the linked source. It serves the
// wait for the gate only; bodies receive the caller's token.
StopSource NavigationService::CreateOperationCancellation(const StopToken& token) {
    ThrowIfDisposed();
    return StopSource::CreateLinked({token, lifetimeCancellation_.Token()});
}

void NavigationService::ThrowIfDisposed() const {
    if (isDisposed_)
        throw OperationCancelledError(lifetimeCancellation_.Token());
}

// ---- modal policy and screen modes ----

FrameTask<NavigationService::WindowRef>
NavigationService::ApplyModalConflictPolicyAsync(ModalConflictPolicy policy, StopToken token) {
    // AllowMultiple and unknown values leave the shown modals alone; the empty result tells the
    // push to go ahead.
    if (policy != ModalConflictPolicy::ReplaceTopModal && policy != ModalConflictPolicy::CloseAllModals &&
        policy != ModalConflictPolicy::PreventNew)
        co_return WindowRef{};
    // This walks the manager's stack, not the service's, so modals shown by other means count too.
    // It is a copy because closing a window can change the original during the await.
    const std::vector<Ref<IWindow>> stack = Manager().Stack();
    for (std::size_t i = stack.size(); i-- > 0;) {
        const Ref<IWindow> entry = stack[i];
        if (entry.IsMissing() || !entry->IsModal())
            continue;
        if (policy == ModalConflictPolicy::PreventNew) {
            // A topmost modal that is not a WindowBehaviour cannot be returned as the result, so
            // the push goes ahead and presents its own window.
            WindowRef window = entry.As<WindowBehaviour>();
            if (window.IsMissing())
                co_return WindowRef{};
            co_await Manager().ShowAsync(entry, token);
            co_return window;
        }
        co_await CloseManagerEntryAsync(entry, token);
        // With modals A, B, C from the bottom, ReplaceTopModal closes C and stops here, while
        // CloseAllModals goes on to B and A.
        if (policy == ModalConflictPolicy::ReplaceTopModal)
            break;
    }
    co_return WindowRef{};
}

FrameTask<> NavigationService::CloseManagerEntryAsync(Ref<IWindow> entry, StopToken token) {
    WindowRef window = entry.As<WindowBehaviour>();
    // A shown WindowBehaviour closes through its own CloseAsync; other entries, or ones not shown,
    // are hidden by the manager.
    if (!window.IsMissing() && window->IsShown())
        co_await window->CloseAsync(token);
    else
        co_await Manager().HideAsync(entry, token);
}

FrameTask<> NavigationService::ApplyScreenPushModeAsync(NavigationPushOptions options, StopToken token) {
    // Clearing closes modals as well as screens, so closeModalsOnScreenChange makes no difference
    // in this mode.
    if (options.screenPushMode == ScreenPushMode::ClearAndPush) {
        co_await ClearBodyAsync(token);
        co_return;
    }
    // Done before the Stack case returns, so the flag also works for a plain stacked push. Only
    // modals tracked by this service are closed.
    if (options.closeModalsOnScreenChange)
        co_await CloseAllShownAsync(StackKind::Modals, token);
    if (options.screenPushMode == ScreenPushMode::Stack)
        co_return;
    if (options.screenPushMode == ScreenPushMode::Replace) {
        // The result is ignored: with no shown screen there is nothing to replace and the push
        // simply continues.
        co_await CloseTopShownAsync(StackKind::Screens, token);
        co_return;
    }
    throw Utils::OutOfRangeValueError("ScreenPushMode", Utils::EnumText(options.screenPushMode),
                                      "Unknown screen push mode.");
}

// ---- walks over the service's stacks ----

FrameTask<> NavigationService::CloseAllShownAsync(StackKind kind, StopToken token) {
    // A reference to the live list, which the hidden handler shortens during the awaits. With A,
    // B, C, closing C leaves A, B; if closing B also hides A, position 0 lies past the end and is
    // skipped.
    std::vector<WindowRef>& stack = StackOf(kind);
    for (std::size_t position = stack.size(); position-- > 0;) {
        // A close may take more than its own window off the list; positions past its end are skipped.
        if (position >= stack.size())
            continue;
        // A copy, because an erase during the await would invalidate a reference into the vector.
        const WindowRef entry = stack[position];
        if (!IsStale(entry))
            co_await entry->CloseAsync(token);
    }
    // Sweeps out entries that were skipped as stale, such as windows destroyed without hiding.
    std::erase_if(stack, IsStale);
}

FrameTask<bool> NavigationService::CloseTopShownAsync(StackKind kind, StopToken token) {
    std::vector<WindowRef>& stack = StackOf(kind);
    for (std::size_t i = stack.size(); i-- > 0;) {
        const WindowRef entry = stack[i];
        if (IsStale(entry)) {
            // Walking from the top down, an erase shifts only positions already visited, so the
            // next lower index is still right.
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        co_await entry->CloseAsync(token);
        // Returning straight after the await means the index is not used again on a list the close
        // may have changed.
        co_return true;
    }
    co_return false;
}

FrameTask<> NavigationService::CloseTopAsync(StopToken token) {
    // Unlike a pop, this does not ask CloseOnBack; the topmost shown modal is closed first, and a
    // screen only if there was no such modal.
    const bool closedModal = co_await CloseTopShownAsync(StackKind::Modals, token);
    if (!closedModal)
        co_await CloseTopShownAsync(StackKind::Screens, token);
}

FrameTask<> NavigationService::ClearBodyAsync(StopToken token) {
    co_await CloseAllShownAsync(StackKind::Modals, token);
    co_await CloseAllShownAsync(StackKind::Screens, token);
}

FrameTask<> NavigationService::ReplaceBodyAsync(WindowRef windowPrefab, NavigationPushOptions options,
                                                Configure configure, StopToken token) {
    co_await CloseTopAsync(token);
    co_await PushInternalNoCoalesceAsync(std::move(windowPrefab), options, token, std::move(configure));
}

FrameTask<bool> NavigationService::PopInternalAsync(StopToken token) {
    // Awaited results are named first: a co_await inside a condition miscompiles on some compilers.
    const bool closedModal = co_await PopStackAsync(StackKind::Modals, token);
    if (closedModal)
        co_return true;
    const bool closedScreen = co_await PopStackAsync(StackKind::Screens, token);
    co_return closedScreen;
}

FrameTask<bool> NavigationService::PopStackAsync(StackKind kind, StopToken token) {
    std::vector<WindowRef>& stack = StackOf(kind);
    for (std::size_t i = stack.size(); i-- > 0;) {
        const WindowRef entry = stack[i];
        if (IsStale(entry)) {
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A window that disallows back is passed over, not treated as a barrier: with A below B
        // and only A allowing it, A is closed and B stays. If no modal qualifies, the caller goes
        // on to the screens.
        if (!entry->CloseOnBack())
            continue;
        co_await entry->CloseAsync(token);
        co_return true;
    }
    co_return false;
}

// ---- tracking ----

void NavigationService::TrackWindow(const WindowRef& window) {
    if (window.IsMissing())
        return;
    // Windows destroyed without hiding do not run their handler, so their hooks are dropped here,
    // at the next tracking.
    std::erase_if(hiddenHooks_, [](const auto& entry) { return entry.second.window.IsMissing(); });
    const WindowBehaviour* raw = window.Get();
    // Removing from both stacks first keeps one entry per window and moves a window shown again to
    // the top: A, B becomes B, A when A is tracked again.
    RemoveFirst(screenStack_, raw);
    RemoveFirst(modalStack_, raw);
    (window->IsModal() ? modalStack_ : screenStack_).push_back(window);
    const std::int64_t id = window->InstanceId();
    // One subscription per window is enough; a second would run the handler twice for one hide.
    if (hiddenHooks_.contains(id))
        return;
    // The hook lives in this service, so the handler never outlives it.
    hiddenHooks_.emplace(
        id, HiddenHook{window, window->Hidden().Subscribe([this, raw, id] { OnWindowHidden(raw, id); })});
}

void NavigationService::OnWindowHidden(const WindowBehaviour* window, std::int64_t id) {
    // Erasing the hook ends the subscription whose handler is making this call. Both parameters
    // are by value, so they stay usable below, and a later show of the same window subscribes
    // anew.
    hiddenHooks_.erase(id);
    RemoveFirst(screenStack_, window);
    RemoveFirst(modalStack_, window);
}

} // namespace Marrowfen::Vantelle::Navigation
