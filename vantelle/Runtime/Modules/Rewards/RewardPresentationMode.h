#pragma once

namespace Marrowfen::Vantelle::Rewards {

// How a grant is shown once it is committed.
enum class RewardPresentationMode { Projectiles = 0, Popup = 1, None = 2 };

} // namespace Marrowfen::Vantelle::Rewards
