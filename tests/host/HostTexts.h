#pragma once
// The texts the framework's widgets ask the host for: the short time units and the "full" label.
#include <map>
#include <string>

#include "vantelle/Runtime/Localization/IVantelleLocalizationService.h"

namespace VantelleHost {

class HostTexts final : public Marrowfen::Vantelle::Localization::IVantelleLocalizationService {
public:
    static constexpr const char* FullKey = "host/full";

    bool TryGetTranslation(std::string_view key, std::string& translation) const override {
        static const std::map<std::string, std::string, std::less<>> texts = {
            {"Vantelle/time/day_short", "d"},    {"Vantelle/time/hour_short", "h"},
            {"Vantelle/time/minute_short", "m"}, {"Vantelle/time/second_short", "s"},
            {FullKey, "Full"},
        };
        const auto it = texts.find(key);
        if (it == texts.end())
            return false;
        translation = it->second;
        return true;
    }
};

} // namespace VantelleHost
