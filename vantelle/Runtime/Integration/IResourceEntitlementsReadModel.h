/*
 * Read-only view of effects on resources, each looked up by resource key and effect type together,
 * with a stream of their changes.
 */
#pragma once
#include <string_view>

#include "platform/Reactive/EventStream.h"
#include "vantelle/Runtime/Integration/IntegrationTypes.h"

namespace Marrowfen::Vantelle::Integration {

class IResourceEntitlementsReadModel {
public:
    virtual ~IResourceEntitlementsReadModel() = default;
    virtual bool HasActive(std::string_view resourceKey, std::string_view effectType) const = 0;
    // remaining counts seconds as a double, so 90.5 is ninety and a half seconds.
    virtual bool TryGetRemaining(std::string_view resourceKey, std::string_view effectType,
                                 TimeSpan& remaining) const = 0;
    virtual const Platform::Reactive::EventStream<ResourceEntitlementChanged>& Changed() const = 0;
};

} // namespace Marrowfen::Vantelle::Integration
