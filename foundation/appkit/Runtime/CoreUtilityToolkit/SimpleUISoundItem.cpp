/*
 * A click asks for the effects provider, which is fetched from the host integration and kept, then
 * plays the sound by its name.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUISoundItem.h"

#include "foundation/appkit/Runtime/CoreUtilityToolkit/AppCoreHostIntegration.h"
#include "platform/Core/Log.h"

namespace App {

Platform::Engine::Ref<ISFXProvider> SimpleUISoundItem::SfxProvider() {
    // A missing provider is looked up again on each request, so one that appears later is found;
    // until then each click logs the error and plays nothing.
    if (_sfxProvider.IsMissing())
        Initialize();
    return _sfxProvider;
}

void SimpleUISoundItem::Initialize() {
    _sfxProvider = AppCoreHostIntegration::Current().GetSfxProvider();
    if (_sfxProvider.IsMissing())
        Platform::Log::Error("AppCoreHostIntegration is not ready. Initialize explicit app core integration "
                             "before using this component.");
}

void SimpleUISoundItem::OnPointerClick(Platform::Input::PointerEventData&) {
    if (auto* provider = SfxProvider().Get())
        provider->PlayOneShot(clickSound);
}

} // namespace App
