// Writes puzzles/puzzle-1.json ... from the list of figures and levels in shape-puzzles.txt.
// Where a goal's count is left open ("?"), every value is tried with the game's solution finder
// and the one whose answers fall into the fewest symmetry groups wins (then the fewest answers,
// then the smaller value). Each file stores the first answer of its first group as the
// solution the overlay draws; "divide into parts" levels store their answer with every rotated
// and mirrored copy. Also writes the list of levels that get a solution file.
// Usage: content-shapes LIST_FILE OUTPUT_DIR SOLVE_LIST
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Domain/PuzzleTypes.h"
#include "game/Code/Features/Grid/SquareGridSizes.h"
#include "game/Code/Features/Grid/TriangleGridSizes.h"
#include "game/Code/Geometry/Triangle/HexagonShapeCalculator.h"
#include "game/Code/Geometry/Utils/ShapeStringEncoder.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SolutionFinderEditorSettingsBlock.h"
#include "platform/Core/Log.h"

namespace {

using namespace Marrowfen::Stickwright;
using Domain::Array3D;
using Domain::Puzzle;
using Geometry::SolutionFinder;
using Stick = std::tuple<int, int, int>;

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

// Square items: "x,y" a unit square by its top-left point, "x,y+WxH" a rectangle of them.
// Triangle items: "r:t" or "r:t-u", triangles t (to u) of the strip between vertex rows r and
// r + 1, counted from the left: even t point up, odd t point down.
// Both: "+x,y,z" and "-x,y,z" add or take away one stick.
void AddItem(Figure& f, const std::string& item) {
    if (item[0] == '+' || item[0] == '-') {
        const auto v = Split(item.substr(1), ',');
        if (v.size() != 3)
            Fail("bad stick " + item);
        const Stick s{Number(v[0]), Number(v[1]), Number(v[2])};
        if (item[0] == '+')
            f.sticks.insert(s);
        else
            f.sticks.erase(s);
        return;
    }
    if (f.grid == Puzzle::ShapeModeType::SQUARE) {
        const auto plus = Split(item, '+');
        const auto xy = Split(plus[0], ',');
        int w = 1, h = 1;
        if (plus.size() == 2) {
            const auto wh = Split(plus[1], 'x');
            w = Number(wh[0]);
            h = Number(wh[1]);
        }
        for (int x = Number(xy[0]); x < Number(xy[0]) + w; ++x)
            for (int y = Number(xy[1]); y < Number(xy[1]) + h; ++y) {
                f.sticks.insert({x, y, 0});
                f.sticks.insert({x, y + 1, 0});
                f.sticks.insert({x, y, 1});
                f.sticks.insert({x + 1, y, 1});
            }
        return;
    }
    const auto colon = Split(item, ':');
    const int r = Number(colon.at(0));
    const auto range = Split(colon.at(1), '-');
    const int from = Number(range[0]);
    const int to = range.size() > 1 ? Number(range[1]) : from;
    for (int t = from; t <= to; ++t) {
        const int x = t / 2;
        if (t % 2 == 0) { // apex at vertex (x, r)
            f.sticks.insert({x, r, 0});
            f.sticks.insert({x, r, 1});
            f.sticks.insert({x - (r % 2), r + 1, 2});
        } else { // top side from vertex (x, r)
            f.sticks.insert({x, r, 2});
            f.sticks.insert({x, r, 1});
            f.sticks.insert({x + 1, r, 0});
        }
    }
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

Puzzle::ShapeType ShapeTypeOf(const std::string& name) {
    if (name == "SQUARE")
        return Puzzle::ShapeType::SQUARE;
    if (name == "TRIANGLE")
        return Puzzle::ShapeType::TRIANGLE;
    if (name == "HEXAGON")
        return Puzzle::ShapeType::HEXAGON;
    if (name == "QUADRANGLE")
        return Puzzle::ShapeType::QUADRANGLE;
    Fail("unknown target " + name);
}

const char* NameOf(Puzzle::ShapeType t) {
    switch (t) {
    case Puzzle::ShapeType::SQUARE:
        return "SQUARE";
    case Puzzle::ShapeType::TRIANGLE:
        return "TRIANGLE";
    case Puzzle::ShapeType::HEXAGON:
        return "HEXAGON";
    case Puzzle::ShapeType::QUADRANGLE:
        return "QUADRANGLE";
    }
    return "";
}

const char* NameOf(Puzzle::GameMode m) {
    return m == Puzzle::GameMode::REMOVE ? "REMOVE" : m == Puzzle::GameMode::MOVE ? "MOVE" : "ADD";
}

const char* NameOf(Puzzle::ScreenSize s) {
    switch (s) {
    case Puzzle::ScreenSize::NORMAL:
        return "NORMAL";
    case Puzzle::ScreenSize::NORMAL_PLUS:
        return "NORMAL_PLUS";
    case Puzzle::ScreenSize::BIG5:
        return "BIG5";
    case Puzzle::ScreenSize::BIG6:
        return "BIG6";
    case Puzzle::ScreenSize::BIG7:
        return "BIG7";
    case Puzzle::ScreenSize::ALIGNMENT_OFF:
        return "ALIGNMENT_OFF";
    }
    return "";
}

const char* const DifficultyNames[] = {"LOW_1", "LOW_2",  "LOW_3",  "MED_1", "MED_2",
                                       "MED_3", "HIGH_1", "HIGH_2", "HIGH_3"};

int CountOpen(const std::string& v) {
    return v == "?" ? Open : Number(v);
}

Level ParseLevel(const std::vector<std::string>& words, const std::string& line) {
    if (words.size() < 4)
        Fail("a level needs a figure, a mode, a move count and a goal: " + line);
    Level l;
    l.line = line;
    l.figure = words[1];
    if (words[2] == "REMOVE")
        l.mode = Puzzle::GameMode::REMOVE;
    else if (words[2] == "MOVE")
        l.mode = Puzzle::GameMode::MOVE;
    else if (words[2] == "ADD")
        l.mode = Puzzle::GameMode::ADD;
    else
        Fail("unknown mode in " + line);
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
        } else {
            l.targets.emplace_back(ShapeTypeOf(kv[0]), CountOpen(kv[1]));
        }
    }
    return l;
}

// The figure's grid: its points (square) or vertices (triangle), with an empty column at the right
// of a triangle figure so that the finder counts the triangles the board counts.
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
        const auto size = p.ShapeMode == Puzzle::ShapeModeType::SQUARE
                              ? Features::Grid::SquareGridSizes::Get(p)
                              : Features::Grid::TriangleGridSizes::Get(p);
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

void WriteFile(const std::filesystem::path& path, const Puzzle& p, const char* difficulty) {
    std::ofstream out(path, std::ios::binary);
    out << "{\n";
    out << "  \"formatVersion\": 1,\n";
    out << "  \"name\": \"" << p.Name << "\",\n";
    out << "  \"difficulty\": \"" << difficulty << "\",\n";
    out << "  \"shapeMode\": \"" << (p.ShapeMode == Puzzle::ShapeModeType::SQUARE ? "SQUARE" : "TRIANGLE")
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

// Sets the goal's open counts to the best values; false when no value gives an answer.
bool ChooseGoal(Puzzle& p, const Level& l, Found& found) {
    std::vector<std::vector<int>> choices{{}};
    auto widen = [&](int fixed, int most) {
        std::vector<std::vector<int>> next;
        for (const auto& c : choices)
            for (int v = (fixed == Open ? 1 : fixed); v <= (fixed == Open ? most : fixed); ++v) {
                auto d = c;
                d.push_back(v);
                next.push_back(d);
            }
        choices = next;
    };
    // Counts beyond what the figure holds now, plus what the moved sticks could close, are out.
    SolutionFinder::GridDataProviderAdapter start(p.Shape);
    const int most =
        std::max(8, SolutionFinder().GetCalculatorForShapeMode(p.ShapeMode)->Calculate(start, false).Shapes +
                        4 * p.GameModeValue + 4);
    if (l.shapes)
        widen(*l.shapes, most);
    for (const auto& [type, count] : l.targets)
        widen(count, type == Puzzle::ShapeType::HEXAGON ? 4 : 24);
    std::optional<std::tuple<std::size_t, std::size_t, std::vector<int>>> best;
    for (const auto& c : choices) {
        Puzzle q = p;
        std::size_t i = 0;
        if (l.shapes)
            q.GameShapeValue = c[i++];
        for (const auto& [type, count] : l.targets)
            q.Targets.emplace_back(type, c[i++]);
        Found f = Solve(q);
        if (f.solutions.empty())
            continue;
        if (l.hexagon >= 0) {
            // The task text doesn't name the hexagons, so every answer must hold them anyway.
            bool all = true;
            for (const auto& s : f.solutions)
                all = all && Hexagons(*s.Matches) == l.hexagon;
            if (!all)
                continue;
        }
        const auto key = std::make_tuple(f.groups, f.solutions.size(), c);
        if (!best || key < *best) {
            best = key;
            found = std::move(f);
        }
    }
    if (!best)
        return false;
    const auto& c = std::get<2>(*best);
    std::size_t i = 0;
    if (l.shapes)
        p.GameShapeValue = c[i++];
    for (const auto& [type, count] : l.targets)
        p.Targets.emplace_back(type, c[i++]);
    return true;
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
        std::map<std::string, Figure> figures;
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
                if (words.size() < 4)
                    Fail("a figure needs a name, a grid and items: " + line);
                Figure f;
                f.grid =
                    words[2] == "square" ? Puzzle::ShapeModeType::SQUARE : Puzzle::ShapeModeType::TRIANGLE;
                for (std::size_t i = 3; i < words.size(); ++i)
                    AddItem(f, words[i]);
                figures[words[1]] = f;
            } else if (words[0] == "level") {
                // "level A ... or B ...": the first alternative that has an answer is the level.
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
        bool failed = false;
        for (std::size_t n = 0; n < levels.size(); ++n) {
            Puzzle p;
            Found found;
            std::string why;
            bool made = false;
            const Level* chosen = nullptr;
            for (const Level& l : levels[n]) {
                const auto fig = figures.find(l.figure);
                if (fig == figures.end())
                    Fail("unknown figure in " + l.line);
                const std::string name = l.figure + "-" + std::to_string(n + 1);
                // Moves and additions get room around the figure unless the level says otherwise or
                // the room would not fit the board or the finder's limits.
                const bool roomy = l.mode != Puzzle::GameMode::REMOVE && l.parts == 0;
                std::vector<int> pads = l.pad   ? std::vector<int>{*l.pad}
                                        : roomy ? std::vector<int>{1, 0}
                                                : std::vector<int>{0};
                for (int pad : pads) {
                    try {
                        p = MakePuzzle(fig->second, name, pad);
                        p.gameMode = l.mode;
                        p.GameModeValue = l.moves;
                        p.Hexagon = l.hexagon;
                        p.IsEqualShapes = l.equal;
                        p.Parts = l.parts;
                        p.screenSize = ScreenFor(p);
                        if (l.parts == 0 && !ChooseGoal(p, l, found))
                            Fail("no goal value has an answer: " + l.line);
                        made = true;
                        break;
                    } catch (const std::exception& e) {
                        why += std::string(why.empty() ? "" : "; ") + e.what();
                    }
                }
                if (made) {
                    chosen = &l;
                    break;
                }
            }
            if (!made) {
                std::cerr << "content-shapes: " << why << "\n";
                failed = true;
                continue;
            }
            const Level& l = *chosen;
            const Figure& figure = figures.at(l.figure);
            const std::string name = p.Name;
            std::size_t groups = 0, answers = 0;
            if (l.parts > 0) {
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
                    bool keeps = true; // the image must still hold the whole start figure
                    for (const auto& [x, y, z] : figure.sticks)
                        keeps = keeps && image.Get(x, y, z);
                    if (keeps && std::none_of(solutions.begin(), solutions.end(),
                                              [&](const auto& s) { return Same(s, image); }))
                        solutions.push_back(std::move(image));
                }
                p.Solutions = std::move(solutions);
                groups = l.answers.size();
                answers = p.Solutions->size();
            } else {
                p.Solutions = std::vector<Array3D<bool>>{*found.solutions.front().Matches};
                groups = found.groups;
                answers = found.solutions.size();
                solveList << (n + 1) << "\n";
            }
            const char* difficulty = DifficultyNames[n * 9 / levels.size()];
            WriteFile(dir / ("puzzle-" + std::to_string(n + 1) + ".json"), p, difficulty);
            std::cout << "puzzle-" << (n + 1) << " " << name << " " << NameOf(p.gameMode) << " "
                      << p.GameModeValue << " gsv=" << p.GameShapeValue;
            for (const auto& [t, c] : p.Targets)
                std::cout << " " << NameOf(t) << "=" << c;
            std::cout << " " << NameOf(p.screenSize) << " answers=" << answers << " groups=" << groups
                      << "\n";
        }
        if (failed)
            return 1;
    } catch (const std::exception& e) {
        std::cerr << "content-shapes: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
