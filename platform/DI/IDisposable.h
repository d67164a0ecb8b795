#pragma once

namespace Platform::DI {

// A service with something to release when its scope goes. The scope that built it calls Dispose
// once, before it drops its reference.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Platform::DI
