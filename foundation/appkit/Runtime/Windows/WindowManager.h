#pragma once
// Counts the windows shown right now, in the order they were opened.
#include <vector>

#include "platform/Engine/Ref.h"

namespace App::Windows {

class Window;

class WindowManager {
public:
    static void Register(Window& window);
    static void Unregister(Window& window);
    static bool IsAnyWindowOpen();
    // The first window opened among those shown. Throws InvalidOperationError when none is.
    static Window& GetTopWindow();

private:
    static std::vector<Platform::Engine::Ref<Window>>& OpenWindows();
};

} // namespace App::Windows
