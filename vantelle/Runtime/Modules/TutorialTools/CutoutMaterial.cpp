/*
 * Keeps shader properties in three maps, one per value type, keyed by integer ids that a name
 * table shared by all materials hands out. A read by name first turns the name into its id and
 * then uses the id overload.
 */
#include "vantelle/Runtime/Modules/TutorialTools/CutoutMaterial.h"

namespace Marrowfen::Vantelle::TutorialTools {

int CutoutMaterial::PropertyToId(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so the first name gets 1 and the second 2. A known
    // name keeps its id, as emplace leaves an existing entry alone.
    auto [it, added] = ids.emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

const CutoutMaterial::Properties& CutoutMaterial::CutoutProperties() {
    static const Properties ids{PropertyToId("_CutoutCenter"), PropertyToId("_CutoutSize"),
                                PropertyToId("_CutoutShape"), PropertyToId("_CornerRadius"),
                                PropertyToId("_Alpha")};
    return ids;
}

CutoutMaterial::Vector4 CutoutMaterial::GetVector(int id) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? Vector4{} : it->second;
}

int CutoutMaterial::GetInt(int id) const {
    auto it = ints_.find(id);
    return it == ints_.end() ? 0 : it->second;
}

float CutoutMaterial::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0 : it->second;
}

CutoutMaterial::Vector4 CutoutMaterial::GetVector(std::string_view name) const {
    return GetVector(PropertyToId(name));
}

int CutoutMaterial::GetInt(std::string_view name) const {
    return GetInt(PropertyToId(name));
}

float CutoutMaterial::GetFloat(std::string_view name) const {
    return GetFloat(PropertyToId(name));
}

} // namespace Marrowfen::Vantelle::TutorialTools
