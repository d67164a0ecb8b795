/*
 * Reads a shape puzzle record from JSON and rejects one that the board could not show or play.
 * FromJson pulls the fields through a Reader, which keeps the first error, and then calls
 * CheckBounds on the filled record. That check decodes the figure and the stored solutions with
 * Puzzle's own decoder on a scratch puzzle, so sticks outside the grid or the board are found at
 * load time. Size limits are tested while reading, before large lists are copied or grids are
 * built from them.
 */
#include "game/Code/Domain/PuzzleJSON.h"

#include "game/Code/Domain/EnumMembers.h"
#include "game/Code/Domain/GridLimits.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Grid/BoardGridSize.h"
#include "platform/Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Marrowfen::Stickwright::Domain {

namespace {

// Typed access to one JSON object, which must outlive the reader since only a reference is held.
// The getters that take a key return true and leave the output untouched when it is absent or
// null, so the record's defaults stay; a wrong type records an error and returns false.
struct Reader {
    const nlohmann::json& object;
    std::string error;

    const nlohmann::json* Find(const char* key) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null())
            return nullptr;
        return &*it;
    }
    bool Fail(std::string message) {
        // Keeps the first message, so a later failure cannot hide the original cause. The false
        // result lets callers fail and return in one statement.
        if (error.empty())
            error = std::move(message);
        return false;
    }
    bool Int(const char* key, std::int32_t& out) {
        if (auto* j = Find(key)) {
            auto v = EnumText::Int32(*j);
            if (!v)
                return Fail(std::string("'") + key + "' is not a 32-bit whole number");
            out = *v;
        }
        return true;
    }
    bool Bool(const char* key, bool& out) {
        if (auto* j = Find(key)) {
            if (!j->is_boolean())
                return Fail(std::string("'") + key + "' is not a boolean");
            out = j->get<bool>();
        }
        return true;
    }
    template <class E, std::size_t N>
    bool Enum(const char* key, const EnumText::Member<E> (&members)[N], E& out) {
        if (auto* j = Find(key)) {
            auto v = EnumText::Parse(members, *j);
            if (!v)
                return Fail(std::string("'") + key + "' is not a member name or number");
            out = *v;
        }
        return true;
    }
    bool String(const char* key, std::optional<std::string>& out) {
        if (auto* j = Find(key)) {
            if (!j->is_string())
                return Fail(std::string("'") + key + "' is not a string");
            out = j->get<std::string>();
        }
        return true;
    }
    // Takes the value rather than a key because it serves both "shape" and each entry of
    // "solutions". Lines are appended to out as they pass, so after a failure out holds only part
    // of the list and must not be used.
    bool Strings(const nlohmann::json& j, const std::string& what, std::vector<std::string>& out) {
        if (!j.is_array())
            return Fail("'" + what + "' is not an array of strings");
        // Checked before any line is copied, so an oversized array costs no further memory here.
        if (j.size() > GridLimits::MaxShapeLines)
            return Fail("'" + what + "' has " + std::to_string(j.size()) + " lines, more than the " +
                        std::to_string(GridLimits::MaxShapeLines) + " of the largest board");
        for (const auto& line : j) {
            if (!line.is_string())
                return Fail("'" + what + "' is not an array of strings");
            const auto& text = line.get_ref<const std::string&>();
            if (CodePointCount(text) > GridLimits::MaxShapeLineCodePoints)
                return Fail("'" + what + "' has a line longer than the " +
                            std::to_string(GridLimits::MaxShapeLineCodePoints) +
                            " characters of the largest board");
            out.push_back(text);
        }
        return true;
    }
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). A block character
    // E2 96 88 followed by '.' is 4 bytes but counts as 2. For well-formed text this equals the
    // number of columns the shape decoder sees.
    static std::size_t CodePointCount(const std::string& text) {
        return static_cast<std::size_t>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }
    bool Triples(const char* key, std::optional<std::vector<MatchJSON>>& out) {
        auto* j = Find(key);
        if (!j)
            return true;
        if (!j->is_array())
            return Fail(std::string("'") + key + "' is not an array");
        if (j->size() > static_cast<std::size_t>(GridLimits::MaxSlots))
            return Fail(std::string("'") + key + "' has more entries than the largest board has slots");
        // Collected in a local list and moved to out only once every entry has passed. An absent
        // key leaves out as nullopt while an empty array gives an empty list, and CheckBounds
        // treats the two differently.
        std::vector<MatchJSON> list;
        for (const auto& entry : *j) {
            if (!entry.is_object())
                return Fail(std::string("'") + key + "' holds an entry that is not an object");
            // Each entry has its own reader, whose message is then prefixed with the outer key. A
            // coordinate missing from the entry keeps its MatchJSON default.
            Reader inner{entry, {}};
            MatchJSON m;
            if (!inner.Int("x", m.x) || !inner.Int("y", m.y) || !inner.Int("position", m.position))
                return Fail(std::string("'") + key + "': " + inner.error);
            if (!GridLimits::InRange(m.x, 0, GridLimits::MaxWidth - 1) ||
                !GridLimits::InRange(m.y, 0, GridLimits::MaxHeight - 1) ||
                !GridLimits::InRange(m.position, 0, GridLimits::MaxDepth - 1))
                return Fail(std::string("'") + key + "' holds the slot " + m.ToString() +
                            ", outside the largest board");
            list.push_back(m);
        }
        out = std::move(list);
        return true;
    }
};

} // namespace

std::optional<PuzzleJSON> PuzzleJSON::Parse(const std::string& text, std::string* error) {
    auto json = Platform::Json::ParseUnordered(text);
    if (!json) {
        if (error)
            *error = "the text is not JSON: " + json.Reason();
        return std::nullopt;
    }
    return FromJson(json.Value(), error);
}

std::optional<PuzzleJSON> PuzzleJSON::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::optional<PuzzleJSON> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!json.is_object())
        return fail("the record is not a JSON object");

    PuzzleJSON r;
    Reader in{json, {}};
    // The chain stops at the first field that fails, leaving its message in the reader. Absent
    // fields keep the defaults of the record.
    bool ok = in.Int("formatVersion", r.formatVersion) && in.Triples("shapeV2", r.shapeV2) &&
              in.Triples("solutionV2", r.solutionV2) && in.String("name", r.name) &&
              in.Enum("difficulty", Members::Difficulty, r.difficulty) && in.Int("parts", r.parts) &&
              in.Int("shapeWidth", r.shapeWidth) && in.Int("shapeHeight", r.shapeHeight) &&
              in.Enum("shapeMode", Members::ShapeMode, r.shapeMode) &&
              in.Enum("gameMode", Members::GameMode, r.gameMode) &&
              in.Int("gameShapeValue", r.gameShapeValue) && in.Int("gameModeValue", r.gameModeValue) &&
              in.Int("hexagon", r.hexagon) && in.Bool("isEqualShapes", r.isEqualShapes) &&
              in.Int("solutionOffsetX", r.solutionOffsetX) && in.Int("solutionOffsetY", r.solutionOffsetY) &&
              in.Enum("screenSize", Members::ScreenSize, r.screenSize);
    if (ok) {
        if (auto* t = in.Find("targets")) {
            if (!t->is_object())
                return fail("'targets' is not an object");
            // The target counts sit in a nested object and are read before being stored, so
            // r.targets stays nullopt unless the key is there. A kind missing from the object
            // keeps its default count.
            Reader tr{*t, {}};
            TargetsJSON targets;
            if (!tr.Int("QUADRANGLE", targets.QUADRANGLE) || !tr.Int("SQUARE", targets.SQUARE) ||
                !tr.Int("TRIANGLE", targets.TRIANGLE) || !tr.Int("HEXAGON", targets.HEXAGON))
                return fail("'targets': " + tr.error);
            r.targets = targets;
        }
        if (auto* s = in.Find("shape")) {
            std::vector<std::string> lines;
            ok = in.Strings(*s, "shape", lines);
            // Stored even when a line failed, which does no harm because ok is then false and the
            // record is never returned.
            r.shape = std::move(lines);
        }
    }
    if (ok) {
        if (auto* s = in.Find("solutions")) {
            if (!s->is_array())
                return fail("'solutions' is not an array");
            if (s->size() > GridLimits::MaxStoredSolutions)
                return fail("'solutions' holds more than " + std::to_string(GridLimits::MaxStoredSolutions) +
                            " figures");
            std::vector<std::vector<std::string>> all;
            for (const auto& entry : *s) {
                std::vector<std::string> lines;
                // One bad figure ends the loop. A null entry is bad too, since null is skipped
                // only for keys, not inside the array.
                if (!in.Strings(entry, "solutions", lines))
                    break;
                all.push_back(std::move(lines));
            }
            // The error was empty on entry, because ok was true, so an empty error here means that
            // every figure was read.
            ok = in.error.empty();
            r.solutions = std::move(all);
        }
    }
    if (!ok)
        return fail(in.error);
    // A grid kind outside the two would give a puzzle without a figure.
    if (r.shapeMode != PuzzleShapeModeType::SQUARE && r.shapeMode != PuzzleShapeModeType::TRIANGLE)
        return fail("'shapeMode' " + EnumName(r.shapeMode) + " is neither SQUARE nor TRIANGLE");
    // Runs last because it compares fields with each other and decodes the figure, which needs the
    // grid kind to be settled.
    if (auto reason = r.CheckBounds())
        return fail(*reason);
    return r;
}

namespace {
// Looks the value up in the name table, because an enum read from a number need not match a named
// member.
bool IsMember(PuzzleGameMode value) {
    return std::any_of(std::begin(Members::GameMode), std::end(Members::GameMode),
                       [&](const auto& m) { return m.value == value; });
}
// ALIGNMENT_OFF is the finder's own working size: no board lays a file out at it.
bool IsBoardSize(PuzzleScreenSize value) {
    return value != PuzzleScreenSize::ALIGNMENT_OFF &&
           std::any_of(std::begin(Members::ScreenSize), std::end(Members::ScreenSize),
                       [&](const auto& m) { return m.value == value; });
}
// The first stick of the grid that the board of this puzzle has no slot for, after its shift.
std::optional<std::string> OffTheBoard(const Array3D<bool>& grid, const Puzzle& puzzle, const char* what) {
    const Features::Grid::GridSize board = Features::Grid::BoardGridSize(puzzle);
    for (std::int32_t z = 0; z < grid.Depth(); ++z)
        for (std::int32_t y = 0; y < grid.Height(); ++y)
            for (std::int32_t x = 0; x < grid.Width(); ++x)
                if (grid.Get(x, y, z) && (x + board.ColShift >= board.Col || y + board.RowShift >= board.Row))
                    return std::string("a stick of ") + what + " at " + std::to_string(x) + ", " +
                           std::to_string(y) + " lies off the " + std::to_string(board.Col) + " x " +
                           std::to_string(board.Row) + " board of the screen size " +
                           EnumName(puzzle.screenSize);
    return std::nullopt;
}

// Counts the set slots over all layers, which is the number of sticks the player can take from the
// figure.
std::int32_t Sticks(const Array3D<bool>& grid) {
    std::int32_t count = 0;
    for (std::int32_t z = 0; z < grid.Depth(); ++z)
        for (std::int32_t y = 0; y < grid.Height(); ++y)
            for (std::int32_t x = 0; x < grid.Width(); ++x)
                count += grid.Get(x, y, z) ? 1 : 0;
    return count;
}
} // namespace

// Returns nullopt when the record is playable, otherwise the reason it is not. Plain range checks
// come first, because the decoding below builds grids from the declared sizes; the stick counts
// come last, because they need the decoded figure.
std::optional<std::string> PuzzleJSON::CheckBounds() const {
    using namespace GridLimits;
    if (!IsMember(gameMode))
        return "'gameMode' " + EnumName(gameMode) + " is not a game mode";
    if (!IsBoardSize(screenSize))
        return "'screenSize' " + EnumName(screenSize) + " is not a screen size a board lays out";
    // Zero is allowed here: the decoder then measures the size from the text, and the measured
    // size is checked after decoding.
    if (!InRange(shapeWidth, 0, MaxWidth) || !InRange(shapeHeight, 0, MaxHeight))
        return "the size " + std::to_string(shapeWidth) + " x " + std::to_string(shapeHeight) +
               " is larger than the largest board (" + std::to_string(MaxWidth) + " x " +
               std::to_string(MaxHeight) + ")";
    if (!InRange(gameModeValue, 0, MaxSlots))
        return "'gameModeValue' " + std::to_string(gameModeValue) + " is not a move count from 0 to " +
               std::to_string(MaxSlots);
    if (!InRange(solutionOffsetX, -MaxWidth, MaxWidth) || !InRange(solutionOffsetY, -MaxHeight, MaxHeight))
        return "the solution offset " + std::to_string(solutionOffsetX) + ", " +
               std::to_string(solutionOffsetY) + " lies outside the largest board";

    // The figure and the stored solutions decode as the board will decode them.
    const bool hasFigure = formatVersion > 1 ? shapeV2.has_value() : shape.has_value();
    // Carries only what the decoder, the board size and the messages need. No task text is
    // composed, so this check does not depend on the localization table.
    Puzzle scratch;
    scratch.formatVersion = formatVersion;
    scratch.ShapeMode = shapeMode;
    scratch.shapeWidth = shapeWidth;
    scratch.shapeHeight = shapeHeight;
    scratch.shapeV2 = shapeV2;
    scratch.screenSize = screenSize;
    scratch.Name = name.value_or(std::string());
    Array3D<bool> figure;
    std::optional<std::string> offBoard;
    try {
        // May replace a zero size in scratch with the measured one, which the solutions, the board
        // size and the messages below then use.
        figure = Puzzle::decodeShape(shape, scratch);
        offBoard = OffTheBoard(figure, scratch, "the figure");
        if (solutions)
            for (const auto& lines : *solutions) {
                // Each solution decodes on its own copy, so it starts from the figure's size and
                // cannot change scratch for the next one.
                Puzzle copy = scratch;
                const Array3D<bool> solution = Puzzle::decodeShape(lines, copy);
                // Keeps the first stick found off the board, but the remaining solutions are still
                // decoded so that a stick outside the grid is reported as well.
                if (!offBoard)
                    offBoard = OffTheBoard(solution, copy, "a stored solution");
            }
    } catch (const std::exception& e) {
        return std::string("a stick lies outside the size ") + std::to_string(scratch.shapeWidth) + " x " +
               std::to_string(scratch.shapeHeight) + ": " + e.what();
    }
    // Repeats the size check for measured sizes. It comes before offBoard is returned, so an
    // oversized figure is reported as such and not by one of its sticks.
    if (!InRange(scratch.shapeWidth, 0, MaxWidth) || !InRange(scratch.shapeHeight, 0, MaxHeight))
        return "the figure's size " + std::to_string(scratch.shapeWidth) + " x " +
               std::to_string(scratch.shapeHeight) + " is larger than the largest board";
    if (offBoard)
        return offBoard;
    // Without a figure there are no sticks to compare the move count with.
    if (!hasFigure)
        return std::nullopt;
    // A stick may go to any slot of the board, which can be larger than the figure's own grid.
    const Features::Grid::GridSize board = Features::Grid::BoardGridSize(scratch);
    const std::int32_t sticks = Sticks(figure);
    // Takes the larger of the figure's own grid and the board at the figure's depth. A 5 x 6 board
    // with depth 2 has 60 slots, so a smaller figure with 10 sticks leaves 50 free.
    const std::int32_t slots = std::max(figure.Count(), board.Col * board.Row * figure.Depth());
    const std::int32_t freeSlots = slots - sticks;
    // REMOVE and MOVE pick sticks up, so the figure must hold enough: a value of 4 fails on 3
    // sticks.
    if ((gameMode == PuzzleGameMode::REMOVE || gameMode == PuzzleGameMode::MOVE) && gameModeValue > sticks)
        return "'gameModeValue' " + std::to_string(gameModeValue) +
               " asks for more sticks than the figure's " + std::to_string(sticks);
    // ADD and MOVE put sticks down. MOVE has to pass both tests, and the slots its own sticks
    // leave are not counted as free.
    if ((gameMode == PuzzleGameMode::ADD || gameMode == PuzzleGameMode::MOVE) && gameModeValue > freeSlots)
        return "'gameModeValue' " + std::to_string(gameModeValue) + " asks for more free slots than the " +
               std::to_string(freeSlots) + " of the board";
    return std::nullopt;
}

} // namespace Marrowfen::Stickwright::Domain
