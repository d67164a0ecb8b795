#pragma once
// A window of the older kit: open while its object is active, closed by its background, cancel
// and close buttons. It counts as shown (WindowManager) while enabled.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Button.h"

namespace App::Windows {

class Window : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Button> backgroundButton;
    Platform::Engine::Ref<Platform::UI::Button> submitButton;
    Platform::Engine::Ref<Platform::UI::Button> cancelButton; // optional
    Platform::Engine::Ref<Platform::UI::Button> closeButton;  // optional

    void OnEnable() override;
    void OnDisable() override;

    // Wires the closing buttons and leaves the window closed. Throws InvalidOperationError
    // without a background button.
    void Initialize();
    void Open();
    void Close();
    bool IsOpen() const;
};

} // namespace App::Windows
