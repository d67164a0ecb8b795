#pragma once

namespace Platform::DI {

// An entry point: created when its scope is built, and started once after that.
class IStartupEntry {
public:
    virtual ~IStartupEntry() = default;
    virtual void Start() = 0;
};

} // namespace Platform::DI
