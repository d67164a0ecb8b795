#pragma once
// The text of a one-line prompt and what to do with it on submit.
#include <functional>
#include <string>

#include "platform/Reactive/ReactiveValue.h"

namespace App::Windows {

class InputWindowModel {
public:
    explicit InputWindowModel(std::function<void(const std::string&)> onSubmit = {})
        : _onSubmit(std::move(onSubmit)) {}

    Platform::Reactive::ReactiveValue<std::string> InputText{std::string()};

    void Submit() {
        if (_onSubmit)
            _onSubmit(InputText.Value());
    }

private:
    std::function<void(const std::string&)> _onSubmit;
};

} // namespace App::Windows
