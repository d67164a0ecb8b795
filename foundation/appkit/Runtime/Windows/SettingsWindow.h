#pragma once
// A list of labelled action buttons; each closes the window after its action.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/appkit/Runtime/Windows/Window.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Template.h"

namespace App::Windows {

class SettingsWindow : public Platform::Engine::Component {
public:
    // Label and action, in button order.
    using Actions = std::vector<std::pair<std::string, std::function<void()>>>;

    Platform::Engine::Ref<Window> window;
    Platform::Engine::Template buttonTemplate; // a Button with a Text among its children
    Platform::Engine::Ref<Platform::Engine::SceneObject> buttonsRoot;

    void Initialize(const Actions& actions);
    void Open();
};

} // namespace App::Windows
