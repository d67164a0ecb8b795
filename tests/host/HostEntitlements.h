#pragma once
// The host's timed effects. It sells none, so no resource is ever unlimited; the counters still
// ask, as they would of a host that does.
#include "vantelle/Runtime/Integration/IResourceEntitlementsReadModel.h"

namespace VantelleHost {

namespace Integration = Marrowfen::Vantelle::Integration;

class HostEntitlements final : public Integration::IResourceEntitlementsReadModel {
public:
    bool HasActive(std::string_view, std::string_view) const override { return false; }
    bool TryGetRemaining(std::string_view, std::string_view, Integration::TimeSpan&) const override {
        return false;
    }
    const Platform::Reactive::EventStream<Integration::ResourceEntitlementChanged>& Changed() const override {
        return changed_;
    }

private:
    Platform::Reactive::EventStream<Integration::ResourceEntitlementChanged> changed_;
};

} // namespace VantelleHost
