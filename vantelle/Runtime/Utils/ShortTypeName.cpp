#include "vantelle/Runtime/Utils/ShortTypeName.h"

namespace Marrowfen::Vantelle::Utils {

std::string ShortTypeName(const std::string& qualifiedName) {
    // Only the qualification before the template arguments is dropped.
    const auto open = qualifiedName.find('<');
    const std::string head = qualifiedName.substr(0, open);
    const auto colon = head.rfind("::");
    if (colon == std::string::npos)
        return qualifiedName;
    return qualifiedName.substr(colon + 2);
}

} // namespace Marrowfen::Vantelle::Utils
