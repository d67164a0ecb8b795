#pragma once
// The host's store front: "starter_pack" sells (after a short wait, as a store answers);
// "vip_pass" fails because the store is not available for it. Unknown products are refused.
#include <map>
#include <string>

#include "vantelle/Runtime/Integration/IPurchaseCatalog.h"
#include "vantelle/Runtime/Integration/IPurchaseService.h"

namespace VantelleHost {

namespace Integration = Marrowfen::Vantelle::Integration;

class HostStore final : public Integration::IPurchaseCatalog, public Integration::IPurchaseService {
public:
    static constexpr const char* StarterPack = "starter_pack";
    static constexpr const char* VipPass = "vip_pass";
    static constexpr double AnswerSeconds = 0.3;

    const Platform::Reactive::Signal& Changed() const override { return changed_; }
    Platform::Async::FrameTask<> FetchAsync(std::vector<std::string> productIds,
                                            Platform::Async::StopToken cancellationToken = {}) override;
    bool TryGet(std::string_view productId, Integration::PurchaseProductInfo& info) const override;
    Platform::Async::FrameTask<Integration::PurchaseResult>
    PurchaseAsync(std::string productId, Platform::Async::StopToken cancellationToken = {}) override;

private:
    std::map<std::string, Integration::PurchaseProductInfo, std::less<>> fetched_;
    Platform::Reactive::Signal changed_;
};

} // namespace VantelleHost
