/*
 * Finds the live board through its scene scope and turns stick slots into screen positions and
 * stored solutions into taps. The lookups go from scope to flow to grid and are repeated on each
 * call, so nothing is kept here between scenes. Both solution methods build the set of slots that
 * should hold sticks and let TapsTo work out the difference from the board. Nothing is tapped
 * here: the caller sends the taps in the order given, through GameRun.
 */
#include "tests/game/e2e/BoardDriver.h"

#include <algorithm>
#include <set>

#include "game/Code/Core/BoardLifetimeScope.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/NumbersGridViewModel.h"
#include "game/Code/Features/Grid/TriCellPointUtils.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Json/Json.h"
#include "platform/Render/Camera.h"

namespace Marrowfen::Stickwright::Testing {

using Features::Grid::AbstractGridViewModel;
using Features::Grid::GridSlot;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// A scope that exists but is not yet built also gives null, so callers can poll this while the
// scene loads.
std::shared_ptr<Platform::DI::ServiceResolver> BoardDriver::Scope() {
    auto* scope = Platform::Engine::FindObjectOfType<Core::BoardLifetimeScope>();
    return scope != nullptr && scope->IsBuilt() ? scope->Resolver() : nullptr;
}

std::shared_ptr<Features::Board::BoardLevelFlow> BoardDriver::Flow() {
    return Resolve<Features::Board::BoardLevelFlow>();
}

std::shared_ptr<AbstractGridViewModel> BoardDriver::Grid() {
    auto flow = Flow();
    return flow ? flow->gridViewModel : nullptr;
}

// Goes from the slot to a point local to the board, then to world space, then through the main
// camera. Without a grid, view or camera the result is a default Vector2, which looks like any
// other position, so wait for the board first.
Vector2 BoardDriver::ScreenOf(GridSlot slot) {
    auto grid = Grid();
    auto* view = Platform::Engine::FindObjectOfType<Features::Grid::AbstractGridView>();
    auto* camera = Platform::Render::Camera::Main();
    if (!grid || view == nullptr || camera == nullptr)
        return {};
    Vector3 world;
    // A grid with a map is triangular and its slots are edges of cells; one without is square.
    if (grid->Map() != nullptr) {
        const auto point = Features::Grid::TriCellPointUtils::From(slot.column, slot.row, slot.position);
        const Vector2 at = grid->GetEdgePosition(grid->GetEdgePoint(point, slot.position));
        const auto& board = grid->_gameBoard ? grid->_gameBoard : view->flatTriGridRoot;
        world = board->GetTransform().TransformPoint({at.x, at.y, 0});
    } else {
        // A square slot's point is where its stick starts; the player taps the stick's middle.
        Vector2 at = grid->GetCoordsByGridPosition(slot);
        // Dividing as float keeps the fraction: a length of 75 moves the point 37.5, to the right
        // for a horizontal stick and down for a vertical one.
        const float half = static_cast<float>(grid->MatchLength) / 2;
        if (slot.position == Domain::GridPosition::Horizontal_Left)
            at.x += half;
        else if (slot.position == Domain::GridPosition::Vertical_Center)
            at.y -= half;
        const auto& board = grid->_gameBoard ? grid->_gameBoard : view->gridRoot;
        world = board->GetTransform().TransformPoint({at.x, at.y, 0});
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Needs a loaded grid and a target without repeats, since a slot listed twice would be tapped
// twice. With sticks on A, B, C and a target of B, D, E, the takes are A, C and the puts D, E,
// which gives the taps A, D, C, E.
std::vector<GridSlot> BoardDriver::TapsTo(const std::vector<GridSlot>& target) {
    auto grid = Grid();
    std::vector<GridSlot> takes;
    std::vector<GridSlot> puts;
    const std::set<GridSlot> wanted(target.begin(), target.end());
    std::set<GridSlot> present;
    for (const auto& [slot, stick] : grid->Matches) {
        present.insert(slot);
        if (!wanted.count(slot))
            takes.push_back(slot);
    }
    for (const GridSlot& slot : target)
        if (!present.count(slot))
            puts.push_back(slot);
    std::vector<GridSlot> taps;
    // Runs to the longer list, so a puzzle that just adds or just removes sticks still gets all
    // its taps.
    for (std::size_t i = 0; i < std::max(takes.size(), puts.size()); ++i) {
        if (i < takes.size())
            taps.push_back(takes[i]);
        if (i < puts.size())
            taps.push_back(puts[i]);
    }
    return taps;
}

// The result holds the taps still to make, not the slots of the solved board. An empty list means
// the board already matches, while nullopt means no solution could be read.
std::optional<std::vector<GridSlot>> BoardDriver::ShapesSolutionTaps(int level) {
    auto text = Platform::Engine::Resources::LoadText("puzzles/puzzle-" + std::to_string(level) + "-sln");
    if (!text)
        return std::nullopt;
    auto read = Platform::Json::Read<Assets::Scripts::Domain::SolutionsData>(*text);
    if (!read || read->groups.empty() || read->groups.front().solutions.empty())
        return std::nullopt;
    auto grid = Grid();
    std::set<GridSlot> target;
    for (const auto& [slot, stick] : grid->Matches)
        target.insert(slot);
    // The moves are replayed on a set of the present sticks. Erasing an absent slot or inserting a
    // present one changes nothing, so a move already made on the board adds no tap.
    for (const auto& move : read->groups.front().solutions.front().moves) {
        // Stored moves use the puzzle's own coordinates: with shifts of 2 and 1, a move at (1, 2)
        // means column 3, row 3. The cast of z ties the stored files to the numeric values of
        // GridPosition.
        const GridSlot slot{move.x + grid->ColShift, move.y + grid->RowShift,
                            static_cast<Domain::GridPosition>(move.z)};
        if (move.isRemove)
            target.erase(slot);
        else
            target.insert(slot);
    }
    return TapsTo(std::vector<GridSlot>(target.begin(), target.end()));
}

std::vector<Vector2> BoardDriver::NumbersSolutionTaps(const std::string& solution) {
    auto numbers = std::dynamic_pointer_cast<Features::Grid::NumbersGridViewModel>(Grid());
    std::vector<Vector2> taps;
    if (!numbers)
        return taps;
    using Numbers = Features::Grid::NumbersGridViewModel;
    const auto digits = Numbers::processTriplet(solution);
    // Every stick the target leaves out gets taken, so sticks that belong to no digit must be
    // copied into it first.
    std::vector<GridSlot> target;
    for (const auto& [slot, stick] : numbers->Matches)
        if (static_cast<int>(slot.position) >= 2 ||
            Numbers::IsSignPlace(slot.column, slot.row, slot.position))
            target.push_back(slot); // the signs' own sticks: the sign tap below changes them
    // Each digit's sticks are offsets from the origin of its place, so the same digit shape serves
    // all three places.
    for (int place = 0; place < 3; ++place)
        for (const auto& s : numbers->DIGITS[static_cast<std::size_t>(digits[place])].usedMatches())
            target.push_back({Numbers::DigitPositionCol(place) + s.dx,
                              Numbers::DigitPositionRow(place) + s.dy, s.position});
    const bool wantMinus = Numbers::getSign(solution) == Numbers::Sign::MINUS;
    const bool isMinus = numbers->sign == Numbers::Sign::MINUS;
    const GridSlot signBar{2, 4, Domain::GridPosition::Vertical_Center};
    std::vector<GridSlot> slots = TapsTo(target);
    // The sign's bar counts as a stick of its own: a plus turning minus gives its bar to the hand
    // first; a minus turning plus takes it back last.
    if (wantMinus && !isMinus)
        taps.push_back(ScreenOf(signBar));
    for (const GridSlot& slot : slots)
        taps.push_back(ScreenOf(slot));
    if (!wantMinus && isMinus)
        taps.push_back(ScreenOf(signBar));
    return taps;
}

} // namespace Marrowfen::Stickwright::Testing
