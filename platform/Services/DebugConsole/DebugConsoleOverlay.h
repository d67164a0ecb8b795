#pragma once
// The debug console's overlay: a panel above everything that lists the page's options, each with
// its value and - and + buttons, and the typed entry of the selected one. It follows the console's
// state (DebugConsole::Changed) and hides while the console is closed. Install it once, after
// the console is initialized; it lives across scene loads.
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"

namespace Platform::UI {
class Text;
}

namespace Platform::Services::DebugConsole {

class DebugConsoleOverlay : public Engine::Component {
public:
    // The overlay object (made on the first call, found after that).
    static DebugConsoleOverlay& Install();

    void Awake() override;
    void OnDestroy() override;

    // Rebuilds the rows when the page changed, then shows the current values.
    void Refresh();

private:
    void BuildRows();

    Engine::Ref<Engine::SceneObject> panel_;
    std::vector<Engine::Ref<UI::Text>> values_;
    Engine::Ref<UI::Text> entry_;
    Engine::Signal<>::Id changed_ = 0;
    bool built_ = false;
};

} // namespace Platform::Services::DebugConsole
