#pragma once
// The save file's record: named counters, the first level not yet completed in sequence per
// mode, and the ids of the levels whose solution was granted.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Marrowfen::Stickwright::Core {

class SaveJson {
public:
    static constexpr std::int32_t MaxShapesLevel = 160;
    static constexpr std::int32_t MaxNumbersLevel = 440;

    std::map<std::string, std::int32_t> resources;
    std::int32_t ShapesLevel = 0;
    std::int32_t NumbersLevel = 0;
    std::set<std::string> unlocked;

    void Unlock(const std::string& levelId) { unlocked.insert(levelId); }
    void Set(const std::string& resourceId, std::int32_t value) { resources[resourceId] = value; }
    bool HasEnough(const std::string& resourceId, std::int32_t value) const;
    bool HasAny(const std::string& resourceId) const;

    bool operator==(const SaveJson&) const = default;
};

// The file's layout: one object with "resources", "ShapesLevel", "NumbersLevel" and "unlocked"
// in this order. Reading keeps the default of every missing key, clamps both levels to their
// range, and fails (a json type error) on a value of the wrong type.
void to_json(nlohmann::ordered_json& json, const SaveJson& save);
void from_json(const nlohmann::ordered_json& json, SaveJson& save);

} // namespace Marrowfen::Stickwright::Core
