#pragma once
// The host's ad settings, found on the ad node's own object.
namespace Ads {

class IAdsEnvironment {
public:
    virtual ~IAdsEnvironment() = default;
    virtual bool IsMuted() const = 0;
    virtual bool UseExtraNetwork() const = 0;
    virtual bool ForceUseExtraNetwork() const = 0;
};

} // namespace Ads
