/*
 * Declares a record that two static factories fill from text or from parsed JSON, giving nullopt
 * and an optional reason on failure.
 */
#pragma once
// The record of a number puzzle file.
#include "game/Code/Domain/NumberPuzzleType.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace Marrowfen::Stickwright::Domain {

class NumberPuzzleJSON {
public:
    // Optional in type, yet FromJson rejects a record without it.
    std::optional<std::string> puzzle;
    std::optional<std::string> solution;
    NumberPuzzleType type = NumberPuzzleType::MOVE1;

    static std::optional<NumberPuzzleJSON> Parse(const std::string& text, std::string* error = nullptr);
    static std::optional<NumberPuzzleJSON> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

} // namespace Marrowfen::Stickwright::Domain
