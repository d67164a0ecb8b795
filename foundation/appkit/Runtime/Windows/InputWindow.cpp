/*
 * Ties a text field to a model: each change of the text is written to the model, and either way of
 * submitting runs the model's action and then closes the window. Initialize must come before Open.
 */
#include "foundation/appkit/Runtime/Windows/InputWindow.h"

#include "platform/Core/Errors.h"

namespace App::Windows {

using Platform::Engine::Ref;

void InputWindow::Initialize(std::shared_ptr<InputWindowModel> model) {
    if (!model)
        throw Platform::ArgumentNullError("model");
    window->Initialize();
    // Set before the handlers are attached, because the change handler uses the model unchecked.
    _inputWindowModel = std::move(model);
    Ref<InputWindow> self(*this);
    // Clearing first keeps a repeated Initialize from submitting twice, but it also drops handlers
    // attached by others.
    inputField->onValueChanged.Clear();
    inputField->onValueChanged.Subscribe([self](const std::string& text) {
        if (auto* w = self.Get())
            w->_inputWindowModel->InputText.SetValue(text);
    });
    if (auto* submit = window->submitButton.Get()) {
        submit->onClick.Clear();
        submit->onClick.Subscribe([self] {
            if (auto* w = self.Get())
                w->OnSubmitClicked();
        });
    }
    inputField->onSubmit.Clear();
    inputField->onSubmit.Subscribe([self](const std::string& text) {
        if (auto* w = self.Get())
            w->OnSubmitClicked(text);
    });
}

void InputWindow::Open() {
    if (!_inputWindowModel)
        throw Platform::InvalidOperationError("InputWindow: Initialize it with a model before opening it.");
    // If this changes the field, the change handler writes the same text back to the model.
    inputField->SetText(_inputWindowModel->InputText.Value());
    window->Open();
    inputField->ActivateInputField();
}

void InputWindow::OnSubmitClicked() {
    if (_inputWindowModel)
        _inputWindowModel->Submit();
    // Looked up after the action, which may have destroyed the window.
    if (auto* w = window.Get())
        w->Close();
}

// The text is ignored, as the change handler has already put it in the model.
void InputWindow::OnSubmitClicked(const std::string&) {
    OnSubmitClicked();
}

} // namespace App::Windows
