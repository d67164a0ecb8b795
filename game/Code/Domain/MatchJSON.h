#pragma once
// One stick slot as a triple, the form that format-version-2 puzzle files use.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Marrowfen::Stickwright::Domain {

class MatchJSON {
public:
    MatchJSON() = default;
    MatchJSON(std::int32_t x, std::int32_t y, std::int32_t position) : x(x), y(y), position(position) {}

    bool operator==(const MatchJSON&) const = default;
    // Wraps as 32-bit arithmetic does, for any coordinates.
    std::int32_t GetHashCode() const {
        const auto hash = static_cast<std::uint32_t>(position) + 31u * static_cast<std::uint32_t>(y) +
                          961u * static_cast<std::uint32_t>(x) + 506447u;
        return static_cast<std::int32_t>(hash);
    }
    std::string ToString() const {
        return std::to_string(x) + ":" + std::to_string(y) + ":" + std::to_string(position);
    }

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t position = 0;
};

struct MatchJSONHash {
    std::size_t operator()(const MatchJSON& m) const { return static_cast<std::size_t>(m.GetHashCode()); }
};

} // namespace Marrowfen::Stickwright::Domain
