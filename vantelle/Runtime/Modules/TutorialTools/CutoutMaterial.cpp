#include "vantelle/Runtime/Modules/TutorialTools/CutoutMaterial.h"

namespace Marrowfen::Vantelle::TutorialTools {

int CutoutMaterial::PropertyToId(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    auto [it, added] = ids.emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

CutoutMaterial::Vector4 CutoutMaterial::GetVector(std::string_view name) const {
    auto it = vectors_.find(PropertyToId(name));
    return it == vectors_.end() ? Vector4{} : it->second;
}

int CutoutMaterial::GetInt(std::string_view name) const {
    auto it = ints_.find(PropertyToId(name));
    return it == ints_.end() ? 0 : it->second;
}

float CutoutMaterial::GetFloat(std::string_view name) const {
    auto it = floats_.find(PropertyToId(name));
    return it == floats_.end() ? 0 : it->second;
}

} // namespace Marrowfen::Vantelle::TutorialTools
