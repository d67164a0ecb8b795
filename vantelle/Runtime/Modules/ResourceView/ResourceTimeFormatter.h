#pragma once
// A countdown as short text: the largest fitting unit ("1d", "2h 05m", "3m", "12s"), with unit
// suffixes translated when a service gives them and English letters otherwise.
#include <string>
#include <string_view>

#include "vantelle/Runtime/Integration/IntegrationTypes.h"

namespace Marrowfen::Vantelle::Localization {
class IVantelleLocalizationService;
}

namespace Marrowfen::Vantelle::ResourceView {

class ResourceTimeFormatter {
public:
    static constexpr const char* DayKey = "Vantelle/time/day_short";
    static constexpr const char* HourKey = "Vantelle/time/hour_short";
    static constexpr const char* MinuteKey = "Vantelle/time/minute_short";
    static constexpr const char* SecondKey = "Vantelle/time/second_short";

    static std::string FormatRemaining(Integration::TimeSpan remaining,
                                       const Localization::IVantelleLocalizationService* localization = nullptr);
    static std::string FormatUnit(int value, std::string_view localizationKey, std::string_view fallbackSuffix,
                                  const Localization::IVantelleLocalizationService* localization,
                                  int minimumDigits);
};

} // namespace Marrowfen::Vantelle::ResourceView
