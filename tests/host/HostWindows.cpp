/*
 * Derives window addresses from the enum's name table, fills the registry from that same table so
 * that each listed id has an entry, and runs the delayed destruction of a choice window.
 */
#include "tests/host/HostWindows.h"

#include "platform/Async/Awaiters.h"
#include "platform/Async/UnobservedFailures.h"
#include "tests/host/HostUi.h"
#include "vantelle/Runtime/Integration/TemplateAssetLoader.h"

namespace VantelleHost {

std::string WindowAddress(HostWindow id) {
    // An id without a name gives "HostWindow/?" instead of failing.
    return "HostWindow/" + std::string(Platform::Json::EnumName(id).value_or("?"));
}

HostWindowRegistry::HostWindowRegistry(std::shared_ptr<Marrowfen::Vantelle::Integration::IAssetLoader> loader)
    : AddressedWindowPrefabRegistry(std::move(loader)) {
    for (const auto& [id, name] : Platform::Json::EnumNames<HostWindow>::values)
        Entries.push_back({id, WindowAddress(id)});
}

namespace {
Platform::Async::FrameTask<> DestroyAfter(Platform::Engine::Ref<ChoiceWindow> window, double seconds) {
    // Unscaled time lets the delay run out even when game time is slowed or paused.
    co_await Platform::Async::Delay(seconds, Platform::Async::DelayTime::Unscaled);
    // The window may have gone during the delay, so the reference is checked before it is used.
    if (window.IsMissing())
        co_return;
    Note("destroy Choice while it opens");
    Platform::Engine::Destroy(window->Object());
}
} // namespace

void ChoiceWindow::DestroySoon(Platform::Engine::Ref<ChoiceWindow> window) {
    Platform::Async::Forget(DestroyAfter(window, 0.05));
}

} // namespace VantelleHost
