#pragma once

namespace Platform::DI {

// How long a registered service lives, and who shares it.
enum class ServiceLifetime {
    Singleton, // one instance, owned by the scope that registered it and shared by its children
    Scoped,    // one instance per scope that resolves it: a child scope gets its own
    Transient, // a new instance per request
};

} // namespace Platform::DI
