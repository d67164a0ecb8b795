#include "game/Code/Core/SaveJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Marrowfen::Stickwright::Core {

bool SaveJson::HasEnough(const std::string& resourceId, std::int32_t value) const {
    auto it = resources.find(resourceId);
    return (it == resources.end() ? 0 : it->second) >= value;
}

bool SaveJson::HasAny(const std::string& resourceId) const {
    auto it = resources.find(resourceId);
    return it != resources.end() && it->second >= 1;
}

void to_json(nlohmann::ordered_json& json, const SaveJson& save) {
    json = nlohmann::ordered_json::object();
    json["resources"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : save.resources)
        json["resources"][key] = value;
    json["ShapesLevel"] = save.ShapesLevel;
    json["NumbersLevel"] = save.NumbersLevel;
    json["unlocked"] = nlohmann::ordered_json::array();
    for (const auto& id : save.unlocked)
        json["unlocked"].push_back(id);
}

void from_json(const nlohmann::ordered_json& json, SaveJson& save) {
    save = SaveJson{};
    if (!json.is_object())
        throw nlohmann::ordered_json::type_error::create(302, "save record is not an object", &json);
    if (auto it = json.find("resources"); it != json.end() && !it->is_null())
        save.resources = it->get<std::map<std::string, std::int32_t>>();
    // A damaged file must neither lock the first level nor open every level.
    if (auto it = json.find("ShapesLevel"); it != json.end())
        save.ShapesLevel = std::clamp(it->get<std::int32_t>(), 0, SaveJson::MaxShapesLevel);
    if (auto it = json.find("NumbersLevel"); it != json.end())
        save.NumbersLevel = std::clamp(it->get<std::int32_t>(), 0, SaveJson::MaxNumbersLevel);
    if (auto it = json.find("unlocked"); it != json.end() && !it->is_null())
        save.unlocked = it->get<std::set<std::string>>();
}

} // namespace Marrowfen::Stickwright::Core
