#include "platform/DI/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Platform::DI {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name)
        return type.name();
    return name.get();
}

} // namespace Platform::DI
