#pragma once

namespace Marrowfen::Vantelle::Config {

// The UI layer the reward preview popover opens under.
enum class ResourceViewPopoverRoot { PopoversRoot = 0, OverlayRoot = 1, ModalsRoot = 2, ScreensRoot = 3 };

} // namespace Marrowfen::Vantelle::Config
