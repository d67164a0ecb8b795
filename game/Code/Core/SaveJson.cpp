/*
 * Answers questions about the save record's counters and converts the record to and from ordered
 * JSON. Writing copies the fields as they stand, while reading resets the target first and then
 * passes each number through one of two helpers. Levels go through ClampedLevel, which pulls any
 * number into range, and counters go through Counter, which throws rather than change a value.
 * Both throw when the value is not a number.
 */
#include "game/Code/Core/SaveJson.h"

#include "platform/Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace Marrowfen::Stickwright::Core {

// A missing counter counts as 0, so asking for 0 of an unknown resource gives true.
bool SaveJson::HasEnough(const std::string& resourceId, std::int32_t value) const {
    auto it = resources.find(resourceId);
    return (it == resources.end() ? 0 : it->second) >= value;
}

// Uses find, not operator[], so that asking about a resource never adds it to the record.
bool SaveJson::HasAny(const std::string& resourceId) const {
    auto it = resources.find(resourceId);
    return it != resources.end() && it->second >= 1;
}

void to_json(nlohmann::ordered_json& json, const SaveJson& save) {
    json = nlohmann::ordered_json::object();
    // Set before the loop so that a record with no counters still writes {} and not a missing key.
    json["resources"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : save.resources)
        json["resources"][key] = value;
    json["ShapesLevel"] = save.ShapesLevel;
    json["NumbersLevel"] = save.NumbersLevel;
    // An explicit array, since an empty set would otherwise be written as null.
    json["unlocked"] = nlohmann::ordered_json::array();
    for (const auto& id : save.unlocked)
        json["unlocked"].push_back(id);
}

namespace {

using Json = nlohmann::ordered_json;

// A level as stored, read at full width and clamped: 4294967297 is past the last level, not 1.
std::int32_t ClampedLevel(const Json& value, std::int32_t max) {
    // The unsigned test must come first: is_number_integer is also true for unsigned values, and
    // reading one past the int64 range as signed could turn it negative and clamp it to 0.
    if (value.is_number_unsigned())
        return static_cast<std::int32_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), max));
    if (value.is_number_integer())
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value.get<std::int64_t>(), 0, max));
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Clamped as a double before the cast, because converting an out-of-range double to an
        // integer is undefined. With a maximum of 160, 12.9 gives 12 and 1e300 gives 160.
        return static_cast<std::int32_t>(std::clamp(std::trunc(d), 0.0, static_cast<double>(max)));
    }
    throw Json::type_error::create(302, std::string("type must be number, but is ") + value.type_name(),
                                   &value);
}

// A counter keeps its exact value or the record is unreadable: a wrapped count would be written back.
std::int32_t Counter(const std::string& key, const Json& value) {
    if (value.is_number_integer()) {
        const bool fits = value.is_number_unsigned() ? std::in_range<std::int32_t>(value.get<std::uint64_t>())
                                                     : std::in_range<std::int32_t>(value.get<std::int64_t>());
        if (fits)
            return value.get<std::int32_t>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // Only whole values in range pass: 12.0 gives 12, while 12.5 goes on to the throw at the
        // end.
        if (std::trunc(d) == d && d >= std::numeric_limits<std::int32_t>::min() &&
            d <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(d);
    } else {
        throw Json::type_error::create(
            302, "resources." + key + ": type must be number, but is " + value.type_name(), &value);
    }
    // Reached by numbers of either kind that an int32 cannot hold exactly; the key in the message
    // tells which counter stopped the read.
    throw Json::out_of_range::create(
        406, "resources." + key + ": " + Platform::Json::Dump(value) + " is outside the 32-bit range",
        &value);
}

} // namespace

void from_json(const nlohmann::ordered_json& json, SaveJson& save) {
    // Clears what the caller's object held, so that a key absent from the file gives the default
    // and not an old value.
    save = SaveJson{};
    if (!json.is_object())
        throw nlohmann::ordered_json::type_error::create(302, "save record is not an object", &json);
    if (auto it = json.find("resources"); it != json.end() && !it->is_null()) {
        if (!it->is_object())
            throw Json::type_error::create(
                302, std::string("resources: type must be object, but is ") + it->type_name(), &*it);
        for (const auto& [key, value] : it->items())
            save.resources[key] = Counter(key, value);
    }
    // A damaged file must neither lock the first level nor open every level.
    if (auto it = json.find("ShapesLevel"); it != json.end())
        save.ShapesLevel = ClampedLevel(*it, SaveJson::MaxShapesLevel);
    // A null level is not treated as missing, unlike null resources or unlocked: ClampedLevel
    // throws on it.
    if (auto it = json.find("NumbersLevel"); it != json.end())
        save.NumbersLevel = ClampedLevel(*it, SaveJson::MaxNumbersLevel);
    // Repeated ids in the file collapse into one, since the target is a set.
    if (auto it = json.find("unlocked"); it != json.end() && !it->is_null())
        save.unlocked = it->get<std::set<std::string>>();
}

} // namespace Marrowfen::Stickwright::Core
