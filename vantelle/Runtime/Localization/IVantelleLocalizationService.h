#pragma once
#include <string>
#include <string_view>

namespace Marrowfen::Vantelle::Localization {

class IVantelleLocalizationService {
public:
    virtual ~IVantelleLocalizationService() = default;
    // False makes the caller use its built-in fallback text.
    virtual bool TryGetTranslation(std::string_view key, std::string& translation) const = 0;
};

} // namespace Marrowfen::Vantelle::Localization
