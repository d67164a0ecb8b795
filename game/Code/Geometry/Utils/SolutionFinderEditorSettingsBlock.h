#pragma once
// The limits an editor viewer passes to the solution finder, part of the game's configuration.
#include <cstdint>
#include <string>

namespace Marrowfen::Stickwright::Geometry {

struct SolutionFinderEditorSettingsBlock {
    std::int32_t puzzleViewerMaxSolutions = 1000;
    float puzzleViewerMaxStatesRemoveMillions = 0.02f;
    float puzzleViewerMaxStatesAddMillions = 0.5f;
    float puzzleViewerMaxStatesMoveMillions = 5.0f;
    std::int32_t puzzleViewerLevelTimeoutSeconds = 120;

    std::int32_t PuzzleViewerMaxSolutions() const { return puzzleViewerMaxSolutions; }
    std::int32_t PuzzleViewerLevelTimeoutSeconds() const { return puzzleViewerLevelTimeoutSeconds; }
    std::int32_t PuzzleViewerMaxStatesRemove() const {
        return FromMillions(puzzleViewerMaxStatesRemoveMillions);
    }
    std::int32_t PuzzleViewerMaxStatesAdd() const { return FromMillions(puzzleViewerMaxStatesAddMillions); }
    std::int32_t PuzzleViewerMaxStatesMove() const { return FromMillions(puzzleViewerMaxStatesMoveMillions); }

    // The field times a million as a single-precision product, rounded half to even, at least 1.
    static std::int32_t FromMillions(float millions);

    // The block of a configuration file ("SolutionFinderEditorSettings"); the defaults when the
    // file is missing or unreadable, with a warning for an unreadable one.
    static SolutionFinderEditorSettingsBlock LoadFromConfigFile(const std::string& path);

    template <class V> void Fields(V& v) {
        v("puzzleViewerMaxSolutions", puzzleViewerMaxSolutions);
        v("puzzleViewerMaxStatesRemoveMillions", puzzleViewerMaxStatesRemoveMillions);
        v("puzzleViewerMaxStatesAddMillions", puzzleViewerMaxStatesAddMillions);
        v("puzzleViewerMaxStatesMoveMillions", puzzleViewerMaxStatesMoveMillions);
        v("puzzleViewerLevelTimeoutSeconds", puzzleViewerLevelTimeoutSeconds);
    }
};

} // namespace Marrowfen::Stickwright::Geometry
