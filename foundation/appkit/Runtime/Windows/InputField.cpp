/*
 * Stores a differing text before raising the event; an equal one raises nothing, which ends update
 * loops.
 */
#include "foundation/appkit/Runtime/Windows/InputField.h"

namespace App::Windows {

void InputField::SetText(std::string value) {
    if (value == text_)
        return;
    text_ = std::move(value);
    onValueChanged.Raise(text_);
}

} // namespace App::Windows
