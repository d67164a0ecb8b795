/*
 * Keeps one list of handles for the whole process, filled and emptied by the windows as they are
 * enabled and disabled.
 */
#include "foundation/appkit/Runtime/Windows/WindowManager.h"

#include <algorithm>

#include "foundation/appkit/Runtime/Windows/Window.h"
#include "platform/Core/Errors.h"

namespace App::Windows {

using Platform::Engine::Ref;

// Every access comes through here, so callers get a list without missing windows.
std::vector<Ref<Window>>& WindowManager::OpenWindows() {
    static std::vector<Ref<Window>> open;
    // A window destroyed this frame is gone before its OnDisable runs at the end of the frame.
    std::erase_if(open, [](const Ref<Window>& w) { return w.IsMissing(); });
    return open;
}

void WindowManager::Register(Window& window) {
    auto& open = OpenWindows();
    Ref<Window> handle(window);
    // A window already listed keeps its place instead of being added twice.
    if (std::find(open.begin(), open.end(), handle) == open.end())
        open.push_back(handle);
}

void WindowManager::Unregister(Window& window) {
    auto& open = OpenWindows();
    Window* target = &window;
    // Does nothing when the window is not listed, for instance because it was already dropped as
    // missing.
    std::erase_if(open, [target](const Ref<Window>& w) { return w.Get() == target; });
}

bool WindowManager::IsAnyWindowOpen() {
    return !OpenWindows().empty();
}

Window& WindowManager::GetTopWindow() {
    auto& open = OpenWindows();
    if (open.empty())
        throw Platform::InvalidOperationError("No window is open.");
    // The front is the window shown longest: with A opened before B this is A. Closing and
    // reopening A puts it behind B.
    return *open.front();
}

} // namespace App::Windows
