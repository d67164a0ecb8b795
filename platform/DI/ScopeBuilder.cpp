/*
 * Records build callbacks, tells which types the recorded registrations answer for, and turns the
 * whole set into a running root container.
 */
#include "platform/DI/ScopeBuilder.h"

#include "platform/DI/ServiceResolver.h"

namespace Platform::DI {

ScopeBuilder::ScopeBuilder() = default;
ScopeBuilder::~ScopeBuilder() = default;
ScopeBuilder::ScopeBuilder(ScopeBuilder&&) noexcept = default;
ScopeBuilder& ScopeBuilder::operator=(ScopeBuilder&&) noexcept = default;

void ScopeBuilder::RegisterBuildCallback(std::function<void(ServiceResolver&)> callback) {
    if (!callback)
        throw ArgumentNullError("callback");
    buildCallbacks_.push_back(std::move(callback));
}

// Goes by effective exposures, so an entry point registered without As or AsSelf is not found
// under its own type.
bool ScopeBuilder::IsRegistered(TypeId type) const {
    for (const auto& registration : registrations_)
        for (const auto& exposure : registration->EffectiveExposures())
            if (exposure.type == type)
                return true;
    return false;
}

std::shared_ptr<ServiceResolver> ScopeBuilder::Build() {
    auto resolver = ServiceResolver::Create(std::move(*this), nullptr);
    // Create only constructs and injects; the callbacks and the start are separate steps, in this
    // order.
    resolver->RunBuildCallbacks();
    resolver->StartEntryPoints();
    return resolver;
}

} // namespace Platform::DI
