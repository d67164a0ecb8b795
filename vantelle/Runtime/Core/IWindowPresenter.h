#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Core/WindowPresentOptions.h"
#include "vantelle/Runtime/Utils/ShortTypeName.h"

namespace Marrowfen::Vantelle::Core {

// The window type a presentation asks for: its short name (for failure messages) and a test.
struct WindowType {
    std::string shortName;
    bool (*matches)(const WindowBehaviour& window) = nullptr;

    template <class TWindow> static WindowType Of() {
        static_assert(std::is_base_of_v<WindowBehaviour, TWindow>,
                      "a window type derives from WindowBehaviour");
        return {Utils::ShortTypeName<TWindow>(), [](const WindowBehaviour& window) {
                    if constexpr (std::is_same_v<TWindow, WindowBehaviour>)
                        return true;
                    else
                        return dynamic_cast<const TWindow*>(&window) != nullptr;
                }};
    }
};

// Turns a window template into a shown window: creates an instance with injection (or reuses the
// live one of a single-instance window), lets the caller configure it, and shows it through the
// window manager. A failed presentation leaves no new instance behind.
class IWindowPresenter {
public:
    using Configure = std::function<void(WindowBehaviour&)>;

    virtual ~IWindowPresenter() = default;

    // windowPrefab: the window on the root of a template object. The result is a window of type.
    virtual Platform::Async::FrameTask<Platform::Engine::Ref<WindowBehaviour>>
    ShowWindowAsync(WindowType type, Platform::Engine::Ref<WindowBehaviour> windowPrefab,
                    WindowPresentOptions options, Platform::Async::StopToken cancellationToken,
                    Configure configureBeforeShow) = 0;

    template <class TWindow>
    Platform::Async::FrameTask<Platform::Engine::Ref<TWindow>>
    ShowAsync(Platform::Engine::Ref<TWindow> windowPrefab, WindowPresentOptions options = {},
              Platform::Async::StopToken cancellationToken = {},
              std::function<void(TWindow&)> configureBeforeShow = {}) {
        Configure configure;
        if (configureBeforeShow)
            configure = [callback = std::move(configureBeforeShow)](WindowBehaviour& window) {
                callback(static_cast<TWindow&>(window));
            };
        return Narrow<TWindow>(ShowWindowAsync(WindowType::Of<TWindow>(),
                                               Platform::Engine::Ref<WindowBehaviour>(windowPrefab), options,
                                               std::move(cancellationToken), std::move(configure)));
    }

private:
    template <class TWindow>
    static Platform::Async::FrameTask<Platform::Engine::Ref<TWindow>>
    Narrow(Platform::Async::FrameTask<Platform::Engine::Ref<WindowBehaviour>> shown) {
        Platform::Engine::Ref<WindowBehaviour> window = co_await shown;
        co_return window.template As<TWindow>();
    }
};

} // namespace Marrowfen::Vantelle::Core
