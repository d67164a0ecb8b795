// Rewriting the puzzle's first template from the board, in its source file and in memory.
#include <algorithm>
#include <limits>

#include "foundation/files/JsonFiles.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Board/BoardDebugViewModel.h"
#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "platform/Engine/Resources.h"
#include "platform/Json/Json.h"

namespace Marrowfen::Stickwright::Features::Board {

using Domain::Puzzle;

namespace {

// The shift that brings [low, high] inside [0, size): right when it starts left of 0, else left
// when it ends past the last slot.
std::int32_t SaveShift(std::int32_t low, std::int32_t high, std::int32_t size) {
    // The left edge is tested first and wins when the span is wider than size: with size 3 and
    // sticks from -1 to 3 the shift is 1, the span becomes 0 to 4, and the caller leaves out
    // columns 3 and 4.
    if (low < 0)
        return -low;
    if (high < size)
        return 0;
    // Reached only with low at 0 or more. Size 5 with sticks from 3 to 6 gives 5 - 1 - 6 = -2, so
    // the last one lands on slot 4.
    return size - 1 - high;
}

// A stick's position with the grid's shifts taken off, in the puzzle's own coordinates. x and y
// may be negative or past the shape's edge until the save shift is added.
struct LocalStick {
    std::int32_t x, y, z;
};

} // namespace

std::filesystem::path BoardDebugViewModel::PuzzleSourcePath(std::int32_t levelNumber) {
    return Platform::Engine::Resources::Root() / "puzzles" /
           ("puzzle-" + std::to_string(levelNumber) + ".json");
}

// Builds and encodes the template from the board, then writes the file, and swaps the loaded
// puzzle only after a successful write. Each return of false comes before that swap, so a failure
// leaves the puzzle in memory as it was.
bool BoardDebugViewModel::TryRewriteTemplateSolutionFromCurrentBoard(std::string& details) {
    details.clear();
    const auto puzzle = ShapePuzzle();
    const auto grid = GridViewModel();
    if (!puzzle || !grid || grid->GetPositions().Count() == 0 || puzzle->Shape.Count() == 0) {
        details = "puzzle/grid/positions is null";
        return false;
    }
    const std::int32_t C = puzzle->Shape.Width();
    const std::int32_t R = puzzle->Shape.Height();
    const std::int32_t P = puzzle->Shape.Depth();

    const auto& positions = grid->GetPositions();
    std::vector<LocalStick> sticks;
    std::int32_t minX = std::numeric_limits<std::int32_t>::max();
    std::int32_t minY = minX;
    std::int32_t maxX = std::numeric_limits<std::int32_t>::min();
    std::int32_t maxY = maxX;
    // Layers past the puzzle's depth are not read, so they count neither as placed nor as skipped.
    for (std::int32_t x = 0; x < positions.Width(); ++x)
        for (std::int32_t y = 0; y < positions.Height(); ++y)
            for (std::int32_t z = 0; z < std::min(P, positions.Depth()); ++z) {
                if (!positions.Get(x, y, z))
                    continue;
                // With ColShift 3, a stick in board column 5 gets local column 2. Layers have no
                // shift, so z is taken as is.
                const LocalStick s{x - grid->ColShift, y - grid->RowShift, z};
                sticks.push_back(s);
                minX = std::min(minX, s.x);
                maxX = std::max(maxX, s.x);
                minY = std::min(minY, s.y);
                maxY = std::max(maxY, s.y);
            }
    if (sticks.empty()) {
        details = "board has no matches to save";
        return false;
    }

    const std::int32_t dx = SaveShift(minX, maxX, C);
    const std::int32_t dy = SaveShift(minY, maxY, R);
    Domain::Array3D<bool> templ(C, R, P);
    int placed = 0;
    int skipped = 0;
    for (const LocalStick& s : sticks) {
        const std::int32_t x = s.x + dx;
        const std::int32_t y = s.y + dy;
        // One shift moves the whole figure and keeps the sticks' relative places; what still falls
        // outside is left out and counted, and the save goes on.
        if (x >= 0 && x < C && y >= 0 && y < R) {
            templ.Set(x, y, s.z, true);
            ++placed;
        } else {
            ++skipped;
        }
    }
    const std::vector<std::string> lines = EncodeShapeStrings(templ, puzzle->ShapeMode);
    if (lines.empty()) {
        details = "failed to encode template";
        return false;
    }

    // CurrentLevel counts from 0 and the file names from 1: CurrentLevel 4 is puzzle-5.json.
    const std::int32_t level = _gameDataModel ? _gameDataModel->CurrentLevel + 1 : 1;
    const std::filesystem::path path = PuzzleSourcePath(level);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        details = "file not found: " + path.string();
        return false;
    }
    const auto text = Foundation::Files::JsonFiles::ReadAll(path.string());
    if (!text) {
        details = "failed to read/parse puzzle json: the file cannot be read";
        return false;
    }
    auto parsed = Platform::Json::Parse(*text);
    if (!parsed) {
        details = "failed to read/parse puzzle json: " + parsed.Reason();
        return false;
    }
    Platform::Json::Value record = std::move(parsed.Value());
    if (record.is_null()) {
        details = "puzzle json is null";
        return false;
    }
    // A record the game could not load is left alone rather than rewritten.
    std::string reason;
    if (!Domain::PuzzleJSON::Parse(*text, &reason)) {
        details = "failed to read/parse puzzle json: " + reason;
        return false;
    }

    // Only the template and its offsets change; every other key of the file stays as written.
    Platform::Json::Value encoded = Platform::Json::Value::array();
    for (const std::string& line : lines)
        encoded.push_back(line);
    Platform::Json::Value& solutions = record["solutions"];
    // A missing or empty list becomes a list with just this template; otherwise entry 0 is
    // replaced and the later solutions stay.
    if (!solutions.is_array() || solutions.empty()) {
        solutions = Platform::Json::Value::array();
        solutions.push_back(std::move(encoded));
    } else {
        solutions[0] = std::move(encoded);
    }
    // The offset is the opposite of the shift, so template position plus offset gives the local
    // position back: a stick at -2 is stored at 0 with dx 2 and offset -2.
    record["solutionOffsetX"] = -dx;
    record["solutionOffsetY"] = -dy;
    if (!Foundation::Files::JsonFiles::SafeWrite(path.string(), Platform::Json::Dump(record, 2) + "\n")) {
        details = "failed to save puzzle json: cannot write " + path.string();
        return false;
    }

    // The loaded puzzle is immutable and shared by the board, the win check and the overlays: each
    // gets the same updated copy.
    auto updated = std::make_shared<Puzzle>(*puzzle);
    // Follows the same cases as the file, so that the puzzle in memory and the one on disk hold
    // the same first solution.
    if (!updated->Solutions)
        updated->Solutions.emplace();
    if (updated->Solutions->empty())
        updated->Solutions->push_back(templ);
    else
        updated->Solutions->front() = templ;
    updated->SolutionOffsetX = -dx;
    updated->SolutionOffsetY = -dy;
    std::shared_ptr<const Puzzle> shared = std::move(updated);
    grid->_puzzle.SetValue(shared);
    if (_boardDataModel) {
        // The flag has to be up before SetValue and down right after it, so that only this one
        // change of ShapePuzzle counts as a republish.
        _republishingPuzzle = true;
        _boardDataModel->ShapePuzzle.SetValue(shared);
        _republishingPuzzle = false;
    }

    details = "level=" + std::to_string(level) + ", matches=" + std::to_string(placed) +
              ", rows=" + std::to_string(lines.size()) + ", saveShift(dx=" + std::to_string(dx) +
              ",dy=" + std::to_string(dy) + "), solutionOffset(dx=" + std::to_string(-dx) +
              ",dy=" + std::to_string(-dy) + "), skippedOutOfBounds=" + std::to_string(skipped);
    return true;
}

} // namespace Marrowfen::Stickwright::Features::Board
