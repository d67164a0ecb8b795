/*
 * Shows a message and runs an optional action when its button is clicked, then closes. Each Open
 * wires the button again.
 */
#include "foundation/appkit/Runtime/Windows/MessageWindow.h"

namespace App::Windows {

MessageWindow& MessageWindow::Open(const std::string& message) {
    // This also closes the window, so it has to come before the opening below.
    window->Initialize();
    if (auto* submit = window->submitButton.Get()) {
        // Without this, every reopening would add another handler and the action would run several
        // times per click.
        submit->onClick.Clear();
        Platform::Engine::Ref<MessageWindow> self(*this);
        submit->onClick.Subscribe([self] {
            if (auto* w = self.Get())
                w->OnSubmitClicked();
        });
    }
    if (auto* text = messageText.Get())
        text->SetText(message);
    window->Open();
    return *this;
}

MessageWindow& MessageWindow::SetOkText(const std::string& text) {
    if (auto* label = submitButtonText.Get())
        label->SetText(text);
    return *this;
}

MessageWindow& MessageWindow::SetOkAction(std::function<void()> action) {
    // Replaces the earlier action; an empty one leaves a button that just closes.
    _submitAction = std::move(action);
    return *this;
}

void MessageWindow::OnSubmitClicked() {
    if (_submitAction)
        _submitAction();
    if (auto* w = window.Get())
        w->Close();
}

} // namespace App::Windows
