#pragma once
// Type keys of the container and their readable names (for failure messages).
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Platform::DI {

using TypeId = std::type_index;

// The demangled name of a type, as written in code ("Game::IFoo"); the raw name when demangling fails.
std::string DemangledName(const std::type_info& type);

template <class T> TypeId TypeOf() {
    return TypeId(typeid(T));
}
template <class T> std::string TypeName() {
    return DemangledName(typeid(T));
}

} // namespace Platform::DI
