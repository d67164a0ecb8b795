#pragma once
// The value types of the ad-mediation SDK: errors, paid-revenue values, build options and the
// banner's size and position.
#include <optional>
#include <string>

namespace Platform::Services::AdMediation {

class AdError {
public:
    AdError(int code, std::string message) : code_(code), message_(std::move(message)) {}
    int Code() const { return code_; }
    const std::string& Message() const { return message_; }
    std::string ToString() const { return "AdError(" + std::to_string(code_) + "): " + message_; }
    bool operator==(const AdError&) const = default;

private:
    int code_;
    std::string message_;
};

// Error codes the SDK reports.
namespace AdErrorCode {
constexpr int NotInitialized = 1001;
constexpr int NoFill = 1002;
constexpr int NotReady = 1003;
constexpr int AlreadyShowing = 1004;
constexpr int Network = 1005;
constexpr int InitFailed = 1006;
} // namespace AdErrorCode

// One paid impression as the SDK reports it.
struct AdRevenueValue {
    double revenue = 0;
    std::string currency;
    std::string revenuePrecision;
    std::string networkName;
};

// Handed to the SDK before it is started.
struct BuildOptions {
    bool enableUserPrivacyDialog = false;
    bool enableUserMessagingPlatform = false;
    bool enableATTAuthorization = false;
    std::optional<std::string> privacyPolicyUrl;
};

enum class BannerSize { Banner, LargeBanner, IabMediumRectangle, SmartBanner, AdaptiveBanner };

// Position flags, combined with |: one horizontal and one vertical flag.
namespace BannerPosition {
constexpr int Left = 1;
constexpr int HorizontalCenter = 2;
constexpr int Right = 4;
constexpr int Top = 8;
constexpr int VerticalCenter = 16;
constexpr int Bottom = 32;
} // namespace BannerPosition

} // namespace Platform::Services::AdMediation
