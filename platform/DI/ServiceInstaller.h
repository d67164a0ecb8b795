#pragma once

namespace Platform::DI {

class ScopeBuilder;

// A reusable set of registrations. A scope runs its installers on its builder while it configures.
class ServiceInstaller {
public:
    virtual ~ServiceInstaller() = default;
    virtual void Install(ScopeBuilder& builder) = 0;
};

} // namespace Platform::DI
