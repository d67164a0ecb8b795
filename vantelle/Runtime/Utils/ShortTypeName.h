#pragma once
#include <string>

#include "platform/DI/TypeName.h"

namespace Marrowfen::Vantelle::Utils {

// A type's name without its namespaces ("WindowBehaviour", "ResultWindow<int>").
std::string ShortTypeName(const std::string& qualifiedName);

template <class T> std::string ShortTypeName() {
    return ShortTypeName(Platform::DI::TypeName<T>());
}

} // namespace Marrowfen::Vantelle::Utils
