#pragma once
#include <string_view>

#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/IWindow.h"

namespace Marrowfen::Vantelle::Core {

class IWindowLookup {
public:
    virtual ~IWindowLookup() = default;
    // The topmost window on the stack with this key (ordinal comparison); false for a blank key.
    virtual bool TryGetWindow(std::string_view key, Platform::Engine::Ref<IWindow>& window) const = 0;
};

} // namespace Marrowfen::Vantelle::Core
