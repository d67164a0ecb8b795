#pragma once
// Starts the in-game debug console with the game's options page, for the editor and for developer
// accounts only.
#include <memory>

#include "game/Code/Core/DebugConsoleOptions.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/IPlatformService.h"
#include "platform/Services/DebugConsole/OptionsPage.h"

namespace Marrowfen::Stickwright::Core {

class DebugConsoleLauncher {
public:
    // The console page over the game's options: "ShapesLevel" and "NumbersLevel".
    static std::shared_ptr<Platform::Services::DebugConsole::OptionsPage>
    MakePage(std::shared_ptr<DebugConsoleOptions> options);

    // The progress model through the service locator's resolver; throws when there is none.
    static std::shared_ptr<GameDataModel> FindModel();

    // Initializes the console, with its overlay, when it isn't yet and the game runs in the editor
    // or the signed-in account is a developer's. True when it was started by this call.
    static bool TryInitialize(const IPlatformService& platformService);
};

} // namespace Marrowfen::Stickwright::Core
