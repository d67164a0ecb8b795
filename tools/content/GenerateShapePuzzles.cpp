// Writes puzzles/puzzle-1.json ... from the list of figures and levels in shape-puzzles.txt.
// Where a goal's count is left open ("?"), every value is tried with the game's solution finder
// and the one whose answers fall into the fewest symmetry groups wins (then the fewest answers,
// then the smaller value). A level takes the first of its alternatives that has an answer in at
// most three symmetry groups and is not the puzzle of an earlier level (up to a rotation or
// mirror of the grid). Each file stores the first answer of its first group as the solution
// the overlay draws; "divide into parts" levels store their answer with every rotated and
// mirrored copy. Also writes the list of levels that get a solution file.
// Usage: content-shapes LIST_FILE OUTPUT_DIR SOLVE_LIST
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/Code/Domain/EnumMembers.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Domain/PuzzleTypes.h"
#include "game/Code/Features/Grid/BoardGridSize.h"
#include "game/Code/Geometry/Triangle/HexagonShapeCalculator.h"
#include "game/Code/Geometry/Utils/ShapeStringEncoder.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SolutionFinderEditorSettingsBlock.h"
#include "platform/Core/Log.h"
#include "tools/content/PuzzleIdentity.h"

namespace {

using namespace Marrowfen::Stickwright;
using Domain::Array3D;
using Domain::Puzzle;
using Geometry::SolutionFinder;
using Stick = std::tuple<int, int, int>;
using Content::FigureKey;
using Content::PuzzleKey;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

int Number(const std::string& text) {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size())
        Fail("not a number: " + text);
    return value;
}

struct Figure {
    Puzzle::ShapeModeType grid = Puzzle::ShapeModeType::SQUARE;
    std::set<Stick> sticks;
};

void AddUnitSquare(Figure& f, int x, int y) {
    f.sticks.insert({x, y, 0});
    f.sticks.insert({x, y + 1, 0});
    f.sticks.insert({x, y, 1});
    f.sticks.insert({x + 1, y, 1});
}

// Triangle t of the strip between vertex rows r and r + 1, counted from the left: even t point
// up (apex at vertex (t / 2, r)), odd t point down (top side from vertex (t / 2, r)).
void AddUnitTriangle(Figure& f, int r, int t) {
    const int x = t / 2;
    if (t % 2 == 0) {
        f.sticks.insert({x, r, 0});
        f.sticks.insert({x, r, 1});
        f.sticks.insert({x - (r % 2), r + 1, 2});
    } else {
        f.sticks.insert({x, r, 2});
        f.sticks.insert({x, r, 1});
        f.sticks.insert({x + 1, r, 0});
    }
}

// Whether a triangle-grid stick has an end at vertex (x, y).
bool TouchesVertex(const Stick& s, int x, int y) {
    const auto [sx, sy, z] = s;
    if (sx == x && sy == y)
        return true;
    const int p = sy % 2;
    const int ex = z == 2 ? sx + 1 : z == 0 ? sx - p : sx + 1 - p;
    const int ey = z == 2 ? sy : sy + 1;
    return ex == x && ey == y;
}

bool IsMask(const std::string& item) {
    return item.find_first_not_of("X.|") == std::string::npos;
}

// Items of both grids: "+x,y,z" and "-x,y,z" add or take away one stick; a mask such as
// "X.X|XXX" lays unit squares (square grid: column, row) or unit triangles (triangle grid: row r
// is strip r and column c the triangle above or below column c of the next strip, pointing up
// where r + c is even) where it holds an X.
// Square items: "x,y" a unit square by its top-left point, "x,y+WxH" a rectangle of them,
// "x,y@WxH" only the outline of that rectangle.
// Triangle items: "r:t" or "r:t-u", triangles t (to u) of strip r; "hex@x,y" the six triangles
// around vertex (x, y), "ring@x,y" only their rim.
void AddItem(Figure& f, const std::string& item) {
    if (item[0] == '+' || item[0] == '-') {
        const auto v = Split(item.substr(1), ',');
        if (v.size() != 3)
            Fail("bad stick " + item);
        const Stick s{Number(v[0]), Number(v[1]), Number(v[2])};
        if (item[0] == '+')
            f.sticks.insert(s);
        else if (f.sticks.erase(s) == 0)
            Fail("no stick to take away at " + item);
        return;
    }
    const bool square = f.grid == Puzzle::ShapeModeType::SQUARE;
    if (IsMask(item)) {
        const auto rows = Split(item, '|');
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                if (rows[r][c] == 'X') {
                    if (square)
                        AddUnitSquare(f, c, r);
                    else // odd strips start with a downward triangle, so columns line up
                        AddUnitTriangle(f, r, c + r % 2);
                }
        return;
    }
    if (square) {
        const bool outline = item.find('@') != std::string::npos;
        const auto parts = Split(item, outline ? '@' : '+');
        const auto xy = Split(parts.at(0), ',');
        if (xy.size() != 2)
            Fail("bad square item " + item);
        const int x0 = Number(xy[0]), y0 = Number(xy[1]);
        int w = 1, h = 1;
        if (parts.size() == 2) {
            const auto wh = Split(parts[1], 'x');
            if (wh.size() != 2)
                Fail("bad size in " + item);
            w = Number(wh[0]);
            h = Number(wh[1]);
        }
        if (outline) {
            for (int i = 0; i < w; ++i) {
                f.sticks.insert({x0 + i, y0, 0});
                f.sticks.insert({x0 + i, y0 + h, 0});
            }
            for (int j = 0; j < h; ++j) {
                f.sticks.insert({x0, y0 + j, 1});
                f.sticks.insert({x0 + w, y0 + j, 1});
            }
            return;
        }
        for (int x = x0; x < x0 + w; ++x)
            for (int y = y0; y < y0 + h; ++y)
                AddUnitSquare(f, x, y);
        return;
    }
    if (item.starts_with("hex@") || item.starts_with("ring@")) {
        const bool rim = item[0] == 'r';
        const auto xy = Split(item.substr(item.find('@') + 1), ',');
        if (xy.size() != 2)
            Fail("bad hexagon " + item);
        const int x = Number(xy[0]), y = Number(xy[1]);
        if (y < 1)
            Fail("a hexagon's centre lies below the first row: " + item);
        Figure hexagon{f.grid, {}};
        const int p = (y - 1) % 2;
        for (int t = 2 * (x - 1 + p); t <= 2 * (x + p); ++t)
            AddUnitTriangle(hexagon, y - 1, t);
        for (int t = 2 * x - 1; t <= 2 * x + 1; ++t)
            AddUnitTriangle(hexagon, y, t);
        for (const auto& s : hexagon.sticks)
            if (!rim || !TouchesVertex(s, x, y))
                f.sticks.insert(s);
        return;
    }
    const auto colon = Split(item, ':');
    if (colon.size() != 2)
        Fail("bad triangle item " + item);
    const int r = Number(colon[0]);
    const auto range = Split(colon[1], '-');
    const int from = Number(range.at(0));
    const int to = range.size() > 1 ? Number(range[1]) : from;
    for (int t = from; t <= to; ++t)
        AddUnitTriangle(f, r, t);
}

struct Level {
    std::string figure;
    Puzzle::GameMode mode = Puzzle::GameMode::REMOVE;
    int moves = 0;
    // Goal: exactly one of these kinds.
    std::optional<int> shapes; // -2 stands for "?"
    bool equal = false;
    std::vector<std::pair<Puzzle::ShapeType, int>> targets; // count -2 for "?"
    int hexagon = -1;
    int parts = 0;
    std::optional<int> pad;
    std::vector<std::vector<Stick>> answers; // parts: the sticks to add of each answer
    std::string line;
};

constexpr int Open = -2;

std::string NameOf(Puzzle::GameMode m) {
    return Domain::EnumText::Name(Domain::Members::GameMode, m);
}
std::string NameOf(Puzzle::ShapeType t) {
    return Domain::EnumText::Name(Domain::Members::ShapeType, t);
}
std::string NameOf(Puzzle::ScreenSize s) {
    return Domain::EnumText::Name(Domain::Members::ScreenSize, s);
}

// A member by its exact name, as the list writes it.
template <class E, std::size_t N>
std::optional<E> ByName(const Domain::EnumText::Member<E> (&members)[N], const std::string& name) {
    for (const auto& m : members)
        if (m.name == name)
            return m.value;
    return std::nullopt;
}

int CountOpen(const std::string& v) {
    return v == "?" ? Open : Number(v);
}

Level ParseLevel(const std::vector<std::string>& words, const std::string& line) {
    if (words.size() < 4)
        Fail("a level needs a figure, a mode, a move count and a goal: " + line);
    Level l;
    l.line = line;
    l.figure = words[1];
    const auto mode = ByName(Domain::Members::GameMode, words[2]);
    if (!mode)
        Fail("unknown mode in " + line);
    l.mode = *mode;
    l.moves = Number(words[3]);
    for (std::size_t i = 4; i < words.size(); ++i) {
        const auto kv = Split(words[i], '=');
        if (kv.size() != 2)
            Fail("bad goal " + words[i]);
        if (kv[0] == "shapes") {
            l.shapes = CountOpen(kv[1]);
        } else if (kv[0] == "equal") {
            l.shapes = CountOpen(kv[1]);
            l.equal = true;
        } else if (kv[0] == "hexagon") {
            l.hexagon = Number(kv[1]);
        } else if (kv[0] == "pad") {
            l.pad = Number(kv[1]);
        } else if (kv[0] == "parts") {
            l.parts = Number(kv[1]);
        } else if (kv[0] == "answer") {
            for (const auto& answer : Split(kv[1], '|')) {
                l.answers.emplace_back();
                for (const auto& s : Split(answer, ';')) {
                    const auto v = Split(s, ',');
                    l.answers.back().emplace_back(Number(v[0]), Number(v[1]), Number(v[2]));
                }
            }
        } else if (const auto type = ByName(Domain::Members::ShapeType, kv[0])) {
            l.targets.emplace_back(*type, CountOpen(kv[1]));
        } else {
            Fail("unknown goal " + words[i]);
        }
    }
    return l;
}

// The figure's grid: its points (square) or vertices (triangle), with an empty column at the right
// of a triangle figure: the board counts no triangle whose apex lies in its last column, and the
// empty column keeps every triangle of the figure clear of it.
// pad puts empty room around the figure (square: on every side; triangle: left, right and
// below, keeping the rows' parity) where moved and added sticks may go.
Puzzle MakePuzzle(const Figure& f, const std::string& name, int pad) {
    Puzzle p;
    p.formatVersion = 1;
    p.Name = name;
    p.ShapeMode = f.grid;
    // Square: the points the sticks reach. Triangle: the slots' columns and one empty column,
    // and a row below sticks that go down from the last row.
    const bool square = f.grid == Puzzle::ShapeModeType::SQUARE;
    int width = 0, height = 0;
    for (const auto& [x, y, z] : f.sticks) {
        if (x < 0 || y < 0)
            Fail(name + ": a stick lies left of or above the figure");
        width = std::max(width, square ? x + (z == 0 ? 2 : 1) : x + 2);
        height = std::max(height, square ? y + (z == 1 ? 2 : 1) : y + (z == 2 ? 1 : 2));
    }
    const int padRows = square ? pad : 0;
    p.shapeWidth = width + 2 * pad;
    p.shapeHeight = height + padRows + pad;
    p.Shape = Array3D<bool>(p.shapeWidth, p.shapeHeight, p.ShapeDepth());
    for (const auto& [x, y, z] : f.sticks)
        p.Shape.Set(x + pad, y + padRows, z, true);
    p.Hexagon = -1;
    p.GameShapeValue = -1;
    return p;
}

// The smallest board layout class that holds the figure after its shift.
Puzzle::ScreenSize ScreenFor(Puzzle& p) {
    for (auto s : {Puzzle::ScreenSize::NORMAL, Puzzle::ScreenSize::BIG5, Puzzle::ScreenSize::BIG6,
                   Puzzle::ScreenSize::BIG7}) {
        p.screenSize = s;
        const auto size = Features::Grid::BoardGridSize(p);
        if (size.ColShift + p.shapeWidth <= size.Col && size.RowShift + p.shapeHeight <= size.Row)
            return s;
    }
    Fail(p.Name + ": the figure fits no board");
}

struct Found {
    std::vector<SolutionFinder::GridState> solutions;
    std::size_t groups = 0;
};

std::int64_t Choose(std::int64_t n, std::int64_t k) {
    return SolutionFinder::CalculateCombinations(n, k);
}

// The finder's complete result within the authoring tool's default limits, or a failure when the
// search would stop at a limit.
Found Solve(const Puzzle& p) {
    const Geometry::SolutionFinderEditorSettingsBlock limits;
    const auto n = static_cast<std::int64_t>(SolutionFinder::GetAllMatchPositions(p).size());
    const auto e = static_cast<std::int64_t>(SolutionFinder::GetAllEmptyMatchPositions(p).size());
    const int k = p.GameModeValue;
    int states = limits.PuzzleViewerMaxStatesMove();
    if (p.gameMode == Puzzle::GameMode::REMOVE) {
        states = limits.PuzzleViewerMaxStatesRemove();
        if (Choose(n, k) > 100000)
            Fail(p.Name + ": too many sticks to remove from");
    } else if (p.gameMode == Puzzle::GameMode::ADD) {
        states = limits.PuzzleViewerMaxStatesAdd();
        if (Choose(e, k) > states)
            Fail(p.Name + ": too many places to add to");
    } else if (Choose(n, k) * Choose(e, k) > states) {
        Fail(p.Name + ": too many moves to try");
    }
    SolutionFinder finder;
    Found f;
    f.solutions = finder.FindAllSolutions(p, limits.PuzzleViewerMaxSolutions(), states);
    if (static_cast<int>(f.solutions.size()) >= limits.PuzzleViewerMaxSolutions())
        Fail(p.Name + ": too many solutions");
    f.groups = f.solutions.empty() ? 0 : finder.GroupSolutionsBySymmetry(f.solutions, p).size();
    return f;
}

std::int32_t Hexagons(const Array3D<bool>& grid) {
    SolutionFinder::GridDataProviderAdapter adapter(grid);
    return Geometry::HexagonShapeCalculator().Calculate(adapter, false).Shapes;
}

// The square figure's point grid maps onto itself under these; each is one of the eight.
std::vector<Array3D<bool>> SquareImages(const Array3D<bool>& g) {
    const int w = g.Width(), h = g.Height();
    std::vector<Array3D<bool>> images;
    for (int v = 0; v < 8; ++v) {
        if (v % 2 == 1 && w != h && v < 4)
            continue;
        if (v >= 6 && w != h)
            continue;
        auto map = [&](int x, int y) -> std::pair<int, int> {
            switch (v) {
            case 0:
                return {x, y};
            case 1:
                return {h - 1 - y, x};
            case 2:
                return {w - 1 - x, h - 1 - y};
            case 3:
                return {y, w - 1 - x};
            case 4:
                return {x, h - 1 - y};
            case 5:
                return {w - 1 - x, y};
            case 6:
                return {y, x};
            default:
                return {h - 1 - y, w - 1 - x};
            }
        };
        Array3D<bool> out(w, h, 2);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                for (int z = 0; z < 2; ++z) {
                    if (!g.Get(x, y, z))
                        continue;
                    auto a = map(x, y);
                    auto b = map(x + (z == 0 ? 1 : 0), y + (z == 1 ? 1 : 0));
                    const int nx = std::min(a.first, b.first), ny = std::min(a.second, b.second);
                    const int nz = a.second == b.second ? 0 : 1;
                    out.Set(nx, ny, nz, true);
                }
        images.push_back(std::move(out));
    }
    return images;
}

bool Same(const Array3D<bool>& a, const Array3D<bool>& b) {
    return SolutionFinder::AreShapesEqual(a, b);
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines, const std::string& indent) {
    out << "[\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        out << indent << "  \"" << lines[i] << "\"" << (i + 1 < lines.size() ? "," : "") << "\n";
    out << indent << "]";
}

void WriteFile(const std::filesystem::path& path, const Puzzle& p, const std::string& difficulty) {
    std::ofstream out(path, std::ios::binary);
    out << "{\n";
    out << "  \"formatVersion\": 1,\n";
    out << "  \"name\": \"" << p.Name << "\",\n";
    out << "  \"difficulty\": \"" << difficulty << "\",\n";
    out << "  \"shapeMode\": \"" << Domain::EnumText::Name(Domain::Members::ShapeMode, p.ShapeMode)
        << "\",\n";
    out << "  \"gameMode\": \"" << NameOf(p.gameMode) << "\",\n";
    out << "  \"gameModeValue\": " << p.GameModeValue << ",\n";
    out << "  \"gameShapeValue\": " << p.GameShapeValue << ",\n";
    if (!p.Targets.empty()) {
        out << "  \"targets\": {";
        for (std::size_t i = 0; i < p.Targets.size(); ++i)
            out << (i ? ", " : "") << "\"" << NameOf(p.Targets[i].first) << "\": " << p.Targets[i].second;
        out << "},\n";
    }
    out << "  \"hexagon\": " << p.Hexagon << ",\n";
    out << "  \"isEqualShapes\": " << (p.IsEqualShapes ? "true" : "false") << ",\n";
    out << "  \"parts\": " << p.Parts << ",\n";
    out << "  \"screenSize\": \"" << NameOf(p.screenSize) << "\",\n";
    out << "  \"shapeWidth\": " << p.shapeWidth << ",\n";
    out << "  \"shapeHeight\": " << p.shapeHeight << ",\n";
    out << "  \"shape\": ";
    WriteLines(out, Geometry::ShapeStringEncoder::EncodeShapeStrings(p.Shape, p.ShapeMode), "  ");
    out << ",\n  \"solutions\": [\n";
    for (std::size_t i = 0; i < p.Solutions->size(); ++i) {
        out << "    ";
        WriteLines(out, Geometry::ShapeStringEncoder::EncodeShapeStrings((*p.Solutions)[i], p.ShapeMode),
                   "    ");
        out << (i + 1 < p.Solutions->size() ? "," : "") << "\n";
    }
    out << "  ],\n";
    out << "  \"solutionOffsetX\": 0,\n  \"solutionOffsetY\": 0\n}\n";
}

// One way to fill a level's open counts, with what the finder makes of it.
struct Option {
    Puzzle puzzle;
    Found found;
};

// Every value of the goal's open counts that has an answer (and, with the hexagon rule, holds the
// hexagons in every answer), best first: the fewest symmetry groups, then the fewest answers,
// then the smallest values.
std::vector<Option> GoalOptions(const Puzzle& p, const Level& l) {
    std::vector<std::vector<int>> choices{{}};
    auto widen = [&](int fixed, int low, int high) {
        std::vector<std::vector<int>> next;
        for (const auto& c : choices)
            for (int v = (fixed == Open ? low : fixed); v <= (fixed == Open ? high : fixed); ++v) {
                auto d = c;
                d.push_back(v);
                next.push_back(d);
            }
        choices = next;
    };
    // Taking sticks away only breaks shapes and adding them only closes new ones, and the moved
    // sticks close at most a few each: counts beyond these are out.
    const SolutionFinder counter;
    SolutionFinder::GridDataProviderAdapter start(p.Shape);
    auto range = [&](const Geometry::ShapeCalculator* calculator, bool equal, int least) {
        const int now = calculator->Calculate(start, equal).Shapes;
        const int most = std::max(least, now + 4 * p.GameModeValue + 4);
        switch (p.gameMode) {
        case Puzzle::GameMode::REMOVE:
            return std::pair{1, std::max(1, now)};
        case Puzzle::GameMode::ADD:
            return std::pair{std::max(1, now), most};
        default:
            return std::pair{1, most};
        }
    };
    if (l.shapes) {
        const auto [low, high] = range(counter.GetCalculatorForShapeMode(p.ShapeMode), l.equal, 8);
        widen(*l.shapes, low, high);
    }
    for (const auto& [type, count] : l.targets) {
        const auto [low, high] = range(counter.GetCalculatorForShapeType(type), false, 4);
        widen(count, low, high);
    }
    std::vector<std::pair<std::vector<int>, Option>> options;
    for (const auto& c : choices) {
        Option o{p, {}};
        std::size_t i = 0;
        if (l.shapes)
            o.puzzle.GameShapeValue = c[i++];
        for (const auto& [type, count] : l.targets)
            o.puzzle.Targets.emplace_back(type, c[i++]);
        o.found = Solve(o.puzzle);
        if (o.found.solutions.empty())
            continue;
        if (l.hexagon >= 0) {
            // The task text doesn't name the hexagons, so every answer must hold them anyway.
            bool all = true;
            for (const auto& s : o.found.solutions)
                all = all && Hexagons(*s.Matches) == l.hexagon;
            if (!all)
                continue;
        }
        options.emplace_back(c, std::move(o));
    }
    std::stable_sort(options.begin(), options.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a.second.found.groups, a.second.found.solutions.size(), a.first) <
               std::make_tuple(b.second.found.groups, b.second.found.solutions.size(), b.first);
    });
    std::vector<Option> out;
    for (auto& [c, o] : options)
        out.push_back(std::move(o));
    return out;
}

// At most this many symmetry groups of answers per level: more and a player can't tell the
// answers the overlay hints at from a dozen others.
constexpr std::size_t MostGroups = 3;

struct Figures {
    std::map<std::string, Figure> byName;
    std::map<std::string, std::string> nameByKey; // congruent figures under two names are an error
};

void ReadFigure(Figures& figures, const std::vector<std::string>& words, const std::string& line) {
    if (words.size() < 4)
        Fail("a figure needs a name, a grid and items: " + line);
    if (words[2] != "square" && words[2] != "triangle")
        Fail("a figure's grid is square or triangle: " + line);
    if (figures.byName.count(words[1]))
        Fail("a second figure " + words[1]);
    Figure f;
    f.grid = words[2] == "square" ? Puzzle::ShapeModeType::SQUARE : Puzzle::ShapeModeType::TRIANGLE;
    for (std::size_t i = 3; i < words.size(); ++i)
        AddItem(f, words[i]);
    const Puzzle p = MakePuzzle(f, words[1], 0);
    const auto [at, fresh] = figures.nameByKey.emplace(FigureKey(p.Shape, p.ShapeMode), words[1]);
    if (!fresh)
        Fail("figure " + words[1] + " is figure " + at->second + " turned or mirrored");
    figures.byName[words[1]] = std::move(f);
}

// The room to try around the figure, in order. Moves and additions get room unless the level
// says otherwise, or the room would not fit the board or the finder's limits, or it gives
// more answers than a level may have.
std::vector<int> Pads(const Level& l) {
    if (l.pad)
        return {*l.pad};
    if (l.mode != Puzzle::GameMode::REMOVE && l.parts == 0)
        return {1, 0};
    return {0};
}

// The level's puzzle for one alternative and room: its options best first, or why there are none.
struct Made {
    std::vector<Option> options;
    std::string why;
};

Made MakeLevel(const Figures& figures, const Level& l, int pad, std::size_t n) {
    const auto fig = figures.byName.find(l.figure);
    if (fig == figures.byName.end())
        Fail("unknown figure in " + l.line);
    const std::string name = l.figure + "-" + std::to_string(n + 1);
    Made made;
    try {
        Puzzle p = MakePuzzle(fig->second, name, pad);
        p.gameMode = l.mode;
        p.GameModeValue = l.moves;
        p.Hexagon = l.hexagon;
        p.IsEqualShapes = l.equal;
        p.Parts = l.parts;
        p.screenSize = ScreenFor(p);
        if (l.parts > 0) {
            made.options.push_back({p, {}});
            return made;
        }
        made.options = GoalOptions(p, l);
        if (made.options.empty())
            Fail(name + ": no goal value has an answer");
    } catch (const std::exception& e) {
        made.why = e.what();
    }
    return made;
}

// A "divide into parts" level stores its answers with every rotated and mirrored copy that still
// holds the whole start figure.
void StoreParts(Puzzle& p, const Level& l, const Figure& figure) {
    std::vector<Array3D<bool>> solutions;
    std::vector<Array3D<bool>> images;
    for (const auto& sticks : l.answers) {
        Array3D<bool> answer = p.Shape;
        for (const auto& [x, y, z] : sticks)
            answer.Set(x, y, z, true);
        for (auto& image : SquareImages(answer))
            images.push_back(std::move(image));
    }
    for (auto& image : images) {
        bool keeps = true;
        for (const auto& [x, y, z] : figure.sticks)
            keeps = keeps && image.Get(x, y, z);
        if (keeps &&
            std::none_of(solutions.begin(), solutions.end(), [&](const auto& s) { return Same(s, image); }))
            solutions.push_back(std::move(image));
    }
    p.Solutions = std::move(solutions);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: content-shapes LIST_FILE OUTPUT_DIR SOLVE_LIST\n";
        return 2;
    }
    Platform::Log::SetStderrEnabled(false);
    try {
        std::ifstream list(argv[1]);
        if (!list)
            Fail(std::string("cannot read ") + argv[1]);
        Figures figures;
        std::vector<std::vector<Level>> levels;
        for (std::string line; std::getline(list, line);) {
            if (const auto hash = line.find('#'); hash != std::string::npos)
                line.resize(hash);
            std::istringstream in(line);
            std::vector<std::string> words;
            for (std::string w; in >> w;)
                words.push_back(w);
            if (words.empty())
                continue;
            if (words[0] == "figure") {
                ReadFigure(figures, words, line);
            } else if (words[0] == "level") {
                // "level A ... or B ...": the first alternative that makes a new puzzle is the level.
                std::vector<Level> options;
                std::vector<std::string> part{"level"};
                for (std::size_t i = 1; i <= words.size(); ++i) {
                    if (i == words.size() || words[i] == "or") {
                        options.push_back(ParseLevel(part, line));
                        part = {"level"};
                    } else {
                        part.push_back(words[i]);
                    }
                }
                levels.push_back(options);
            } else {
                Fail("unknown line: " + line);
            }
        }

        const std::filesystem::path dir = argv[2];
        std::filesystem::create_directories(dir);
        std::ofstream solveList(argv[3], std::ios::binary);
        std::map<std::string, std::size_t> puzzles; // puzzle key -> level index
        std::set<std::string> figuresUsed;
        bool failed = false;
        for (std::size_t n = 0; n < levels.size(); ++n) {
            const auto started = std::chrono::steady_clock::now();
            std::optional<Option> chosen;
            const Level* level = nullptr;
            std::string why;
            for (const Level& l : levels[n]) {
                for (int pad : Pads(l)) {
                    Made made = MakeLevel(figures, l, pad, n);
                    const std::string what = l.figure + " " + NameOf(l.mode) + " " + std::to_string(l.moves) +
                                             " with room " + std::to_string(pad) + ": ";
                    if (made.options.empty())
                        why += (why.empty() ? "" : "; ") + what + made.why;
                    for (auto& o : made.options) {
                        const std::string key = PuzzleKey(o.puzzle);
                        if (const auto seen = puzzles.find(key); seen != puzzles.end()) {
                            why += (why.empty() ? "" : "; ") + what + "the puzzle of level " +
                                   std::to_string(seen->second + 1);
                            continue;
                        }
                        if (o.found.groups > MostGroups) {
                            why +=
                                (why.empty() ? "" : "; ") + what + std::to_string(o.found.groups) + " groups";
                            break; // the options are sorted: none after it has fewer
                        }
                        chosen = std::move(o);
                        break;
                    }
                    if (chosen)
                        break;
                }
                if (chosen) {
                    level = &l;
                    break;
                }
            }
            if (!chosen) {
                std::cerr << "content-shapes: level " << (n + 1) << ": " << why << "\n";
                failed = true;
                continue;
            }
            Puzzle& p = chosen->puzzle;
            const Level& l = *level;
            puzzles[PuzzleKey(p)] = n;
            figuresUsed.insert(FigureKey(p.Shape, p.ShapeMode));
            std::size_t groups = 0, answers = 0;
            if (l.parts > 0) {
                StoreParts(p, l, figures.byName.at(l.figure));
                groups = l.answers.size();
                answers = p.Solutions->size();
            } else {
                p.Solutions = std::vector<Array3D<bool>>{*chosen->found.solutions.front().Matches};
                groups = chosen->found.groups;
                answers = chosen->found.solutions.size();
                solveList << (n + 1) << "\n";
            }
            const auto difficulty = Domain::EnumText::Name(
                Domain::Members::Difficulty, static_cast<Puzzle::DifficultyType>(n * 9 / levels.size()));
            WriteFile(dir / ("puzzle-" + std::to_string(n + 1) + ".json"), p, difficulty);
            std::cout << "puzzle-" << (n + 1) << " " << p.Name << " " << NameOf(p.gameMode) << " "
                      << p.GameModeValue << " gsv=" << p.GameShapeValue;
            if (p.IsEqualShapes)
                std::cout << " equal";
            if (p.Hexagon >= 0)
                std::cout << " hexagon=" << p.Hexagon;
            for (const auto& [t, c] : p.Targets)
                std::cout << " " << NameOf(t) << "=" << c;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
            std::cout << " " << NameOf(p.screenSize) << " answers=" << answers << " groups=" << groups << " ("
                      << std::fixed << std::setprecision(1) << took.count() << " s)\n";
        }
        std::cout << "figures: " << figuresUsed.size() << " distinct of " << figures.byName.size()
                  << " listed\n";
        if (failed)
            return 1;
    } catch (const std::exception& e) {
        std::cerr << "content-shapes: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
