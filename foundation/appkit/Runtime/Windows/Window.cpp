/*
 * Opens and closes a window by switching its object's active state; the enable and disable
 * callbacks then keep WindowManager's list up to date. Call Initialize before Open, as it ends by
 * closing the window.
 */
#include "foundation/appkit/Runtime/Windows/Window.h"

#include "foundation/appkit/Runtime/Windows/WindowManager.h"
#include "platform/Core/Errors.h"

namespace App::Windows {

void Window::OnEnable() {
    WindowManager::Register(*this);
}

void Window::OnDisable() {
    WindowManager::Unregister(*this);
}

void Window::Initialize() {
    if (backgroundButton.IsMissing())
        throw Platform::InvalidOperationError("Window '" + Name() + "' needs its background button.");
    Platform::Engine::Ref<Window> self(*this);
    auto wire = [&self](Platform::UI::Button& button) {
        // Drops earlier handlers, so Initialize can be repeated. The submit button is left alone
        // here; the windows built on this one wire it.
        button.onClick.Clear();
        button.onClick.Subscribe([self] {
            if (auto* window = self.Get())
                window->Close();
        });
    };
    wire(*backgroundButton);
    if (auto* cancel = cancelButton.Get())
        wire(*cancel);
    if (auto* close = closeButton.Get())
        wire(*close);
    Close();
}

void Window::Open() {
    Object().SetActive(true);
}

void Window::Close() {
    Object().SetActive(false);
}

bool Window::IsOpen() const {
    return Object().ActiveSelf();
}

} // namespace App::Windows
