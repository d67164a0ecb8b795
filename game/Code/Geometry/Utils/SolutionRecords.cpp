/*
 * Checks moves and solutions against the limits of the largest board and computes numbers that
 * describe how a solution's moves lie on the grid. Sums over the moves run in double and narrow to
 * float at the end, and the scores leave z out. VisualPriorityScore combines three of the
 * measures: the bounding area, the lowest y and the distance of the average y from the middle of
 * the grid.
 */
#include "game/Code/Geometry/Utils/SolutionRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Core/Log.h"

namespace Assets::Scripts::Domain {

// Fills reason only on failure. InRange gets the last valid index, hence the - 1 on each limit.
bool MoveInfo::Validate(std::string& reason) const {
    namespace Limits = Marrowfen::Stickwright::Domain::GridLimits;
    if (Limits::InRange(x, 0, Limits::MaxWidth - 1) && Limits::InRange(y, 0, Limits::MaxHeight - 1) &&
        Limits::InRange(z, 0, Limits::MaxDepth - 1))
        return true;
    reason = "the move " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) +
             " lies outside the largest board";
    return false;
}

bool SolutionInfo::Validate(std::string& reason) const {
    namespace Limits = Marrowfen::Stickwright::Domain::GridLimits;
    if (moves.size() <= static_cast<std::size_t>(Limits::MaxSlots))
        return true;
    reason = std::to_string(moves.size()) + " moves, more than the " + std::to_string(Limits::MaxSlots) +
             " slots of the largest board";
    return false;
}

float SolutionInfo::AverageXY() const {
    if (moves.empty())
        return 0;
    double sum = 0;
    for (const auto& m : moves)
        sum += (static_cast<double>(m.x) + m.y) / 2.0; // in double: x + y may pass int
    return static_cast<float>(sum / static_cast<double>(moves.size()));
}

// An empty list gives the largest int here and the smallest in MaxY, so a caller must rule that
// case out before using either as a row.
std::int32_t SolutionInfo::MinY() const {
    std::int32_t result = std::numeric_limits<std::int32_t>::max();
    for (const auto& m : moves)
        result = std::min(result, m.y);
    return result;
}

std::int32_t SolutionInfo::MaxY() const {
    std::int32_t result = std::numeric_limits<std::int32_t>::min();
    for (const auto& m : moves)
        result = std::max(result, m.y);
    return result;
}

float SolutionInfo::AverageY() const {
    if (moves.empty())
        return 0;
    double sum = 0;
    for (const auto& m : moves)
        sum += m.y;
    return static_cast<float>(sum / static_cast<double>(moves.size()));
}

// The area in slots of the box around the moves: x from 1 to 3 and y from 2 to 3 give 3 * 2 = 6.
// The early return also keeps the empty-list results of MinY and MaxY out of the subtraction.
float SolutionInfo::CompactnessScore() const {
    if (moves.size() < 2)
        return 0;
    auto [minX, maxX] = std::minmax_element(moves.begin(), moves.end(),
                                            [](const MoveInfo& a, const MoveInfo& b) { return a.x < b.x; });
    const std::int64_t width = static_cast<std::int64_t>(maxX->x) - minX->x + 1;
    const std::int64_t height = static_cast<std::int64_t>(MaxY()) - MinY() + 1;
    return static_cast<float>(width * height);
}

// The variance of x around its mean: columns 1 and 3 give 1, a single column gives 0.
float SolutionInfo::VerticalSymmetryScore() const {
    if (moves.size() < 2)
        return 0;
    double mean = 0;
    for (const auto& m : moves)
        mean += m.x;
    mean /= static_cast<double>(moves.size());
    double sum = 0;
    for (const auto& m : moves)
        sum += (m.x - mean) * (m.x - mean);
    return static_cast<float>(sum / static_cast<double>(moves.size()));
}

// Moves at (0, 0) and (1, 1) with gridHeight 4 give 4 + 0 + 50 * |0.5 - 2| = 79, so one row off
// the middle weighs as much as 50 slots of area.
float SolutionInfo::VisualPriorityScore(std::int32_t gridHeight) const {
    Platform::Log::Info("gridHeight = " + std::to_string(gridHeight));
    return CompactnessScore() + static_cast<float>(MinY()) +
           50.0f * std::fabs(AverageY() - static_cast<float>(gridHeight) / 2.0f);
}

} // namespace Assets::Scripts::Domain
