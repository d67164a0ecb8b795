/*
 * Runs the command line tool that checks, solves and encodes shape puzzles. Run picks the command,
 * and the command's handler returns the exit status. Check and Solve share LoadPuzzle and
 * LevelProblems, so a record refused there by one is refused by the other. Check then plays the
 * stored solutions, each on a board of its own, while Solve lets the finder search, prints and
 * draws the groups and writes them beside the puzzle. A solution file written by Solve is picked
 * up by a later Check, since both take its path from SolutionFilePath.
 */
#include "tools/author/AuthorCommands.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <utility>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Domain/PuzzleJSON.h"
#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "game/Code/Geometry/Utils/ShapeStringEncoder.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SolutionFinderEditorSettingsBlock.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"
#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"
#include "platform/Json/Json.h"

namespace Marrowfen::Stickwright::Tools::Author {

namespace fs = std::filesystem;
using Assets::Scripts::Domain::MoveInfo;
using Assets::Scripts::Domain::SolutionsData;
using Domain::Puzzle;
using Geometry::SolutionFinder;

namespace {

// The limits, defaults and exit codes promised here are set again in the code of Solve, Encode and
// Run, so a change to one needs the other. The text may not contain a closing parenthesis followed
// directly by a double quote, which would end the raw string.
const char* const kUsage = R"(stickwright-author: check and solve shape puzzle files with the game's own code.

Usage:
  stickwright-author check FILE...
      Loads each puzzle file as the game does and checks that it is a level the game can
      play: it names its grid (shapeMode), has a figure with sticks (shape), a goal (targets,
      gameShapeValue or solutions), a move count (gameModeValue) of at least 1, stored
      solutions of the figure's size, and a figure that fits its board after the board's
      shift. Then plays every stored template solution, and every solution of the solution
      file beside it ("puzzle-N-sln.json") when there is one, onto a fresh board and requires
      the game's win check to accept it.

  stickwright-author solve FILE [--max-solutions N] [--max-states N] [--timeout S] [--threads N]
                                [--strategy auto|template|combinatorial] [--config FILE]
      Checks the record as check does (without playing it), finds every solution, groups them
      by symmetry, prints each group with a drawing of the figure after its first solution,
      and writes "puzzle-N-sln.json" beside the puzzle. The last line says whether the search
      was complete: how many candidates it tested out of how many. The solution file's
      "search" record says the same. A move outside the figure's grid (a template solution
      placed at an offset) is reported and left out of the drawing.
        --max-solutions N  stop at N solutions (0 to 2147483647). Default: the finder block
                           of the configuration, else 1000.
        --max-states N     test at most N candidates (0 to 9223372036854775807): subsets of
                           sticks to take away (REMOVE), subsets of empty slots to fill (ADD),
                           or pairs of both (MOVE: each side holds at most N subsets, and the
                           search ends with the remove subset it is on once N are tested).
                           Default: 100000 for REMOVE, the finder's own cap on remove subsets;
                           the configuration's finder block for ADD and MOVE, else 500000 and
                           5000000.
        --timeout S        stop after S seconds (0 to 2147483647; 0: no deadline). Default:
                           the configuration's finder block, else 120.
        --threads N        search on N threads (0 to 1024; 0: one per core). The solutions,
                           their order and the counts are the same on any number of threads,
                           save for where the timeout cuts the search. Default: 0.
        --strategy         auto (the stored template solutions first, when the goal is
                           templates only), template (those alone) or combinatorial (every
                           candidate of the game mode). Default: auto.
        --config FILE      the configuration to take the defaults from. Default: the game's
                           StickwrightConfig.json.

  stickwright-author encode --grid square|triangle --width W --height H [SLOT...]
      Prints the shape strings of the puzzle file format, as a JSON array, for the sticks
      given as x,y,z slots (z: 0 horizontal and 1 vertical on the square grid; 0 "/", 1 "\"
      and 2 horizontal on the triangle grid).

  stickwright-author --help
      Shows this text.

Exit status:
  0  done: every file checked is a playable level whose solutions win; the search tested
     every candidate and the solution file was written; the shape strings were printed
  1  a file failed: check found a problem in it (each is printed), or solve could not read
     the puzzle, found it not a playable level, or could not write the solution file
  2  the command line is wrong: an unknown command or option, or a missing or bad value
  3  solve stopped at a limit (--max-states, --max-solutions or --timeout) before it tested
     every candidate; the solution file was written and says so

The finder's log lines go to standard error.
)";

// Gives no value when the file cannot be read. LoadPuzzle reports that as an error; Check takes it
// to mean that there is no solution file.
std::optional<std::string> ReadText(const fs::path& path) {
    return Platform::TextFiles::Read(path);
}

// Accepts the text only if the number uses up the whole of it: "12x" stops after 2 of 3 characters
// and gives none. Empty text and values past long long make stoll throw, which also gives none.
// Signs pass, so callers check the range themselves.
std::optional<long long> ParseNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used == text.size())
            return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The 1-based level number of "puzzle-N.json", or none.
std::optional<int> LevelNumber(const fs::path& path) {
    // The whole stem has to match, so "puzzle-12" gives 12 and "puzzle-12-sln" gives none.
    static const std::regex pattern(R"(puzzle-(\d+))");
    std::smatch m;
    const std::string stem = path.stem().string();
    if (!std::regex_match(stem, m, pattern))
        return std::nullopt;
    const auto n = ParseNumber(m[1].str());
    if (!n || *n < 1 || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

// "levels/puzzle-3.json" becomes "levels/puzzle-3-sln.json". Whatever extension the puzzle file
// has is dropped.
fs::path SolutionFilePath(const fs::path& puzzlePath) {
    return puzzlePath.parent_path() / (puzzlePath.stem().string() + "-sln.json");
}

// A puzzle as the board screen loads it, with the record's own keys.
struct LoadedPuzzle {
    Puzzle puzzle;
    Platform::Json::Value keys;
};

// The puzzle as the board screen loads it, or the reason it cannot be.
std::optional<LoadedPuzzle> LoadPuzzle(const fs::path& path, std::string& error) {
    const auto text = ReadText(path);
    if (!text) {
        error = "cannot read the file";
        return std::nullopt;
    }
    std::string reason;
    auto record = Domain::PuzzleJSON::Parse(*text, &reason);
    if (!record) {
        error = "unreadable puzzle record: " + reason;
        return std::nullopt;
    }
    // The text is parsed a second time as plain JSON, so that LevelProblems can ask which keys the
    // record has.
    auto keys = Platform::Json::Parse(*text);
    if (!keys) {
        error = "unreadable puzzle record: " + keys.Reason();
        return std::nullopt;
    }
    try {
        // Level numbers count from 1 and the index passed here from 0: "puzzle-12" passes 11, and
        // a file without a level number passes 0. Decoding the figure can throw, which becomes the
        // error text.
        return LoadedPuzzle{Puzzle::readFromJSON(*record, LevelNumber(path).value_or(1) - 1), keys.Value()};
    } catch (const std::exception& e) {
        error = std::string("the figure does not decode: ") + e.what();
        return std::nullopt;
    }
}

// What keeps the record from being a level the game can play. Missing keys read as defaults,
// so a file of another kind (a solution file, say) loads as an empty square puzzle: the keys
// themselves are asked for.
std::vector<std::string> LevelProblems(const LoadedPuzzle& loaded) {
    const auto& p = loaded.puzzle;
    const auto& keys = loaded.keys;
    auto has = [&](const char* key) {
        return keys.is_object() && keys.contains(key) && !keys[key].is_null();
    };
    std::vector<std::string> problems;
    if (!has("shapeMode"))
        problems.push_back("the record names no grid (shapeMode)");
    // A record with a formatVersion above 1 is asked for its figure under shapeV2, and the message
    // names the key that was looked for.
    const char* figureKey = p.formatVersion > 1 ? "shapeV2" : "shape";
    bool sticks = false;
    for (std::int32_t x = 0; x < p.shapeWidth && !sticks; ++x)
        for (std::int32_t y = 0; y < p.shapeHeight && !sticks; ++y)
            for (std::int32_t z = 0; z < p.ShapeDepth() && !sticks; ++z)
                sticks = p.getSafeMatch(x, y, z);
    // A missing key is reported instead of the empty figure it leads to, so one cause gives one
    // message.
    if (!has(figureKey))
        problems.push_back(std::string("the record has no figure (") + figureKey + ")");
    else if (!sticks)
        problems.push_back("the figure holds no stick");
    // One kind of goal is enough; only a record with none of the three is refused. A
    // gameShapeValue of -1 counts as none.
    if (p.Targets.empty() && p.GameShapeValue == -1 && (!p.Solutions || p.Solutions->empty()))
        problems.push_back("the record has no goal (targets, gameShapeValue or solutions)");
    if (p.GameModeValue < 1)
        problems.push_back("the move count (gameModeValue) is " + std::to_string(p.GameModeValue) +
                           "; a level needs at least 1");
    return problems;
}

// A board of the puzzle's grid kind, built as the board screen builds it.
struct PlayBoard {
    // The view models are shared because the board and the control are constructed with the
    // screen, which in turn refers to the board; the control belongs to this struct alone.
    std::shared_ptr<Features::Victory::VictoryViewModel> victory;
    std::shared_ptr<Features::Board::BoardViewModel> screen;
    std::shared_ptr<Features::Grid::AbstractGridViewModel> board;
    std::unique_ptr<Features::Grid::MatchstickControl> control;
};

PlayBoard BuildBoard(const std::shared_ptr<const Puzzle>& puzzle) {
    PlayBoard b;
    b.victory = std::make_shared<Features::Victory::VictoryViewModel>(nullptr);
    b.screen = std::make_shared<Features::Board::BoardViewModel>(b.victory);
    if (puzzle->ShapeMode == Puzzle::ShapeModeType::TRIANGLE)
        b.board = std::make_shared<Features::Grid::NewTriangleGridViewModel>();
    else
        b.board = std::make_shared<Features::Grid::SquareGridViewModel>();
    // The screen, the board and the control are linked first, and Build comes last, so the figure
    // goes onto a board that is already wired up.
    b.board->Construct(b.screen);
    b.screen->gridViewModel = b.board;
    b.control = std::make_unique<Features::Grid::MatchstickControl>();
    b.control->Construct(b.screen);
    b.board->Build(puzzle); // throws when the figure does not fit the board after its shift
    return b;
}

// Plays puzzle-local moves through the move rule; true when the win check accepts the last one.
bool PlayWins(const std::shared_ptr<const Puzzle>& puzzle, const std::vector<MoveInfo>& moves,
              std::string& why) {
    auto b = BuildBoard(puzzle);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto& m = moves[i];
        // Moves come from files; the sum is taken wide, and a slot past the int range is off the board.
        const std::int64_t wideCol = std::int64_t{m.x} + b.board->ColShift;
        const std::int64_t wideRow = std::int64_t{m.y} + b.board->RowShift;
        // An x of 2147483647 with a shift of 1 gives 2147483648, which does not fit an int; column
        // and row then both become -1 and the move is reported as off the board.
        const bool representable = std::in_range<int>(wideCol) && std::in_range<int>(wideRow);
        const int col = representable ? static_cast<int>(wideCol) : -1;
        const int row = representable ? static_cast<int>(wideRow) : -1;
        if (!b.board->IsItSafe(col, row, m.z)) {
            why = "move " + std::to_string(i + 1) + " lies off the board";
            return false;
        }
        const bool occupied = b.board->getMatchSafe(col, row, m.z) != nullptr;
        // A removal needs a stick in the slot and an addition needs an empty one; a mismatch is
        // named before the move rule sees it.
        if (occupied != m.isRemove) {
            why = "move " + std::to_string(i + 1) +
                  (m.isRemove ? " takes from an empty slot" : " puts on a stick");
            return false;
        }
        // Clears a win shown by an earlier move, so that only the position after the last move can
        // count.
        if (i + 1 == moves.size())
            b.victory->IsVisible.SetValue(false);
        // The same call serves taking and putting, so the slot is read again afterwards: a removal
        // that left the stick there, or an addition that left the slot empty, was refused.
        b.control->put(col, row, static_cast<Domain::GridPosition>(m.z));
        if ((b.board->getMatchSafe(col, row, m.z) != nullptr) == m.isRemove) {
            why = "move " + std::to_string(i + 1) + " was refused by the move rule";
            return false;
        }
    }
    // With no moves there is no put to bring on the win check, so it is run directly on the figure
    // as it stands.
    if (moves.empty())
        b.board->checkWinState();
    if (!b.victory->IsVisible.Value()) {
        why = "the win check does not accept the board";
        return false;
    }
    return true;
}

std::string MovesText(const std::vector<MoveInfo>& moves) {
    std::string text;
    for (const auto& m : moves)
        text += (text.empty() ? "" : " ") + SolutionFinder::Move{m.x, m.y, m.z, m.isRemove}.ToString();
    return text.empty() ? "(no moves)" : text;
}

int Check(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "check: no puzzle files given\n";
        return 2;
    }
    int failures = 0;
    for (const auto& file : files) {
        std::string error;
        auto loaded = LoadPuzzle(file, error);
        // A load failure becomes the file's only problem, so it is printed and counted like the
        // others.
        std::vector<std::string> problems = loaded ? LevelProblems(*loaded) : std::vector{error};
        int played = 0;
        // A record that is no level is not built or played.
        if (problems.empty()) {
            // Moved out of loaded, whose puzzle must not be read after this. It is shared because
            // the boards built below take a shared pointer.
            auto puzzle = std::make_shared<const Puzzle>(std::move(loaded->puzzle));
            try {
                // Built once and dropped, so a figure that does not fit its board fails here even
                // when there is no solution to play.
                BuildBoard(puzzle);
                std::vector<std::pair<std::string, std::vector<MoveInfo>>> solutions;
                if (puzzle->Solutions)
                    for (std::size_t i = 0; i < puzzle->Solutions->size(); ++i) {
                        std::vector<SolutionFinder::Move> moves;
                        std::string reason;
                        const std::string name = "template " + std::to_string(i);
                        // A template that cannot be turned into moves is recorded as a problem and
                        // the loop goes on, so the other solutions are still played.
                        if (!SolutionFinder::TryBuildMovesFromTemplate(
                                *puzzle, (*puzzle->Solutions)[i], puzzle->GameModeValue, moves, reason)) {
                            problems.push_back(name + ": " + reason);
                            continue;
                        }
                        std::vector<MoveInfo> infos;
                        for (const auto& m : moves)
                            infos.emplace_back(m.X, m.Y, m.Z, m.IsRemove);
                        solutions.emplace_back(name, std::move(infos));
                    }
                // The solution file is optional: without one only the templates are played. One
                // that does not parse is a problem, but the templates are still played.
                if (const auto sln = ReadText(SolutionFilePath(file))) {
                    auto data = Platform::Json::Read<SolutionsData>(*sln);
                    if (!data) {
                        problems.push_back("unreadable solution file: " + data.Reason());
                    } else {
                        for (std::size_t g = 0; g < data->groups.size(); ++g)
                            for (std::size_t s = 0; s < data->groups[g].solutions.size(); ++s)
                                solutions.emplace_back("group " + std::to_string(g) + " solution " +
                                                           std::to_string(s),
                                                       data->groups[g].solutions[s].moves);
                    }
                }
                // Playing goes on after a losing solution, so each one that fails is named with
                // its moves.
                for (const auto& [name, moves] : solutions) {
                    std::string why;
                    if (!PlayWins(puzzle, moves, why))
                        problems.push_back(name + " (" + MovesText(moves) + "): " + why);
                    // Counts failed plays too, but the number is printed only when there were no
                    // problems, and then it is the number that won.
                    ++played;
                }
            } catch (const std::exception& e) {
                problems.push_back(std::string("does not build on its board: ") + e.what());
            }
        }
        if (problems.empty()) {
            out << file << ": ok (" << played << " solution(s) win)\n";
        } else {
            ++failures;
            for (const auto& p : problems)
                out << file << ": error: " << p << "\n";
        }
    }
    return failures == 0 ? 0 : 1;
}

// The figure after the moves, drawn in the shape strings of the file format.
// A move outside the figure's grid (a template solution placed at an offset) is named and left out.
void Draw(std::ostream& out, const Puzzle& puzzle, const std::vector<MoveInfo>& moves) {
    // The drawing uses the puzzle's own grid, without the board's shift, so the moves are tested
    // against that grid.
    const auto initial = SolutionFinder::CreateInitialState(puzzle);
    const auto& grid = *initial.Matches;
    std::vector<SolutionFinder::Move> inside;
    for (const auto& i : moves) {
        const SolutionFinder::Move move{i.x, i.y, i.z, i.isRemove};
        if (i.x >= 0 && i.y >= 0 && i.z >= 0 && i.x < grid.Width() && i.y < grid.Height() &&
            i.z < grid.Depth())
            inside.push_back(move);
        else
            out << "    move " << move.ToString() << " lies outside the figure's " << grid.Width() << " x "
                << grid.Height() << " grid; not drawn\n";
    }
    const auto state = SolutionFinder::ApplyMovesToState(initial, inside);
    for (const auto& line :
         Geometry::ShapeStringEncoder::EncodeShapeStrings(*state.Matches, puzzle.ShapeMode))
        out << "    |" << line << "|\n";
}

// How far the finder's last search went, kept in the solution file beside the groups. Readers
// of solution files that do not know it pass over it.
struct SearchRecord {
    // Solve fills this struct by position, so the order of the fields must match its initializer.
    bool complete = false;
    std::string stoppedBy;
    std::int64_t candidatesTested = 0;
    std::int64_t candidates = 0; // -1 where the search cannot know them

    template <class V> void Fields(V& v) {
        v("complete", complete);
        v("stoppedBy", stoppedBy);
        v("candidatesTested", candidatesTested);
        v("candidates", candidates);
    }
};

// "search complete: tested 66 of 66 candidates", or what cut it short.
std::string SearchLine(const SolutionFinder::SearchReport& report, const std::string& mode) {
    // Candidates may be a count, the largest 64-bit value or negative. The largest stands for a
    // count too big to state and prints as more than 9223372036854775806; a negative one is left
    // out, giving for example "tested 40 candidates".
    std::string counts = "tested " + std::to_string(report.Tested);
    if (report.Candidates == std::numeric_limits<std::int64_t>::max())
        counts += " of more than " + std::to_string(report.Candidates - 1);
    else if (report.Candidates >= 0)
        counts += " of " + std::to_string(report.Candidates);
    counts += mode == "template" ? " templates" : " candidates";
    if (report.Complete())
        return "search complete: " + counts;
    // Turns the finder's reason into the option that sets the limit; a reason not listed here is
    // printed as it is.
    const std::string limit = report.StoppedBy == "deadline"        ? "the timeout (--timeout)"
                              : report.StoppedBy == "max-solutions" ? "the solution limit (--max-solutions)"
                              : report.StoppedBy == "max-states"    ? "the state limit (--max-states)"
                                                                    : report.StoppedBy;
    return "search cut short by " + limit + ": " + counts;
}

// Reads the options, refuses what is not a playable level, then searches, prints, writes the file
// and ends with the summary line. Wrong options give 2, a file that cannot be used or written
// gives 1, and a search cut short gives 3 with the file already written.
int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> file, configPath;
    std::optional<long long> maxSolutions, maxStates, timeout, threads;
    auto strategy = SolutionFinder::SearchStrategy::Auto;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again; gives none at the end of the line.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == "--max-solutions" || a == "--max-states" || a == "--timeout" || a == "--threads") {
            std::optional<long long> n;
            if (const auto v = value())
                n = ParseNumber(*v);
            // The limit of 2147483647 lets a --max-solutions value fit the int it is cast to
            // below.
            const long long most = a == "--max-states" ? std::numeric_limits<long long>::max()
                                   : a == "--threads"  ? 1024
                                                       : 2147483647;
            if (!n || *n < 0 || *n > most) {
                err << "solve: " << a << " needs a whole number from 0 to " << most << "\n";
                return 2;
            }
            // Picks the variable to set by the option's name; when an option is repeated, the last
            // value stands.
            auto& option = a == "--max-solutions" ? maxSolutions
                           : a == "--max-states"  ? maxStates
                           : a == "--timeout"     ? timeout
                                                  : threads;
            option = *n;
        } else if (a == "--strategy") {
            const auto v = value();
            if (v && *v == "auto")
                strategy = SolutionFinder::SearchStrategy::Auto;
            else if (v && *v == "template")
                strategy = SolutionFinder::SearchStrategy::Template;
            else if (v && *v == "combinatorial")
                strategy = SolutionFinder::SearchStrategy::Combinatorial;
            else {
                err << "solve: --strategy is auto, template or combinatorial\n";
                return 2;
            }
        } else if (a == "--config") {
            configPath = value();
            if (!configPath) {
                err << "solve: --config needs a file\n";
                return 2;
            }
        } else if (!a.empty() && a[0] == '-') {
            err << "solve: unknown option " << a << "\n";
            return 2;
        } else if (file) {
            err << "solve: one puzzle file at a time\n";
            return 2;
        } else {
            file = a;
        }
    }
    if (!file) {
        err << "solve: no puzzle file given\n";
        return 2;
    }
    std::string error;
    auto loaded = LoadPuzzle(*file, error);
    if (!loaded) {
        err << *file << ": error: " << error << "\n";
        return 1;
    }
    if (const auto problems = LevelProblems(*loaded); !problems.empty()) {
        for (const auto& p : problems)
            err << *file << ": error: " << p << "\n";
        return 1;
    }
    // Refers into loaded, which therefore has to live until the drawing and the file are done.
    const Puzzle& puzzle = loaded->puzzle;
    const auto settings = Geometry::SolutionFinderEditorSettingsBlock::LoadFromConfigFile(
        configPath.value_or(STICKWRIGHT_DEFAULT_CONFIG));
    // The remove search keeps the finder's own cap on subsets unless --max-states replaces it.
    const std::int64_t defaultStates =
        puzzle.gameMode == Puzzle::GameMode::REMOVE ? SolutionFinder::DefaultRemoveSubsetCap
        : puzzle.gameMode == Puzzle::GameMode::ADD  ? settings.PuzzleViewerMaxStatesAdd()
                                                    : settings.PuzzleViewerMaxStatesMove();
    const int solutionsCap = static_cast<int>(maxSolutions.value_or(settings.PuzzleViewerMaxSolutions()));
    const std::int64_t statesCap = maxStates.value_or(defaultStates);
    const long long seconds = timeout.value_or(settings.PuzzleViewerLevelTimeoutSeconds());
    // Stays empty for 0 seconds, which means no deadline. Otherwise the time runs from here, just
    // before the search, so loading the puzzle is not counted.
    std::optional<SolutionFinder::TimePoint> deadline;
    if (seconds > 0)
        deadline = SolutionFinder::Clock::now() + std::chrono::seconds(seconds);

    SolutionFinder finder;
    // The cap goes in twice: here for the subsets of sticks to remove, and again as an argument of
    // the search, so --max-states replaces both.
    finder.SetRemoveSubsetCap(statesCap);
    finder.SetThreads(static_cast<std::int32_t>(threads.value_or(0)));
    const auto solutions = finder.FindAllSolutions(puzzle, solutionsCap, statesCap, deadline, strategy);
    // Describes the search just run, so it is read only after FindAllSolutions; the file's search
    // record, the summary line and the exit status come from it.
    const auto& report = finder.LastSearch();
    const auto groups = finder.GroupSolutionsBySymmetry(solutions, puzzle);

    out << *file << ": " << solutions.size() << " solution(s) in " << groups.size() << " group(s), "
        << finder.LastSearchMode() << " search\n";
    // Groups are numbered from 1 here, while Check names them from 0: "group 1" in this listing is
    // "group 0" there.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& group = groups[g];
        out << "group " << g + 1 << " (" << group.symmetryType << ", " << group.solutions.size()
            << " solution(s))\n";
        for (const auto& s : group.solutions)
            out << "  " << MovesText(s.moves) << "\n";
        // One drawing stands for the whole group, taken from its first solution; the call needs a
        // group that is not empty.
        Draw(out, puzzle, group.solutions.front().moves);
    }

    SolutionsData data;
    data.puzzleName = puzzle.Name;
    data.solutionsCount = static_cast<std::int32_t>(solutions.size());
    data.groups = groups;
    data.searchMode = finder.LastSearchMode();
    // Naming auto on the command line is no override; only template and combinatorial are.
    data.isSearchModeOverride = strategy != SolutionFinder::SearchStrategy::Auto;
    // The search record is added to the JSON tree after the groups are converted, so SolutionsData
    // needs no field for it.
    auto json = Platform::Json::ToJson(data);
    json["search"] = Platform::Json::ToJson(
        SearchRecord{report.Complete(), report.StoppedBy, report.Tested, report.Candidates});
    const fs::path target = SolutionFilePath(*file);
    std::string reason;
    // On failure the summary line is not printed and the status is 1, even if the search was
    // complete.
    if (!Platform::TextFiles::WriteAtomically(target, Platform::Json::Dump(json) + "\n", &reason)) {
        err << target.string() << ": error: cannot write the solution file: " << reason << "\n";
        return 1;
    }
    out << "wrote " << target.string() << "\n";
    out << SearchLine(report, finder.LastSearchMode()) << "\n";
    return report.Complete() ? 0 : 3;
}

// Collects options and slots in any order, and tests the slots against the grid only once its kind
// and size are known.
int Encode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<Puzzle::ShapeModeType> grid;
    std::optional<long long> width, height;
    std::vector<std::pair<std::array<int, 3>, std::string>> slots;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option in last place has no value and falls through to the slot pattern, so a closing
        // "--width" is reported as not being an x,y,z slot.
        const bool hasValue = i + 1 < args.size();
        if (a == "--grid" && hasValue) {
            const std::string v = args[++i];
            if (v == "square")
                grid = Puzzle::ShapeModeType::SQUARE;
            else if (v == "triangle")
                grid = Puzzle::ShapeModeType::TRIANGLE;
            else {
                err << "encode: --grid is square or triangle\n";
                return 2;
            }
        } else if ((a == "--width" || a == "--height") && hasValue) {
            const auto n = ParseNumber(args[++i]);
            if (!n || *n < 1 || *n > 64) {
                err << "encode: " << a << " needs a number from 1 to 64\n";
                return 2;
            }
            (a == "--width" ? width : height) = *n;
        } else {
            // Digits only, so a negative coordinate does not match.
            static const std::regex slot(R"((\d+),(\d+),(\d+))");
            std::smatch m;
            if (!std::regex_match(a, m, slot)) {
                err << "encode: " << a << " is not an x,y,z slot\n";
                return 2;
            }
            // Any slot past the largest grid lies outside it; 64 stands for all of them.
            std::array<int, 3> xyz{};
            // "70,0,1" becomes 64,0,1, and a number too long for ParseNumber becomes 64 as well.
            // Widths and heights end at 64, so an x of 64 is never below the width and the slot is
            // refused further down.
            for (std::size_t c = 0; c < 3; ++c)
                xyz[c] = static_cast<int>(std::min(ParseNumber(m[c + 1].str()).value_or(64), 64LL));
            // The text as typed is kept for the error message, since the numbers may have been cut
            // to 64.
            slots.emplace_back(xyz, a);
        }
    }
    if (!grid || !width || !height) {
        err << "encode: --grid, --width and --height are needed\n";
        return 2;
    }
    // Two stick directions on the square grid and three on the triangle grid, matching the z
    // values in the usage text.
    const int depth = *grid == Puzzle::ShapeModeType::SQUARE ? 2 : 3;
    Domain::Array3D<bool> shape(static_cast<int>(*width), static_cast<int>(*height), depth);
    // A slot given twice sets the same stick again and changes nothing.
    for (const auto& [xyz, text] : slots) {
        const auto [x, y, z] = xyz;
        if (x >= *width || y >= *height || z >= depth) {
            err << "encode: slot " << text << " lies outside the grid\n";
            return 2;
        }
        shape.Set(x, y, z, true);
    }
    out << Platform::Json::Write(Geometry::ShapeStringEncoder::EncodeShapeStrings(shape, *grid)) << "\n";
    return 0;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help that was asked for goes to out with status 0; an empty command line gets the same text
    // on err with status 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        (args.empty() ? err : out) << kUsage;
        return args.empty() ? 2 : 0;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "check")
        return Check(rest, out, err);
    if (args[0] == "solve")
        return Solve(rest, out, err);
    if (args[0] == "encode")
        return Encode(rest, out, err);
    err << "unknown command " << args[0] << "\n" << kUsage;
    return 2;
}

} // namespace Marrowfen::Stickwright::Tools::Author
