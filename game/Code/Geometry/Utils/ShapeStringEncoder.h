#pragma once
// The shape strings of the puzzle file format for a stick grid: two lines per row.
#include <string>
#include <vector>

#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/Puzzle.h"

namespace Marrowfen::Stickwright::Geometry {

class ShapeStringEncoder {
public:
    // mode 0 is the square grid, any other value the triangle grid.
    static std::vector<std::string> EncodeShapeStrings(const Domain::Array3D<bool>& shape,
                                                       Domain::Puzzle::ShapeModeType mode);
};

} // namespace Marrowfen::Stickwright::Geometry
