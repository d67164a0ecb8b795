#pragma once
// Plays a click sound through the host's effects provider.
#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/ISFXProvider.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Input/EventHandlers.h"

namespace App {

class SimpleUISoundItem : public Platform::Engine::Component, public Platform::Input::IPointerClickHandler {
public:
    std::string clickSound;

    // Fetched from the host integration on first need; missing while the host has none.
    Platform::Engine::Ref<ISFXProvider> SfxProvider();
    void Initialize();
    void OnPointerClick(Platform::Input::PointerEventData& event) override;

private:
    Platform::Engine::Ref<ISFXProvider> _sfxProvider;
};

} // namespace App
