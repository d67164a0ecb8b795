#pragma once
// The host's templates, as a designer would keep them in template files: one per window (each
// registered with the engine's resources under its address), the resource icons by key, the
// reward preview popover, the amount popup and the floating text.
#include <memory>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"

namespace Marrowfen::Vantelle::FloatingText {
class FloatingTextView;
}

namespace VantelleHost {

// Registers "HostWindow/<name>" for every window id.
void RegisterWindowTemplates();

// Registers the templates the host's configuration files name: the icons "Icon/<key>" (coins,
// gems, energy, chest, hammer, bomb, shuffle), which serve the counters, the projectiles and the
// booster row; "Host/RewardPreview", the reward preview popover with the reward composition
// inside; and "Host/ShopOfferRow", the shop's offer row.
void RegisterAssetTemplates();
// The amount popup ("+25" that turns into "+75").
Platform::Engine::Template AmountPopupTemplate();
// The floating text's prototype, built under `holder` (an inactive object).
Platform::Engine::Ref<Marrowfen::Vantelle::FloatingText::FloatingTextView>
BuildFloatingTextPrototype(Platform::Engine::SceneObject& holder);

} // namespace VantelleHost
