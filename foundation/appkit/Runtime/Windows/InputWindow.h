#pragma once
// A one-line text prompt over an InputWindowModel. The submit button and the enter key both submit.
#include <memory>
#include <string>

#include "foundation/appkit/Runtime/Windows/InputField.h"
#include "foundation/appkit/Runtime/Windows/InputWindowModel.h"
#include "foundation/appkit/Runtime/Windows/Window.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"

namespace App::Windows {

class InputWindow : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Window> window;
    Platform::Engine::Ref<InputField> inputField;

    // The model is shared with whoever made it.
    void Initialize(std::shared_ptr<InputWindowModel> model);
    void Open();
    void OnSubmitClicked();
    void OnSubmitClicked(const std::string& text);

private:
    std::shared_ptr<InputWindowModel> _inputWindowModel;
};

} // namespace App::Windows
