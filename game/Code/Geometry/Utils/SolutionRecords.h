#pragma once
// The records of a solution file ("puzzles/puzzle-N-sln.json"): the symmetry-grouped solutions
// of one shape puzzle, each a list of puzzle-local moves, with the scores a solution computes.
// Read through Platform::Json, a file whose moves name slots outside the largest board
// (Domain::GridLimits) or whose solutions move more sticks than it has slots is no record.
#include "game/Code/Domain/GridLimits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Domain {

struct MoveInfo {
    MoveInfo() = default;
    MoveInfo(std::int32_t x, std::int32_t y, std::int32_t z, bool isRemove)
        : x(x), y(y), z(z), isRemove(isRemove) {}

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    bool isRemove = false;

    bool operator==(const MoveInfo&) const = default;
    template <class V> void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("isRemove", isRemove);
    }
    // A move read from a file names a slot of the largest board.
    bool Validate(std::string& reason) const;
};

struct SolutionInfo {
    std::vector<MoveInfo> moves;

    float AverageXY() const;
    std::int32_t MinY() const;
    std::int32_t MaxY() const;
    float AverageY() const;
    // The area of the moves' bounding box in slots.
    float CompactnessScore() const;
    // The spread of the moves across the columns.
    float VerticalSymmetryScore() const;
    float VisualPriorityScore(std::int32_t gridHeight) const;

    bool operator==(const SolutionInfo&) const = default;
    template <class V> void Fields(V& v) { v("moves", moves); }
    // No solution moves more sticks than the largest board has slots.
    bool Validate(std::string& reason) const;
};

struct SolutionGroup {
    SolutionGroup() = default;
    explicit SolutionGroup(std::string symmetryType) : symmetryType(std::move(symmetryType)) {}

    std::vector<SolutionInfo> solutions;
    // "d4" (square grouping), "rotational" (triangle grouping) or "none".
    std::string symmetryType = "none";
    std::optional<std::string> canonicalKey;

    bool operator==(const SolutionGroup&) const = default;
    template <class V> void Fields(V& v) {
        v("solutions", solutions);
        v("symmetryType", symmetryType);
        v("canonicalKey", canonicalKey);
    }
};

struct SolutionsData {
    std::optional<std::string> puzzleName;
    std::int32_t solutionsCount = 0;
    std::vector<SolutionGroup> groups;
    std::optional<std::string> searchMode;
    bool isSearchModeOverride = false;

    bool operator==(const SolutionsData&) const = default;
    template <class V> void Fields(V& v) {
        v("puzzleName", puzzleName);
        v("solutionsCount", solutionsCount);
        v("groups", groups);
        v("searchMode", searchMode);
        v("isSearchModeOverride", isSearchModeOverride);
    }
};

} // namespace Assets::Scripts::Domain
