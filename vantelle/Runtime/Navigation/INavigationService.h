#pragma once
// The host's view of the navigation layer. The virtual operations work on WindowBehaviour; the
// typed templates over them convert the window checked (a missing window stays missing, a window
// of another type is an InvalidCastError).
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/DI/TypeName.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Navigation/IResultWindow.h"
#include "vantelle/Runtime/Navigation/InvalidCastError.h"
#include "vantelle/Runtime/Navigation/NavigationPushOptions.h"
#include "vantelle/Runtime/Utils/ShortTypeName.h"

namespace Marrowfen::Vantelle::Navigation {

namespace Detail {

template <class TWindow> TWindow* CheckedWindowCast(Core::WindowBehaviour* window) {
    if (window == nullptr)
        return nullptr;
    if (auto* typed = dynamic_cast<TWindow*>(window))
        return typed;
    throw InvalidCastError("Unable to cast window of type '" + Platform::DI::DemangledName(typeid(*window)) +
                           "' to type '" + Platform::DI::TypeName<TWindow>() + "'.");
}

template <class TWindow>
Platform::Async::FrameTask<Platform::Engine::Ref<TWindow>>
NarrowWindowAsync(Platform::Async::FrameTask<Platform::Engine::Ref<Core::WindowBehaviour>> push) {
    Platform::Engine::Ref<Core::WindowBehaviour> window = co_await push;
    co_return Platform::Engine::Ref<TWindow>(CheckedWindowCast<TWindow>(window.Get()));
}

template <class TWindow>
std::function<void(Core::WindowBehaviour&)> WidenConfigure(std::function<void(TWindow&)> configure) {
    if (!configure)
        return {};
    return [configure = std::move(configure)](Core::WindowBehaviour& window) {
        configure(*CheckedWindowCast<TWindow>(&window));
    };
}

// A token already cancelled, for a wait that can never end otherwise.
inline Platform::Async::StopToken CancelledToken() {
    Platform::Async::StopSource source;
    source.Cancel();
    return source.Token();
}

} // namespace Detail

class INavigationService {
public:
    using Configure = std::function<void(Core::WindowBehaviour&)>;
    using TransactionAction = std::function<Platform::Async::FrameTask<>(Platform::Async::StopToken)>;
    template <class TWindow> using ConfigureOf = std::type_identity_t<std::function<void(TWindow&)>>;

    virtual ~INavigationService() = default;

    // Runs action as one navigation operation; navigation calls made in its flow run at once.
    // A missing action throws ArgumentNullError("action") at the call.
    virtual Platform::Async::FrameTask<>
    InTransactionAsync(TransactionAction action, Platform::Async::StopToken cancellationToken = {}) = 0;

    // The window that is shown. A disposed service (operation-cancelled) and a missing template
    // (ArgumentNullError("windowPrefab")) fail at the call.
    virtual Platform::Async::FrameTask<Platform::Engine::Ref<Core::WindowBehaviour>>
    PushWindowAsync(Platform::Engine::Ref<Core::WindowBehaviour> windowPrefab, Configure configureBeforeShow,
                    NavigationPushOptions options, Platform::Async::StopToken cancellationToken) = 0;

    // True when a window was asked to close (also when its close guard vetoed it).
    virtual Platform::Async::FrameTask<bool> PopAsync(Platform::Async::StopToken cancellationToken = {}) = 0;

    // Closes the top window, then pushes the template as given (never coalesced).
    virtual Platform::Async::FrameTask<>
    ReplaceWindowAsync(Platform::Engine::Ref<Core::WindowBehaviour> windowPrefab,
                       Configure configureBeforeShow, NavigationPushOptions options,
                       Platform::Async::StopToken cancellationToken) = 0;

    // Closes every shown modal, then every shown screen, that this service presented.
    virtual Platform::Async::FrameTask<> ClearAsync(Platform::Async::StopToken cancellationToken = {}) = 0;

    template <class TWindow>
    Platform::Async::FrameTask<Platform::Engine::Ref<TWindow>>
    PushAsync(Platform::Engine::Ref<TWindow> windowPrefab, NavigationPushOptions options = {},
              Platform::Async::StopToken cancellationToken = {}) {
        return PushAsync<TWindow>(std::move(windowPrefab), ConfigureOf<TWindow>{}, options,
                                  std::move(cancellationToken));
    }

    template <class TWindow>
    Platform::Async::FrameTask<Platform::Engine::Ref<TWindow>>
    PushAsync(Platform::Engine::Ref<TWindow> windowPrefab, ConfigureOf<TWindow> configureBeforeShow,
              NavigationPushOptions options = {}, Platform::Async::StopToken cancellationToken = {}) {
        static_assert(std::is_base_of_v<Core::WindowBehaviour, TWindow>,
                      "a window derives from WindowBehaviour");
        return Detail::NarrowWindowAsync<TWindow>(
            PushWindowAsync(Platform::Engine::Ref<Core::WindowBehaviour>(windowPrefab),
                            Detail::WidenConfigure<TWindow>(std::move(configureBeforeShow)), options,
                            std::move(cancellationToken)));
    }

    // Pushes the window and waits for its result, outside the navigation gate. Every failure, the
    // push's immediate ones included, ends the returned task. A wait that ends cancelled while the
    // window is still shown starts the window's close. A window destroyed while it opened ends
    // the task cancelled, as one that hides without a result.
    template <class TWindow, class TResult>
    Platform::Async::FrameTask<TResult>
    PushForResultAsync(Platform::Engine::Ref<TWindow> windowPrefab, NavigationPushOptions options = {},
                       Platform::Async::StopToken cancellationToken = {}) {
        return PushForResultAsync<TWindow, TResult>(std::move(windowPrefab), ConfigureOf<TWindow>{}, options,
                                                    std::move(cancellationToken));
    }

    template <class TWindow, class TResult>
    Platform::Async::FrameTask<TResult>
    PushForResultAsync(Platform::Engine::Ref<TWindow> windowPrefab, ConfigureOf<TWindow> configureBeforeShow,
                       NavigationPushOptions options = {},
                       Platform::Async::StopToken cancellationToken = {}) {
        static_assert(std::is_base_of_v<IResultWindow<TResult>, TWindow>,
                      "a result push needs a window that implements IResultWindow<TResult>");
        return PushForResultBodyAsync<TWindow, TResult>(this, std::move(windowPrefab),
                                                        std::move(configureBeforeShow), options,
                                                        std::move(cancellationToken));
    }

    template <class TWindow>
    Platform::Async::FrameTask<> ReplaceAsync(Platform::Engine::Ref<TWindow> windowPrefab,
                                              NavigationPushOptions options = {},
                                              Platform::Async::StopToken cancellationToken = {}) {
        return ReplaceAsync<TWindow>(std::move(windowPrefab), ConfigureOf<TWindow>{}, options,
                                     std::move(cancellationToken));
    }

    template <class TWindow>
    Platform::Async::FrameTask<>
    ReplaceAsync(Platform::Engine::Ref<TWindow> windowPrefab, ConfigureOf<TWindow> configureBeforeShow,
                 NavigationPushOptions options = {}, Platform::Async::StopToken cancellationToken = {}) {
        static_assert(std::is_base_of_v<Core::WindowBehaviour, TWindow>,
                      "a window derives from WindowBehaviour");
        return ReplaceWindowAsync(Platform::Engine::Ref<Core::WindowBehaviour>(windowPrefab),
                                  Detail::WidenConfigure<TWindow>(std::move(configureBeforeShow)), options,
                                  std::move(cancellationToken));
    }

private:
    // self is used only before the first suspension (to start the push); the service need not
    // outlive the wait for the result.
    template <class TWindow, class TResult>
    static Platform::Async::FrameTask<TResult>
    PushForResultBodyAsync(INavigationService* self, Platform::Engine::Ref<TWindow> windowPrefab,
                           std::function<void(TWindow&)> configureBeforeShow, NavigationPushOptions options,
                           Platform::Async::StopToken cancellationToken) {
        Platform::Engine::Ref<TWindow> window = co_await self->PushAsync<TWindow>(
            std::move(windowPrefab), std::move(configureBeforeShow), options, cancellationToken);
        if (window.IsMissing()) // destroyed while it opened: no result will come
            throw Platform::Async::OperationCancelledError(
                cancellationToken.IsCancellationRequested() ? cancellationToken : Detail::CancelledToken());
        std::exception_ptr cancelled;
        try {
            IResultWindow<TResult>& resultWindow = *window;
            TResult result = co_await resultWindow.WaitForResultAsync(cancellationToken);
            co_return result;
        } catch (const Platform::Async::OperationCancelledError&) {
            cancelled = std::current_exception();
        }
        if (!window.IsMissing() && window->IsShown())
            Platform::Async::Forget(window->CloseAsync());
        std::rethrow_exception(cancelled);
    }
};

} // namespace Marrowfen::Vantelle::Navigation
