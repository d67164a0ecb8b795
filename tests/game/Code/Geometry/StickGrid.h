#pragma once
// A stick grid for counting tests, with helpers that lay sticks between lattice vertices by the
// geometry of the two grids (not by the counters' own formulas).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/Code/Domain/Match.h"
#include "game/Code/Geometry/Utils/IGridDataProvider.h"

namespace StickGridTest {

struct Vertex {
    int x, y;
};

// Triangle grid: the slot of the stick between two neighbouring vertices. Odd rows are shifted
// half a stick to the left, so a vertex's lower neighbours are (x - p, y + 1) and (x + 1 - p, y + 1).
inline std::optional<std::array<int, 3>> SlotBetween(Vertex a, Vertex b) {
    if (b.y < a.y || (b.y == a.y && b.x < a.x))
        std::swap(a, b);
    const int p = (a.y % 2 + 2) % 2;
    if (b.y == a.y && b.x == a.x + 1)
        return std::array{a.x, a.y, 2};
    if (b.y == a.y + 1 && b.x == a.x - p)
        return std::array{a.x, a.y, 0};
    if (b.y == a.y + 1 && b.x == a.x + 1 - p)
        return std::array{a.x, a.y, 1};
    return std::nullopt;
}

class StickGrid final : public Marrowfen::Stickwright::Geometry::IGridDataProvider {
public:
    StickGrid(int columns, int rows, int positions)
        : columns_(columns), rows_(rows), positions_(positions),
          sticks_(static_cast<std::size_t>(columns * rows * positions)) {}

    const Marrowfen::Stickwright::Domain::Match* GetMatch(std::int32_t x, std::int32_t y,
                                                          std::int32_t z) const override {
        return sticks_[Index(x, y, z)].get();
    }
    bool IsInBounds(std::int32_t x, std::int32_t y, std::int32_t z) const override {
        return x >= 0 && x < columns_ && y >= 0 && y < rows_ && z >= 0 && z < positions_;
    }
    std::int32_t Columns() const override { return columns_; }
    std::int32_t Rows() const override { return rows_; }
    std::int32_t Positions() const override { return positions_; }

    void Put(int x, int y, int z) {
        ASSERT_TRUE(IsInBounds(x, y, z)) << x << "," << y << "," << z;
        auto& slot = sticks_[Index(x, y, z)];
        if (!slot)
            slot = std::make_unique<Marrowfen::Stickwright::Domain::Match>();
        ++placed_;
    }
    int Placed() const { return placed_; }

    // Square grid: every stick of a block of n x n unit squares with its top-left point at (x, y).
    void SquareBlock(int x, int y, int n) {
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j < n; ++j) {
                Put(x + j, y + i, 0);
                Put(x + i, y + j, 1);
            }
    }

    // Triangle grid: the stick between two neighbouring vertices (SlotBetween).
    void Between(Vertex a, Vertex b) {
        const auto slot = SlotBetween(a, b);
        if (!slot)
            FAIL() << "not neighbours: " << a.x << "," << a.y << " " << b.x << "," << b.y;
        Put((*slot)[0], (*slot)[1], (*slot)[2]);
    }
    void Path(std::initializer_list<Vertex> vertices, bool closed = true) {
        std::vector<Vertex> v(vertices);
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            Between(v[i], v[i + 1]);
        if (closed)
            Between(v.back(), v.front());
    }

private:
    std::size_t Index(int x, int y, int z) const {
        return static_cast<std::size_t>(x + columns_ * (y + z * rows_));
    }
    int columns_, rows_, positions_;
    std::vector<std::unique_ptr<Marrowfen::Stickwright::Domain::Match>> sticks_;
    int placed_ = 0;
};

inline Vertex DownLeft(Vertex v) {
    return {v.x - v.y % 2, v.y + 1};
}
inline Vertex DownRight(Vertex v) {
    return {v.x + 1 - v.y % 2, v.y + 1};
}
inline Vertex Left(Vertex v) {
    return {v.x - 1, v.y};
}
inline Vertex Right(Vertex v) {
    return {v.x + 1, v.y};
}
inline Vertex UpLeft(Vertex v) {
    return {v.x - 1 + (v.y - 1) % 2, v.y - 1};
}
inline Vertex UpRight(Vertex v) {
    return {v.x + (v.y - 1) % 2, v.y - 1};
}

} // namespace StickGridTest
