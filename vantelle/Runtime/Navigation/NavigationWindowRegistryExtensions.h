/*
 * Joins a window registry to a navigation service and keeps no state of its own. The overloads
 * without a configure callback forward to those with one, which are coroutines: they check both
 * pointers, await the registry's load, then await the navigation call with the loaded template.
 * The stop token goes to both awaits, the callback and options only to the second. The result push
 * adds a type check between the two.
 */
#pragma once
// Navigation by a host's window id: each operation loads the template through the host's window
// template registry, then calls the matching navigation operation. Every failure, the argument
// checks included, ends the returned task. Templates stay loaded in the registry; releasing them
// is the host's decision.
//
// The id is written in messages by its member name (see Utils::EnumText), else by its number.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Core/Errors.h"
#include "platform/DI/TypeName.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Integration/IWindowPrefabRegistry.h"
#include "vantelle/Runtime/Navigation/INavigationService.h"
#include "vantelle/Runtime/Navigation/IResultWindow.h"
#include "vantelle/Runtime/Navigation/NavigationPushOptions.h"
#include "vantelle/Runtime/Utils/EnumText.h"
#include "vantelle/Runtime/Utils/ShortTypeName.h"

namespace Marrowfen::Vantelle::Navigation {

class NavigationWindowRegistryExtensions {
public:
    // type_identity_t keeps the registry out of template deduction, so TId comes from the id alone
    // and a shared_ptr to a derived registry still converts.
    template <class TId>
    using Registry = std::shared_ptr<Integration::IWindowPrefabRegistry<std::type_identity_t<TId>>>;
    using WindowRef = Platform::Engine::Ref<Core::WindowBehaviour>;
    using Configure = std::function<void(Core::WindowBehaviour&)>;

    NavigationWindowRegistryExtensions() = delete;

    template <class TId>
    static Platform::Async::FrameTask<WindowRef>
    PushAsync(std::shared_ptr<INavigationService> navigation, TId id, Registry<TId> registry,
              NavigationPushOptions options = {}, Platform::Async::StopToken cancellationToken = {}) {
        // The explicit Configure{} selects the overload taking a callback; passing options in
        // fourth place would choose this one again.
        return PushAsync<TId>(std::move(navigation), id, std::move(registry), Configure{}, options,
                              std::move(cancellationToken));
    }

    template <class TId>
    static Platform::Async::FrameTask<WindowRef>
    PushAsync(std::shared_ptr<INavigationService> navigation, TId id, Registry<TId> registry,
              Configure configureBeforeShow, NavigationPushOptions options = {},
              Platform::Async::StopToken cancellationToken = {}) {
        // Must stay inside the coroutine body: there a throw is stored in the task, while in a
        // plain forwarding overload it would reach the caller directly.
        CheckArguments<TId>(navigation, registry);
        // The pointers are by-value parameters, so the coroutine frame keeps both services alive
        // while suspended here. The token is copied, not moved, because the push needs it again.
        WindowRef windowPrefab = co_await registry->LoadWindowPrefabAsync(id, cancellationToken);
        WindowRef window = co_await navigation->PushAsync<Core::WindowBehaviour>(
            windowPrefab, std::move(configureBeforeShow), options, cancellationToken);
        co_return window;
    }

    template <class TId, class TWindow, class TResult>
    static Platform::Async::FrameTask<TResult>
    PushForResultAsync(std::shared_ptr<INavigationService> navigation, TId id, Registry<TId> registry,
                       NavigationPushOptions options = {},
                       Platform::Async::StopToken cancellationToken = {}) {
        // The callback is spelt with TWindow so that the typed overload is chosen.
        return PushForResultAsync<TId, TWindow, TResult>(std::move(navigation), id, std::move(registry),
                                                         std::function<void(TWindow&)>{}, options,
                                                         std::move(cancellationToken));
    }

    // TResult appears in no argument, so callers name the template arguments, as in
    // PushForResultAsync<WindowId, ShopWindow, int>(...). The callback is not deduced either,
    // which lets a plain lambda convert to it.
    template <class TId, class TWindow, class TResult>
    static Platform::Async::FrameTask<TResult>
    PushForResultAsync(std::shared_ptr<INavigationService> navigation, TId id, Registry<TId> registry,
                       std::type_identity_t<std::function<void(TWindow&)>> configureBeforeShow,
                       NavigationPushOptions options = {},
                       Platform::Async::StopToken cancellationToken = {}) {
        static_assert(std::is_base_of_v<IResultWindow<TResult>, TWindow>,
                      "a result push needs a window that implements IResultWindow<TResult>");
        CheckArguments<TId>(navigation, registry);
        WindowRef windowPrefab = co_await registry->LoadWindowPrefabAsync(id, cancellationToken);
        // The registry returns a base reference, so the template's actual class is known only now,
        // after the load.
        Platform::Engine::Ref<TWindow> typed = windowPrefab.template As<TWindow>();
        // Covers both a missing template and one of another class. For id Shop, a loaded
        // HomeWindow and TWindow = ShopWindow, the text is "Window 'Shop' prefab is 'HomeWindow',
        // expected 'ShopWindow'."; a missing template reads 'null'. IsMissing is tested before the
        // dereference, and typeid then gives the dynamic class, not WindowBehaviour.
        if (typed.IsMissing())
            throw Platform::InvalidOperationError(
                "Window '" + IdText(id) + "' prefab is '" +
                (windowPrefab.IsMissing()
                     ? std::string("null")
                     : Utils::ShortTypeName(Platform::DI::DemangledName(typeid(*windowPrefab.Get())))) +
                "', expected '" + Utils::ShortTypeName<TWindow>() + "'.");
        // The task yields the result, not the window, so configureBeforeShow is the caller's only
        // access to the window through this method.
        TResult result = co_await navigation->PushForResultAsync<TWindow, TResult>(
            typed, std::move(configureBeforeShow), options, cancellationToken);
        co_return result;
    }

    template <class TId>
    static Platform::Async::FrameTask<>
    ReplaceAsync(std::shared_ptr<INavigationService> navigation, TId id, Registry<TId> registry,
                 NavigationPushOptions options = {}, Platform::Async::StopToken cancellationToken = {}) {
        return ReplaceAsync<TId>(std::move(navigation), id, std::move(registry), Configure{}, options,
                                 std::move(cancellationToken));
    }

    // The load is awaited first, so if it fails or is cancelled the replace is never requested.
    template <class TId>
    static Platform::Async::FrameTask<> ReplaceAsync(std::shared_ptr<INavigationService> navigation, TId id,
                                                     Registry<TId> registry, Configure configureBeforeShow,
                                                     NavigationPushOptions options = {},
                                                     Platform::Async::StopToken cancellationToken = {}) {
        CheckArguments<TId>(navigation, registry);
        WindowRef windowPrefab = co_await registry->LoadWindowPrefabAsync(id, cancellationToken);
        co_await navigation->ReplaceAsync<Core::WindowBehaviour>(windowPrefab, std::move(configureBeforeShow),
                                                                 options, cancellationToken);
    }

    // The id as text: its member name, else its number.
    template <class TId> static std::string IdText(TId id) { return Utils::EnumText(id); }

private:
    // With both pointers null, navigation is the one reported. TId cannot be deduced from the
    // registry, so calls must name it.
    template <class TId>
    static void CheckArguments(const std::shared_ptr<INavigationService>& navigation,
                               const Registry<TId>& registry) {
        if (!navigation)
            throw Platform::ArgumentNullError("navigation");
        if (!registry)
            throw Platform::ArgumentNullError("registry");
    }
};

} // namespace Marrowfen::Vantelle::Navigation
