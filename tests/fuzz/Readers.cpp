// The readers of outside data and the contract each keeps: refuse with a reason or accept a sane
// record, never crash, never throw at the caller.
#include "tests/fuzz/Reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>

#include "foundation/files/PersistentDataPathSolver.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/StickwrightConfig.h"
#include "game/Code/Domain/GridLimits.h"
#include "game/Code/Domain/NumberPuzzle.h"
#include "game/Code/Domain/NumberPuzzleJSON.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Domain/PuzzleJSON.h"
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"
#include "game/Code/Utils/Localization.h"
#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Prefs.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/Screen.h"
#include "platform/Input/InputScript.h"
#include "platform/Json/Json.h"
#include "platform/Localization/LocalizationManager.h"
#include "platform/Services/AndroidBridge/FakeAndroidBridge.h"
#include "platform/Services/GamesService/GamesPlatform.h"
#include "tests/fuzz/Mutator.h"
#include "tools/author/AuthorCommands.h"
#include "tools/content/HeadlessBoard.h"
#include "tools/content/NumberBoardSearch.h"

namespace Fuzz {

namespace fs = std::filesystem;
using namespace Marrowfen::Stickwright;
namespace Limits = Domain::GridLimits;

namespace {

// Copies the bytes unchanged: binary mode keeps line endings as they are. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch data directory for the readers that keep files, emptied before each input.
const fs::path& Scratch() {
    // Built once, on the first call, so later calls return the same path. The process id in the
    // name keeps two fuzz runs on one machine from emptying each other's files. An unset or empty
    // TMPDIR falls back to /tmp.
    static const fs::path dir = [] {
        const char* tmp = std::getenv("TMPDIR");
        fs::path base =
            fs::path(tmp && *tmp ? tmp : "/tmp") / ("stickwright-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(base);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Scratch(), ignored);
        });
        return base;
    }();
    return dir;
}

// Removes the contents but leaves the directory, because Put does not create one before it writes.
// Failures are ignored.
void EmptyScratch() {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Scratch(), ignored))
        fs::remove_all(entry.path(), ignored);
}

// Truncation makes the bytes the whole file even if a longer one was there. The stream is a
// temporary, so it is flushed and closed when the statement ends, before a reader opens the path.
void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The engine as a test starts it: no scene, shipped resources, the scratch data directory.
void FreshEngine() {
    // The reset comes first so that it cannot undo the settings made below.
    Platform::Engine::ResetForTests();
    Platform::Engine::Resources::SetRoot(SourceDir() / "game" / "Resources");
    Platform::Engine::Application::SetPersistentDataPath(Scratch());
    Platform::Engine::Screen::SetSize(1080, 1920);
    // The path solver takes its data path from an environment of its own, so it must be pointed at
    // the same scratch directory as Application. Otherwise files located through it would land
    // elsewhere and escape EmptyScratch.
    Marrowfen::Foundation::Files::PersistentDataPathSolver::Environment env;
    env.androidBridge = std::make_shared<Platform::Services::AndroidBridge::FakeAndroidBridge>();
    env.defaultDataPath = Scratch().string();
    env.isPlaying = false;
    Marrowfen::Foundation::Files::PersistentDataPathSolver::SetEnvironment(env);
}

// Kept reproducers go after the ordinary seeds. The reader string is a folder name, so it has to
// equal the name of the entry in Readers().
std::vector<std::string> WithReproducers(const std::string& reader, std::vector<std::string> seeds) {
    for (auto& r : Reproducers(reader))
        seeds.push_back(std::move(r));
    return seeds;
}

// Shared by the shape and check readers, which take the same puzzle format. Besides field names
// and enum words it has fragments of drawn text. Readers() copies the list on its first call, so
// that call must not come from a static initializer that runs before this one.
const std::vector<std::string> kPuzzleWords = {"formatVersion",
                                               "shapeV2",
                                               "solutionV2",
                                               "name",
                                               "difficulty",
                                               "targets",
                                               "parts",
                                               "shapeWidth",
                                               "shapeHeight",
                                               "shape",
                                               "shapeMode",
                                               "gameMode",
                                               "gameShapeValue",
                                               "gameModeValue",
                                               "hexagon",
                                               "isEqualShapes",
                                               "solutions",
                                               "solutionOffsetX",
                                               "solutionOffsetY",
                                               "screenSize",
                                               "SQUARE",
                                               "TRIANGLE",
                                               "HEXAGON",
                                               "QUADRANGLE",
                                               "REMOVE",
                                               "MOVE",
                                               "ADD",
                                               "NORMAL",
                                               "NORMAL_PLUS",
                                               "BIG5",
                                               "BIG6",
                                               "BIG7",
                                               "ALIGNMENT_OFF",
                                               "HIGH_3",
                                               "x",
                                               "y",
                                               "position",
                                               " -- ",
                                               "|||",
                                               "/\\/\\",
                                               "\\/",
                                               "M_",
                                               "null",
                                               "true"};

// --- shape puzzle: read, decode, build on its board, a few taps, win check --------------------

std::optional<std::string> RunShape(const std::string& input) {
    // A refusal is a correct outcome as long as it says why. Only a refusal with an empty reason,
    // or an accepted record that breaks a bound below, is reported.
    std::string reason;
    auto record = Domain::PuzzleJSON::Parse(input, &reason);
    if (!record)
        return reason.empty() ? std::optional<std::string>("refused without a reason") : std::nullopt;
    // The bounds include both ends, so a zero width, height or move count is acceptable here.
    // These are sizes, so the largest value itself is allowed, unlike the coordinates in
    // RunSolution.
    if (!Limits::InRange(record->shapeWidth, 0, Limits::MaxWidth) ||
        !Limits::InRange(record->shapeHeight, 0, Limits::MaxHeight) ||
        !Limits::InRange(record->gameModeValue, 0, Limits::MaxSlots))
        return "an accepted record has a size or move count past the largest board";
    // The level follows from the input, so a failing input fails again with the same level. The
    // remainder is 0 to 199, which gives levels -20 to 179 and so covers zero and negative ones
    // too.
    const int level = static_cast<int>(Hash(input) % 200) - 20;
    auto puzzle = std::make_shared<const Domain::Puzzle>(Domain::Puzzle::readFromJSON(*record, level));
    // The decoded figure has dimensions of its own, so passing the check on the record's numbers
    // is not enough. It is done before a board is built from the figure.
    if (puzzle->Shape.Width() > Limits::MaxWidth || puzzle->Shape.Height() > Limits::MaxHeight)
        return "an accepted record decodes to a figure past the largest board";

    // Declared before the board, so that on leaving the function the board is released first and
    // the host it was made by is still there.
    Content::HeadlessBoard host;
    std::shared_ptr<Features::Grid::AbstractGridViewModel> board;
    if (puzzle->ShapeMode == Domain::Puzzle::ShapeModeType::TRIANGLE)
        board = host.Make<Features::Grid::NewTriangleGridViewModel>();
    else
        board = host.Make<Features::Grid::SquareGridViewModel>();
    // Build must come before the slot checks and taps, which ask about the board it lays out.
    board->Build(puzzle);
    // Taps land on slots of the board, as the board's own click handler delivers them.
    Mutator taps(Hash(input));
    // Depth is the number of positions in one cell for this puzzle's shape, so the random position
    // stays below it. A depth of 0 gives position 0, since Below(0) is 0.
    const std::int32_t depth = puzzle->ShapeDepth();
    // At most 40 tries and at most 6 taps. A rejected slot uses up a try but not a tap, so a small
    // board may get fewer than six taps, and the loop ends even when no slot fits.
    for (int i = 0, tapped = 0; i < 40 && tapped < 6; ++i) {
        // Columns run from 0 to MaxWidth + 1, while the last index of the largest board is
        // MaxWidth - 1. Some picks therefore lie outside any board, and IsItSafe has to turn them
        // down without reading past its grid. Rows work the same way.
        const auto col = static_cast<std::int32_t>(taps.Below(Limits::MaxWidth + 2));
        const auto row = static_cast<std::int32_t>(taps.Below(Limits::MaxHeight + 2));
        const auto pos = static_cast<std::int32_t>(taps.Below(static_cast<std::size_t>(depth)));
        if (!board->IsItSafe(col, row, pos))
            continue;
        host.Tap(col, row, static_cast<Domain::GridPosition>(pos));
        ++tapped;
    }
    // No result is compared here: random taps may or may not solve the puzzle. What is tested is
    // that the win check and the collection of its win and message run to the end on a board in
    // any state.
    board->checkWinState();
    host.TakeWin();
    host.TakeMessage();
    // The board is let go before the flush, so that objects destroyed with it can be cleared
    // within this run and not carried into the next input.
    board.reset();
    Platform::Engine::FrameLoop::FlushDestroyed();
    return std::nullopt;
}

// The suffix also matches the "-sln.json" solution files in the same folder, so the reader gets
// well-formed JSON that is not a puzzle as well.
std::vector<std::string> ShapeSeeds() {
    return WithReproducers("shape", FilesIn(SourceDir() / "game" / "Resources" / "puzzles", ".json"));
}

// --- number puzzle ---------------------------------------------------------------------------

std::optional<std::string> RunNumber(const std::string& input) {
    std::string reason;
    auto record = Domain::NumberPuzzleJSON::Parse(input, &reason);
    if (!record)
        return reason.empty() ? std::optional<std::string>("refused without a reason") : std::nullopt;
    const auto puzzle = Domain::NumberPuzzle::readFromJSON(*record);
    // The accepted types move one or two sticks. The reader's dictionary offers MOVE3 next to
    // MOVE1 and MOVE2, so mutations can try a type beyond them.
    const int moves = Domain::NumberPuzzleTypeMoves(puzzle.getType());
    if (moves < 1 || moves > 2)
        return "an accepted record moves " + std::to_string(moves) + " sticks";
    Content::HeadlessBoard host;
    const auto shown = Content::ReadLayout(host, puzzle.getPuzzle());
    // An equation takes five characters on the board, as "0+0=0" does: digit, sign, digit, equals
    // sign, digit. The text is read back from the laid-out board and not from the record, so a
    // symbol lost in the layout changes the length and is caught.
    if (shown.Text().size() != 5)
        return "the board shows '" + shown.Text() + "' for an accepted equation";
    Platform::Engine::FrameLoop::FlushDestroyed();
    return std::nullopt;
}

// Limited to 120 files, which FilesIn spreads over the whole sorted list so that late levels are
// represented too.
std::vector<std::string> NumberSeeds() {
    return WithReproducers("number",
                           FilesIn(SourceDir() / "game" / "Resources" / "number-puzzles", ".json", 120));
}

// --- solution file ---------------------------------------------------------------------------

std::optional<std::string> RunSolution(const std::string& input) {
    using namespace Assets::Scripts::Domain;
    // The reason comes from the result object here, not from an out parameter, but the rule is the
    // one RunShape applies: a refusal must explain itself.
    auto read = Platform::Json::Read<SolutionsData>(input);
    if (!read)
        return read.Reason().empty() ? std::optional<std::string>("refused without a reason") : std::nullopt;
    for (const auto& group : read->groups)
        for (const auto& solution : group.solutions) {
            if (solution.moves.size() > static_cast<std::size_t>(Limits::MaxSlots))
                return "an accepted solution has " + std::to_string(solution.moves.size()) + " moves";
            // Coordinates are indexes, so each one ends at the size minus 1: with a width of
            // MaxWidth the last column is MaxWidth - 1.
            for (const auto& m : solution.moves)
                if (!Limits::InRange(m.x, 0, Limits::MaxWidth - 1) ||
                    !Limits::InRange(m.y, 0, Limits::MaxHeight - 1) ||
                    !Limits::InRange(m.z, 0, Limits::MaxDepth - 1))
                    return "an accepted move lies outside the largest board";
            // Nothing above rejects a solution with no moves, so the scores must also be finite
            // for an empty list, where an average could become 0 divided by 0.
            if (!std::isfinite(solution.AverageXY()) || !std::isfinite(solution.CompactnessScore()) ||
                !std::isfinite(solution.VerticalSymmetryScore()))
                return "a score of an accepted solution is not finite";
        }
    return std::nullopt;
}

std::vector<std::string> SolutionSeeds() {
    return WithReproducers("solution",
                           FilesIn(SourceDir() / "game" / "Resources" / "puzzles", "-sln.json", 60));
}

// --- save file, with the legacy import -------------------------------------------------------

std::optional<std::string> RunSave(const std::string& input) {
    // The order matters: the engine is pointed at the scratch directory, leftovers of the last
    // input are removed, and only then is the new save written. The model built below finds just
    // this file.
    FreshEngine();
    EmptyScratch();
    Put(Scratch() / "save.json", input);
    // All choices of the run are drawn from this one sequence. Adding, removing or reordering a
    // draw shifts the ones after it, so a kept reproducer may then take another path and no longer
    // show its failure.
    Mutator choices(Hash(input));
    auto bridge = std::make_shared<Platform::Services::AndroidBridge::FakeAndroidBridge>();
    const auto& numbers = Mutator::InterestingNumbers();
    // Turns a limit number into a value an old preference could hold. strtoll stops at the first
    // character that is not part of an integer and saturates at the long long limits, then the
    // clamp brings it into 32 bits: "9223372036854775808" becomes 2147483647.
    auto legacy = [&] {
        const std::string& n = numbers[choices.Below(numbers.size())];
        long long v = std::strtoll(n.c_str(), nullptr, 10);
        return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    // Half the runs have old preferences to import. Elements of a braced list are evaluated left
    // to right, so the two draws come in a fixed order.
    if (choices.OneIn(2))
        bridge->sharedPreferences["stickwright"] = {{"CURRENT_LEVEL", legacy()},
                                                    {"CURRENT_LEVEL_NUMBERS", legacy()}};
    // In one run of eight the bridge's calls fail, so the import must also cope with a platform
    // that gives no answer. The range and release checks below hold for those runs as well.
    bridge->failCalls = choices.OneIn(8);
    const bool editor = choices.OneIn(4);

    Core::GameDataModel first({bridge, editor});
    auto sane = [](const Core::SaveJson& s) {
        return Limits::InRange(s.ShapesLevel, 0, Core::SaveJson::MaxShapesLevel) &&
               Limits::InRange(s.NumbersLevel, 0, Core::SaveJson::MaxNumbersLevel);
    };
    // Checked before anything is played, so it covers what loading and importing alone produced,
    // from a damaged file or from extreme legacy numbers.
    if (!sane(first.Save))
        return "the loaded progress is out of range";
    // The count must return to zero on the failing paths too, because this check does not depend
    // on failCalls.
    if (bridge->LiveObjects() != 0)
        return "the legacy import left bridged objects unreleased";
    first.Mode = choices.OneIn(2) ? Core::ModeSelectorType::Shapes : Core::ModeSelectorType::Numbers;
    // Completes the level the player is on, in the mode just picked, so the progress compared
    // below has been changed by play and not merely loaded.
    first.OnCompleteLevel(first.PlayerLevel());
    // The next start loads exactly what this one saved.
    Core::GameDataModel second(
        {std::make_shared<Platform::Services::AndroidBridge::FakeAndroidBridge>(), true});
    // The second model has a new bridge without preferences, so the first one's legacy values
    // cannot reach it that way. Equal progress has to come through save.json.
    if (!(second.Save == first.Save))
        return "the next start does not load the saved progress";
    // Two starts have run by now, yet at most one copy of an unreadable save may exist: the first
    // start may set a bad file aside, and the second must find a good one. Any name other than
    // save.json or such a copy counts as a leftover.
    std::size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(Scratch())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("save.json.unreadable"))
            ++kept;
        else if (name != "save.json")
            return "a file is left beside the save: " + name;
    }
    if (kept > 1)
        return "one bad start kept " + std::to_string(kept) + " copies";
    return std::nullopt;
}

// A full record, one with empty resources and higher levels, and one with a single field, so that
// mutations start from absent fields as well as present ones.
std::vector<std::string> SaveSeeds() {
    return WithReproducers(
        "save",
        {R"({"resources":{"coins":5,"hints":0},"ShapesLevel":12,"NumbersLevel":4,"unlocked":["Shapes_00013"]})",
         R"({"resources":{},"ShapesLevel":160,"NumbersLevel":440,"unlocked":[]})", R"({"ShapesLevel":7})"});
}

// --- prefs -----------------------------------------------------------------------------------

std::optional<std::string> RunPrefs(const std::string& input) {
    // As in RunSave, the file must be in place before the first Prefs call, which reads it.
    FreshEngine();
    EmptyScratch();
    Put(Scratch() / "prefs.json", input);
    namespace E = Platform::Engine;
    const int attempts = E::Prefs::GetInt("ShowInterstitialAttempts", 0);
    (void)E::Prefs::GetFloat("volume", 1.0f);
    (void)E::Prefs::GetString("name", "");
    // A number too large for a float could turn into infinity on conversion, and the JSON text
    // alone would not show it.
    const float f = E::Prefs::GetFloat("MusicVolume", 0.5f);
    if (!std::isfinite(f))
        return "a float key reads as a value that is not finite";
    // The largest int stays as it is, because adding 1 to it would overflow, which is undefined
    // for signed integers.
    E::Prefs::SetInt("ShowInterstitialAttempts", attempts == INT32_MAX ? attempts : attempts + 1);
    E::FrameLoop::Step(1.0 / 60); // the end of the frame saves
    // Drops the values held in memory, so the next read has to come from the file the frame just
    // saved.
    E::Prefs::ResetForTests();
    // With the seed's 3, the expected value is 4. A key that never reached the file reads as the
    // default -1 and fails the comparison.
    const int again = E::Prefs::GetInt("ShowInterstitialAttempts", -1);
    if (again != (attempts == INT32_MAX ? attempts : attempts + 1))
        return "the saved key reads back as " + std::to_string(again);
    return std::nullopt;
}

// The second seed holds the name and volume keys that RunPrefs reads as a string and a float, so
// mutations can give them values of another type.
std::vector<std::string> PrefsSeeds() {
    return WithReproducers(
        "prefs",
        {"{\n  \"ShowInterstitialAttempts\": 3,\n  \"MusicVolume\": 0.25,\n  \"Achievement_first\": 1\n}",
         R"({"name":"x","volume":1.5})"});
}

// --- configuration ---------------------------------------------------------------------------

std::optional<std::string> RunConfig(const std::string& input) {
    // This Parse hands back no reason, so a refusal passes without further checks.
    auto config = Core::StickwrightConfig::Parse(input);
    if (!config)
        return std::nullopt;
    const auto& finder = config->SolutionFinderEditorSettings;
    // Asks the getters, so what is checked is the limit as its users receive it. A limit below 1
    // would leave the search no state to visit.
    if (finder.PuzzleViewerMaxStatesRemove() < 1 || finder.PuzzleViewerMaxStatesAdd() < 1 ||
        finder.PuzzleViewerMaxStatesMove() < 1)
        return "an accepted configuration gives a finder limit below 1";
    return std::nullopt;
}

// The only shipped seed. If the file were missing, ReadFile would give an empty text and the list
// would still have an entry, whereas FilesIn would leave it out.
std::vector<std::string> ConfigSeeds() {
    return WithReproducers("config",
                           {ReadFile(SourceDir() / "game" / "Resources" / "StickwrightConfig.json")});
}

// --- localization table ----------------------------------------------------------------------

class ManagerSource final : public Utils::Localization::ISource {
public:
    explicit ManagerSource(Platform::Localization::LocalizationManager& manager) : manager_(manager) {}
    std::string Get(const std::string& term) const override { return manager_.Get(term); }
    std::string CurrentLanguage() const override { return manager_.CurrentLanguage(); }

private:
    // Not owned. The manager must outlive its use as a source, which RunLocalization ensures by
    // clearing the source before its local manager is destroyed.
    Platform::Localization::LocalizationManager& manager_;
};

std::optional<std::string> RunLocalization(const std::string& input) {
    Platform::Localization::LocalizationManager manager;
    // Only English has a table, the fuzzed one. A request for another language finds none, so the
    // input is the sole text the manager can load.
    manager.SetTableLoader([&](const std::string& language) -> std::optional<std::string> {
        if (language == "English")
            return input;
        return std::nullopt;
    });
    (void)manager.Get("move");
    // A table may state an array's length, as with squarePluralForms_length. A few bytes claiming
    // a million entries must not produce a million strings, so the size of the input serves as the
    // ceiling.
    for (const char* array : {"squarePluralForms", "matchstickPluralForms", "descriptions"})
        if (manager.GetArray(array).size() > input.size())
            return std::string("the array ") + array + " has more entries than the table has bytes";
    // The same arrays are now read the way the game reads them, through the global source, which
    // is a path separate from the manager's own GetArray.
    Utils::Localization::SetSource(std::make_shared<ManagerSource>(manager));
    const auto forms = Domain::Puzzle::getStringArray("squarePluralForms");
    const auto descriptions = Domain::Puzzle::getStringArray("descriptions");
    // Cleared before the checks that may return, because the source refers to a manager that lives
    // only in this function.
    Utils::Localization::SetSource(nullptr);
    // Both arrays come from one table, so even their sum must stay within its bytes.
    if (forms.size() + descriptions.size() > input.size())
        return "an array read through the game has more entries than the table has bytes";
    return std::nullopt;
}

std::vector<std::string> LocalizationSeeds() {
    return WithReproducers("localization",
                           FilesIn(SourceDir() / "game" / "Resources" / "Localization", ".json"));
}

// --- --input script --------------------------------------------------------------------------

std::optional<std::string> RunInput(const std::string& input) {
    std::string reason;
    auto script = Platform::Input::InputScript::Parse(input, &reason);
    if (!script)
        return reason.empty() ? std::optional<std::string>("refused without a reason") : std::nullopt;
    // A last frame of -1 passes. Accepted events start at frame 0 or later, as the loop below
    // demands, so -1 suits a script without events.
    const int last = script->LastFrame();
    if (last < -1)
        return "the last frame is " + std::to_string(last);
    for (const auto& e : script->Events())
        if (e.frame < 0 || e.frames < 1 || !std::isfinite(e.from.x) || !std::isfinite(e.to.y))
            return "an accepted event is out of its bounds";
    Platform::Engine::Screen::SetSize(1080, 1920);
    Mutator frames(Hash(input));
    // Frames are picked from 0 to one past the last and in no order: a last frame of 160 gives 0
    // to 161. Apply must therefore accept jumps backwards, repeats and a frame after the end. With
    // a last frame of -1 the picks are 0 and 1.
    for (int i = 0; i < 8; ++i)
        script->Apply(static_cast<int>(frames.Below(static_cast<std::size_t>(std::max(last, 0)) + 2)));
    return std::nullopt;
}

// The written-out seed has a tap, a key, a drag and a comment line, so those forms are present
// whatever the end-to-end scripts contain.
std::vector<std::string> InputSeeds() {
    auto seeds = FilesIn(SourceDir() / "tests" / "e2e", ".txt");
    seeds.push_back("120 tap 540 960\n130 key escape\n140 drag 800 900 200 900 20\n# note\n");
    return WithReproducers("input", std::move(seeds));
}

// --- achievements and profile ----------------------------------------------------------------

std::optional<std::string> RunAchievements(const std::string& input) {
    using Platform::Services::GamesService::GamesPlatform;
    using Platform::Services::GamesService::SignInStatus;
    FreshEngine();
    EmptyScratch();
    // The platform keeps static state, so it is reset for each input. The directory, the files and
    // the user id must all be set before Activate and Authenticate below.
    GamesPlatform::ResetForTests();
    GamesPlatform::SetDataDirectory(Scratch());
    Mutator choices(Hash(input));
    // The input is one of the two files, or the player's id from the command line.
    std::string userId;
    switch (choices.Below(3)) {
    case 0:
        Put(Scratch() / "achievements.json", input);
        break;
    case 1:
        Put(Scratch() / "games-profile.json", input);
        break;
    default:
        // Treats the input as a player's id, cut to 64 bytes. The store already holds 50 percent
        // for "tester", so an ordinary id has to be added beside another player's entry, while the
        // seed "tester" raises its own entry from 50 to 100.
        userId = input.substr(0, 64);
        Put(Scratch() / "achievements.json", R"({"tester":{"first":50}})");
        break;
    }
    GamesPlatform::SetUserId(userId);
    GamesPlatform::Activate();
    // Starts empty, and an empty optional is unequal to any value. A callback that never comes
    // thus fails like a refused sign-in. The frame step gives a deferred callback its chance to
    // run, even when the stored files are damaged.
    std::optional<SignInStatus> status;
    GamesPlatform::Authenticate([&](SignInStatus s) { status = s; });
    Platform::Engine::FrameLoop::Step(1.0 / 60);
    if (status != SignInStatus::Success)
        return "sign-in did not succeed";
    std::optional<bool> reported;
    GamesPlatform::ReportProgress("first", 100.0, [&](bool ok) { reported = ok; });
    Platform::Engine::FrameLoop::Step(1.0 / 60);
    // Covers both a callback with false and no callback at all.
    if (reported != true)
        return "a report was not stored";
    if (GamesPlatform::StoredProgress("first") != 100.0)
        return "the stored progress does not read back";
    // Reads the file itself, since the progress checked above could have been answered from
    // memory.
    auto stored = Platform::TextFiles::Read(Scratch() / "achievements.json");
    if (!stored || !Platform::Json::ParseUnordered(*stored))
        return "the written store is not JSON";
    for (const auto& entry : fs::directory_iterator(Scratch()))
        if (entry.path().filename().string().ends_with(".tmp"))
            return "a temporary file is left: " + entry.path().filename().string();
    // The early returns skip this reset. The one at the start of the run clears what they leave.
    GamesPlatform::ResetForTests();
    return std::nullopt;
}

// One seed in the form of each kind of input. The hash picks the branch, though, so a seed may
// also arrive as one of the other kinds.
std::vector<std::string> AchievementSeeds() {
    return WithReproducers("achievements", {R"({"local-0123456789abcdef":{"first":100,"second":25.5}})",
                                            R"({"userId":"local-0123456789abcdef"})", "tester"});
}

// --- the authoring tool's check --------------------------------------------------------------

std::optional<std::string> RunCheck(const std::string& input) {
    EmptyScratch();
    Mutator choices(Hash(input));
    // Levels 1 to 160. The number goes into the file name and selects the shipped solution file to
    // copy below.
    const int level = 1 + static_cast<int>(choices.Below(160));
    const fs::path puzzle = Scratch() / ("puzzle-" + std::to_string(level) + ".json");
    Put(puzzle, input);
    // In half the runs the level's shipped solution file lies beside the fuzzed puzzle, so check
    // meets a solution that may no longer fit it. A failed copy is ignored and leaves the puzzle
    // alone, as in the other half.
    if (choices.OneIn(2)) {
        const fs::path shipped = SourceDir() / "game" / "Resources" / "puzzles" /
                                 ("puzzle-" + std::to_string(level) + "-sln.json");
        std::error_code ignored;
        fs::copy_file(shipped, Scratch() / shipped.filename(), ignored);
    }
    std::ostringstream out, err;
    const int status = Tools::Author::Run({"check", puzzle.string()}, out, err);
    // 0 means the file passed and 1 that it was refused. Anything else means the tool ended some
    // other way. The error text is cut to 300 bytes to keep the report short.
    if (status != 0 && status != 1)
        return "check ended with status " + std::to_string(status) + ": " + err.str().substr(0, 300);
    // Either stream may carry the explanation, so it is a broken promise only when both are empty.
    if (status == 1 && err.str().empty() && out.str().empty())
        return "check refused the file without saying why";
    Platform::Engine::FrameLoop::FlushDestroyed();
    return std::nullopt;
}

// The spread of 40 is taken before solution files are dropped by their "groups" key, so fewer than
// 40 shipped puzzles may remain. The author tool's own test files are added in full, up to the
// default limit of FilesIn.
std::vector<std::string> CheckSeeds() {
    auto seeds = FilesIn(SourceDir() / "game" / "Resources" / "puzzles", ".json", 40);
    std::erase_if(seeds, [](const std::string& s) { return s.find("\"groups\"") != std::string::npos; });
    for (const auto& file : FilesIn(SourceDir() / "tests" / "tools" / "author", ".json"))
        seeds.push_back(file);
    return WithReproducers("check", std::move(seeds));
}

// The setUp of each entry in Readers(). The save, prefs and achievements runs call FreshEngine
// again for each input, because they must not see state the previous input left in the engine.
void EngineSetUp() {
    FreshEngine();
}

} // namespace

// The path is compiled in through a macro the build must define, so seeds are looked up in that
// source tree.
fs::path SourceDir() {
    return SW_SOURCE_DIR;
}

// Searches subfolders too. A folder that does not exist gives an empty list, because the
// iterator's error goes into the error code and is not thrown.
std::vector<std::string> FilesIn(const fs::path& folder, const std::string& suffix, std::size_t most) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().string().ends_with(suffix))
            paths.push_back(entry.path());
    // Directory order is unspecified, so sorting is what makes the seeds and their order the same
    // on each run and machine.
    std::sort(paths.begin(), paths.end());
    // An even spread over the files when there are more than asked for.
    std::vector<std::string> texts;
    // Rounds the step up so the result never exceeds the limit. For 250 paths and a limit of 120
    // it is (250 + 119) / 120 = 3, which takes indexes 0, 3, ... 249, or 84 texts. The limit must
    // not be 0 when files match, as it is the divisor.
    const std::size_t step = paths.size() > most ? (paths.size() + most - 1) / most : 1;
    for (std::size_t i = 0; i < paths.size(); i += step)
        texts.push_back(ReadFile(paths[i]));
    return texts;
}

// A reader without a folder has no reproducers, which is not an error.
std::vector<std::string> Reproducers(const std::string& reader) {
    return FilesIn(SourceDir() / "tests" / "fuzz" / "reproducers" / reader, "", 1000);
}

const std::vector<Reader>& Readers() {
    // Values follow the field order of Reader: name, summary, seeds, dictionary, run, setUp. Seeds
    // are stored as functions, so building this list reads no files. A new entry's name must match
    // the one its seed function passes to WithReproducers, or its reproducers are not found.
    static const std::vector<Reader> readers = {
        {"shape", "shape puzzle file: read, decode, build on its board, taps, win check", ShapeSeeds,
         kPuzzleWords, RunShape, EngineSetUp},
        {"number",
         "number puzzle file, laid out on the numbers board",
         NumberSeeds,
         {"puzzle", "solution", "type", "MOVE1", "MOVE2", "MOVE3", "0+0=0", "9-9=9"},
         RunNumber,
         EngineSetUp},
        {"solution",
         "solution file",
         SolutionSeeds,
         {"puzzleName", "solutionsCount", "groups", "solutions", "moves", "x", "y", "z", "isRemove",
          "symmetryType", "canonicalKey", "searchMode", "d4", "rotational"},
         RunSolution,
         EngineSetUp},
        {"save",
         "save.json with the legacy import",
         SaveSeeds,
         {"resources", "ShapesLevel", "NumbersLevel", "unlocked", "Shapes_00001", "coins"},
         RunSave,
         EngineSetUp},
        {"prefs",
         "prefs.json",
         PrefsSeeds,
         {"ShowInterstitialAttempts", "MusicVolume", "Achievement_first"},
         RunPrefs,
         EngineSetUp},
        {"config",
         "StickwrightConfig.json",
         ConfigSeeds,
         {"GameEditorSettings", "SolutionFinderEditorSettings", "DevUsers", "users", "boardStartLevelNumber",
          "puzzleViewerMaxSolutions", "puzzleViewerMaxStatesMoveMillions", "puzzleViewerLevelTimeoutSeconds"},
         RunConfig,
         EngineSetUp},
        {"localization",
         "a localization table",
         LocalizationSeeds,
         {"squarePluralForms_length", "squarePluralForms_0", "descriptions_length", "descriptions", "move",
          "matchstickPluralForms"},
         RunLocalization,
         EngineSetUp},
        {"input",
         "an --input script",
         InputSeeds,
         {"tap", "key", "drag", "escape", "f12", "back", "#"},
         RunInput,
         EngineSetUp},
        {"achievements",
         "achievements.json, games-profile.json and the --user-id",
         AchievementSeeds,
         {"userId", "first", "local-", "100", "tester"},
         RunAchievements,
         EngineSetUp},
        {"check", "stickwright-author check of a puzzle file", CheckSeeds, kPuzzleWords, RunCheck,
         EngineSetUp},
    };
    return readers;
}

} // namespace Fuzz
