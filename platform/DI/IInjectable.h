#pragma once

namespace Platform::DI {

class ServiceResolver;

// Method injection: the container calls Inject on every object it creates, on the scene objects a
// scope lists, on the copies it instantiates, and whenever ServiceResolver::Inject is asked to.
// An implementation resolves its collaborators and passes them to its Construct or Initialize.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(ServiceResolver& resolver) = 0;
};

} // namespace Platform::DI
