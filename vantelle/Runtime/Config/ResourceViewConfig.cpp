/*
 * Falls back to a static default for an empty chest key, so the returned reference stays valid.
 */
#include "vantelle/Runtime/Config/ResourceViewConfig.h"

namespace Marrowfen::Vantelle::Config {

const std::string& ResourceViewConfig::ChestIconKey() const {
    static const std::string fallback = DefaultChestIconKey;
    return chestIconKey.empty() ? fallback : chestIconKey;
}

} // namespace Marrowfen::Vantelle::Config
