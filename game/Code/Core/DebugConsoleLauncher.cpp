/*
 * Decides whether the debug console may start and builds its options page. TryInitialize passes
 * FindModel on as a function without calling it, so the console can start before there is a model
 * to find.
 */
#include "game/Code/Core/DebugConsoleLauncher.h"

#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Core/Errors.h"
#include "platform/Engine/Application.h"
#include "platform/Services/DebugConsole/DebugConsole.h"
#include "platform/Services/DebugConsole/DebugConsoleOverlay.h"

namespace Marrowfen::Stickwright::Core {

using Platform::Services::DebugConsole::DebugConsole;
using Platform::Services::DebugConsole::OptionsPage;

std::shared_ptr<OptionsPage> DebugConsoleLauncher::MakePage(std::shared_ptr<DebugConsoleOptions> options) {
    // Checked here because the lambdas below dereference options without a test of their own.
    if (!options)
        throw Platform::ArgumentNullError("options");
    auto page = std::make_shared<OptionsPage>("Stickwright");
    // Each lambda holds its own shared pointer, so the options live as long as the page's
    // callbacks do.
    page->AddIntOption(
        "ShapesLevel", [options] { return options->ShapesLevel(); },
        [options](int value) { options->SetShapesLevel(value); });
    page->AddIntOption(
        "NumbersLevel", [options] { return options->NumbersLevel(); },
        [options](int value) { options->SetNumbersLevel(value); });
    return page;
}

// Without a resolver the result is null, and an exception from Resolve passes through;
// DebugConsoleOptions::Model treats both as no model.
std::shared_ptr<GameDataModel> DebugConsoleLauncher::FindModel() {
    auto resolver = Utils::ServiceLocator::Get<Platform::DI::ServiceResolver>();
    if (!resolver)
        return nullptr;
    return resolver->Resolve<GameDataModel>();
}

bool DebugConsoleLauncher::TryInitialize(const IPlatformService& platformService) {
    if (DebugConsole::IsInitialized())
        return false;
    // In the editor the first test already decides, so the platform service is not asked about the
    // account.
    if (!Platform::Engine::Application::IsEditor() && !platformService.IsCurrentUserDev())
        return false;
    DebugConsole::Initialize(
        MakePage(std::make_shared<DebugConsoleOptions>(&DebugConsoleLauncher::FindModel)));
    Platform::Services::DebugConsole::DebugConsoleOverlay::Install();
    return true;
}

} // namespace Marrowfen::Stickwright::Core
