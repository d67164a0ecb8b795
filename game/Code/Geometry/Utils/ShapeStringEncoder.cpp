/*
 * Draws a stick grid as text, two lines for each grid row, with one character per column in square
 * mode and two in any other mode.
 */
#include "game/Code/Geometry/Utils/ShapeStringEncoder.h"

namespace Marrowfen::Stickwright::Geometry {

std::vector<std::string> ShapeStringEncoder::EncodeShapeStrings(const Domain::Array3D<bool>& shape,
                                                                Domain::Puzzle::ShapeModeType mode) {
    const std::int32_t columns = shape.Width();
    const std::int32_t rows = shape.Height();
    auto has = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        // A grid with fewer layers reads as empty in the missing ones; x and y need no test
        // because the loops stay within the grid.
        return z < shape.Depth() && shape.Get(x, y, z);
    };
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(rows) * 2);
    const bool square = static_cast<std::int32_t>(mode) == 0;
    for (std::int32_t i = 0; i < 2 * rows; ++i) {
        const std::int32_t row = i / 2;
        const bool even = i % 2 == 0;
        if (square) {
            std::string line(static_cast<std::size_t>(columns), ' ');
            for (std::int32_t j = 0; j < columns; ++j)
                if (has(j, row, even ? 0 : 1))
                    line[static_cast<std::size_t>(j)] = even ? '-' : '|';
            lines.push_back(std::move(line));
        } else {
            std::string line(static_cast<std::size_t>(columns) * 2, '.');
            for (std::int32_t j = 0; j < columns; ++j) {
                const auto k = static_cast<std::size_t>(j) * 2;
                if (even) {
                    // A stick at z = 2 fills both characters of its column, while z = 0 and z = 1
                    // take one each on the odd line. With two columns, a lone stick at column 1
                    // has k = 2 and gives "..--".
                    if (has(j, row, 2))
                        line[k] = line[k + 1] = '-';
                } else {
                    if (has(j, row, 0))
                        line[k] = '/';
                    if (has(j, row, 1))
                        line[k + 1] = 'l';
                }
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

} // namespace Marrowfen::Stickwright::Geometry
