/*
 * Declares a message box that needs its window set before Open, while the message and button
 * labels may be missing.
 */
#pragma once
// A message box with one submit button. Open, SetOkText and SetOkAction chain.
#include <functional>
#include <string>

#include "foundation/appkit/Runtime/Windows/Window.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Text.h"

namespace App::Windows {

class MessageWindow : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Text> messageText;
    Platform::Engine::Ref<Platform::UI::Text> titleText;
    // Without this label, SetOkText has no effect.
    Platform::Engine::Ref<Platform::UI::Text> submitButtonText;
    Platform::Engine::Ref<Window> window;

    MessageWindow& Open(const std::string& message);
    MessageWindow& SetOkText(const std::string& text);
    MessageWindow& SetOkAction(std::function<void()> action);
    void OnSubmitClicked();

private:
    // Kept after a click, so it runs again at the next opening unless SetOkAction replaces it.
    std::function<void()> _submitAction;
};

} // namespace App::Windows
