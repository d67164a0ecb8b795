/*
 * Switches the extra ad network on, and forces it, by the game's current language, which is read
 * anew at each call.
 */
#include "game/Code/Core/Ads/StickwrightAdsEnvironment.h"

#include "game/Code/Utils/Localization.h"

namespace Marrowfen::Stickwright::Core::Ads {

bool StickwrightAdsEnvironment::UseExtraNetwork() const {
    return Utils::Localization::CurrentLanguage() == "Russian";
}

bool StickwrightAdsEnvironment::ForceUseExtraNetwork() const {
    return Utils::Localization::CurrentLanguage() == "Russian";
}

} // namespace Marrowfen::Stickwright::Core::Ads
