/*
 * Builds one button per action from a template, under a common root. Initialize replaces the
 * earlier buttons and leaves the window closed until Open.
 */
#include "foundation/appkit/Runtime/Windows/SettingsWindow.h"

#include "platform/UI/Button.h"
#include "platform/UI/Text.h"

namespace App::Windows {

using Platform::Engine::Ref;

void SettingsWindow::Initialize(const Actions& actions) {
    window->Initialize();
    for (auto* child : buttonsRoot->Children())
        Platform::Engine::Destroy(child);
    // The handlers hold this handle, not the component, so they can tell when the window is gone.
    Ref<Window> owner = window;
    for (const auto& [label, action] : actions) {
        auto& copy = Platform::Engine::Instantiate(buttonTemplate, buttonsRoot.Get());
        // The window is closed, so the new button is inactive: look among inactive objects too.
        if (auto* text = copy.GetComponentInChildren<Platform::UI::Text>(true))
            text->SetText(label);
        if (auto* button = copy.GetComponent<Platform::UI::Button>()) {
            button->onClick.Clear();
            // The action is captured by copy, since the caller's list may no longer exist at the
            // click. An empty action still closes the window.
            button->onClick.Subscribe([action, owner] {
                if (action)
                    action();
                if (auto* w = owner.Get())
                    w->Close();
            });
        }
    }
}

void SettingsWindow::Open() {
    window->Open();
}

} // namespace App::Windows
