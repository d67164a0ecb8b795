#pragma once
// The read-only stick grid that the shape calculators count on: a live board or a search state.
#include <cstdint>

namespace Marrowfen::Stickwright::Domain {
class Match;
}

namespace Marrowfen::Stickwright::Geometry {

class IGridDataProvider {
public:
    virtual ~IGridDataProvider() = default;
    // The stick at the slot, or null where it is empty. Valid for the duration of a count.
    virtual const Domain::Match* GetMatch(std::int32_t x, std::int32_t y, std::int32_t z) const = 0;
    virtual bool IsInBounds(std::int32_t x, std::int32_t y, std::int32_t z) const = 0;
    virtual std::int32_t Columns() const = 0;
    virtual std::int32_t Rows() const = 0;
    virtual std::int32_t Positions() const = 0;
};

} // namespace Marrowfen::Stickwright::Geometry
