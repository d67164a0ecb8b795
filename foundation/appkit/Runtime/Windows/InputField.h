#pragma once
// A one-line text input: the text, its change and submit (enter key) events, and keyboard focus.
// Typing is fed by whoever owns the keyboard; setting the text from code raises the change event too.
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Signal.h"

namespace App::Windows {

class InputField : public Platform::Engine::Component {
public:
    Platform::Engine::Signal<const std::string&> onValueChanged;
    Platform::Engine::Signal<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    // The enter key.
    void Submit() { onSubmit.Raise(text_); }
    void ActivateInputField() { focused_ = true; }
    void DeactivateInputField() { focused_ = false; }
    bool IsFocused() const { return focused_; }

    void OnDisable() override { focused_ = false; }

private:
    std::string text_;
    bool focused_ = false;
};

} // namespace App::Windows
