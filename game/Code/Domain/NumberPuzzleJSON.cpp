#include "game/Code/Domain/NumberPuzzleJSON.h"

#include "game/Code/Domain/EnumMembers.h"

#include <nlohmann/json.hpp>

namespace Marrowfen::Stickwright::Domain {

std::optional<NumberPuzzleJSON> NumberPuzzleJSON::Parse(const std::string& text, std::string* error) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        if (error)
            *error = "the text is not JSON";
        return std::nullopt;
    }
    return FromJson(json, error);
}

std::optional<NumberPuzzleJSON> NumberPuzzleJSON::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::optional<NumberPuzzleJSON> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!json.is_object())
        return fail("the record is not a JSON object");
    NumberPuzzleJSON r;
    for (const char* key : {"puzzle", "solution"}) {
        auto it = json.find(key);
        if (it == json.end() || it->is_null())
            continue;
        if (!it->is_string())
            return fail(std::string("'") + key + "' is not a string");
        (std::string_view(key) == "puzzle" ? r.puzzle : r.solution) = it->get<std::string>();
    }
    if (auto it = json.find("type"); it != json.end() && !it->is_null()) {
        auto type = EnumText::Parse(Members::NumberType, *it);
        if (!type)
            return fail("'type' is not a member name or number");
        r.type = *type;
    }
    return r;
}

} // namespace Marrowfen::Stickwright::Domain
