#pragma once
// The ad formats and one paid ad impression, shared by the ad node and its network adapters.
#include <cstdint>
#include <optional>
#include <string>

namespace Ads {

enum class AdFormat : std::int32_t { Rewarded = 0, Interstitial = 1, Banner = 2 };

class AdRevenue {
public:
    AdRevenue(double amount, std::string currency, std::string networkName, AdFormat format,
              std::optional<std::string> placement, std::string precision)
        : amount_(amount), currency_(std::move(currency)), networkName_(std::move(networkName)),
          format_(format), placement_(std::move(placement)), precision_(std::move(precision)) {}

    double Amount() const { return amount_; }
    const std::string& Currency() const { return currency_; }
    const std::string& NetworkName() const { return networkName_; }
    AdFormat Format() const { return format_; }
    // Absent for banners.
    const std::optional<std::string>& Placement() const { return placement_; }
    const std::string& Precision() const { return precision_; }

private:
    double amount_;
    std::string currency_;
    std::string networkName_;
    AdFormat format_;
    std::optional<std::string> placement_;
    std::string precision_;
};

} // namespace Ads
