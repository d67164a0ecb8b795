/*
 * Turns JSON text into a checked number puzzle record. Parse handles only the text step and hands
 * the parsed value to FromJson, which reads the fields and then checks the type and the equation.
 * Failure gives nullopt, with a reason written if the caller passed a string for it.
 */
#include "game/Code/Domain/NumberPuzzleJSON.h"

#include "game/Code/Domain/EnumMembers.h"

#include "platform/Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Marrowfen::Stickwright::Domain {

std::optional<NumberPuzzleJSON> NumberPuzzleJSON::Parse(const std::string& text, std::string* error) {
    auto json = Platform::Json::ParseUnordered(text);
    if (!json) {
        if (error)
            *error = "the text is not JSON: " + json.Reason();
        return std::nullopt;
    }
    return FromJson(json.Value(), error);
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
        // A null counts as absent, so the field stays nullopt instead of failing as a non-string.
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
    // Zero moves marks a value outside MOVE1 and MOVE2, which an enum with a fixed integer type
    // can hold.
    if (NumberPuzzleTypeMoves(r.type) == 0)
        return fail("'type' " + EnumName(r.type) + " is not a number of sticks to move");
    // The board lays out digit, sign, "=", digit, digit; what follows the fifth character is not read.
    const std::string& equation = r.puzzle.value_or(std::string());
    auto digit = [&](std::size_t i) { return equation[i] >= '0' && equation[i] <= '9'; };
    // The size test comes first because digit indexes without a check. An absent puzzle arrives
    // here as an empty string and is rejected, so a returned record has one.
    if (equation.size() < 5 || !digit(0) || !digit(2) || !digit(4))
        return fail("'puzzle' \"" + equation.substr(0, 16) +
                    "\" is not an equation of the form d+d=d or d-d=d");
    return r;
}

} // namespace Marrowfen::Stickwright::Domain
