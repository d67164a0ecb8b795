/*
 * Replays a solution on the live board, as flying sticks where removals and additions can be
 * paired and as plain steps otherwise. PlaySolutionPreview saves and resets the board, then starts
 * PlaybackRoutine, a frame task that takes one pair or move at a time. During a flight the service
 * holds a ghost stick and its tween, and the routine waits for that tween to end. StopPlayback
 * ends the routine, the tween and the ghost in that order; ClosePreview calls it and can then put
 * the saved board back. Configure has to come first, since nothing plays without a host.
 */
#include "game/Code/Features/Board/SolutionPlaybackService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/Code/Features/Board/BoardObsoleteView.h"
#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/MatchstickView.h"
#include "platform/Async/Awaiters.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Resources.h"
#include "platform/Tweening/Easing.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/Tween.h"

namespace Marrowfen::Stickwright::Features::Board {

using Domain::GridPosition;
using Grid::AbstractGridViewModel;
using Grid::GridSlot;
using Platform::Engine::Quaternion;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;
using Platform::Tweening::Ease;

namespace {

// A move read from a file may lie anywhere; one past the int range lands on no slot.
Grid::GridSlot BoardSlot(const AbstractGridViewModel& board, const SolutionPlaybackService::Move& move,
                         GridPosition position) {
    // Adding in 64 bits keeps a coordinate near the int limit from overflowing before the range
    // test sees it. With X 2 and ColShift 1 the column is 3.
    const std::int64_t column = std::int64_t{move.X} + board.ColShift;
    const std::int64_t row = std::int64_t{move.Y} + board.RowShift;
    if (!std::in_range<std::int32_t>(column) || !std::in_range<std::int32_t>(row))
        return {-1, -1, position};
    return {static_cast<std::int32_t>(column), static_cast<std::int32_t>(row), position};
}

// The length of one of the board's sticks in world units, under the sticks' parent.
float StickLength(const AbstractGridViewModel& board, const Platform::Engine::Transform* parent) {
    // The lossy scale includes the ancestors' scales, and the absolute value keeps the length
    // positive under a mirrored parent. With MatchLength 100 and a scale of 0.01 a stick is 1
    // world unit long.
    const float scale = parent != nullptr ? std::abs(parent->LossyScale().y) : 1.0f;
    return static_cast<float>(board.MatchLength) * scale;
}

// IsItSafe is asked first, so isInsideGrid isn't called for a slot it refuses.
bool CanHoldStick(const AbstractGridViewModel& board, const GridSlot& slot) {
    return board.IsItSafe(slot.column, slot.row, static_cast<std::int32_t>(slot.position)) &&
           board.isInsideGrid(slot.column, slot.row, slot.position);
}

// The signed turn in (-180, 180] that takes one angle to the other.
float ShortestTurn(float from, float to) {
    // The remainder lies strictly between -360 and 360, so one correction is enough. From 350 to
    // 10 it is -340, which becomes 20; from 10 to 350 it is 340, which becomes -20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180)
        delta -= 360;
    else if (delta <= -180)
        delta += 360;
    return delta;
}

} // namespace

SolutionPlaybackService::SolutionPlaybackService(std::shared_ptr<BoardViewModel> boardViewModel)
    : _boardViewModel(std::move(boardViewModel)) {}

SolutionPlaybackService::~SolutionPlaybackService() {
    // The routine and the flight's completion callback both use this object, so they have to be
    // stopped before its members go.
    StopPlayback();
    // The overlay's button calls back into this service.
    if (_solutionPreviewOverlay)
        Platform::Engine::Destroy(_solutionPreviewOverlay.Get());
}

void SolutionPlaybackService::Configure(Ref<Platform::Engine::Component> host,
                                        Ref<Platform::UI::Canvas> canvas,
                                        Platform::Engine::Template overlayPrefab,
                                        PreviewStateChanged previewStateChanged,
                                        FinalizeOutOfBounds finalizeOutOfBoundsCallback) {
    // No overlay is made here; EnsureOverlay does that when the preview state first changes. A
    // later Configure with another canvas or prefab doesn't replace an overlay that already
    // exists.
    _host = std::move(host);
    _canvas = std::move(canvas);
    _overlayPrefab = std::move(overlayPrefab);
    _previewStateChanged = std::move(previewStateChanged);
    _finalizeOutOfBoundsCallback = std::move(finalizeOutOfBoundsCallback);
}

AbstractGridViewModel* SolutionPlaybackService::LiveBoard() const {
    // The model's board can be replaced between frames, so it is looked up at each use. The
    // pointer doesn't own the board and shouldn't be kept across a wait.
    return _boardViewModel ? _boardViewModel->gridViewModel.get() : nullptr;
}

bool SolutionPlaybackService::PlaySolutionPreview(std::optional<GridState> solution,
                                                  const SolutionPlaybackSettings& settings) {
    AbstractGridViewModel* board = LiveBoard();
    // These checks come before StopPlayback, so a refused call leaves a running preview as it was.
    if (!_host || !solution || board == nullptr)
        return false;
    StopPlayback();
    // Captured before the reset, so that ClosePreview can put back the layout found here.
    _cachedBoardState = board->CaptureRuntimeBoardState();
    board->ResetToInitialBoardState();
    SetPreviewActive(true);

    // Linked to the host's destroy token, so the routine also stops when the host is destroyed
    // without a call to StopPlayback.
    _routineStop.emplace(Platform::Async::StopSource::CreateLinked({_host->DestroyToken()}));
    auto routine = PlaybackRoutine(std::move(*solution), settings, _routineStop->Token());
    // A routine with nothing to wait for has already ended here.
    if (!routine.IsCompleted())
        _solutionCoroutine = routine;
    Platform::Async::Forget(routine);
    return true;
}

void SolutionPlaybackService::StopPlayback() {
    // The cancel has to come before the kill below: a killed tween satisfies the routine's wait,
    // and a routine not yet cancelled would go on to the next pair.
    if (_solutionCoroutine && _host && _routineStop)
        _routineStop->Cancel();
    _solutionCoroutine.reset();
    _routineStop.reset();
    if (_activeMoveTween) {
        // The member is emptied before the kill, so a callback run by the kill finds no active
        // tween here. Passing false ends the tween without completing it, so the stick isn't
        // placed at its target.
        auto tween = std::move(*_activeMoveTween);
        _activeMoveTween.reset();
        tween.Handle().Kill(false);
    }
    DestroyGhost();
}

void SolutionPlaybackService::ClosePreview(bool restoreBoardState) {
    // Playback stops before the board is restored, so no pending step or landing can alter the
    // restored layout.
    StopPlayback();
    AbstractGridViewModel* board = LiveBoard();
    if (restoreBoardState && board != nullptr && _cachedBoardState)
        board->RestoreRuntimeBoardState(&*_cachedBoardState);
    // The saved state is dropped whether or not it was used, so a second close has nothing to
    // restore.
    _cachedBoardState.reset();
    SetPreviewActive(false);
}

void SolutionPlaybackService::SetPreviewActive(bool isActive) {
    // The flag is set before the callback runs, and the callback runs even if no overlay could be
    // made.
    _isPreviewActive = isActive;
    EnsureOverlay();
    if (_solutionPreviewOverlay)
        _solutionPreviewOverlay->SetActive(isActive);
    if (_previewStateChanged)
        _previewStateChanged(isActive);
}

void SolutionPlaybackService::EnsureOverlay() {
    // At most one overlay is kept. Without a canvas or a usable template none is made, and the
    // next change of the preview state tries again.
    if (_solutionPreviewOverlay || !_canvas)
        return;
    std::optional<Platform::Engine::Template> source;
    if (!_overlayPrefab.IsEmpty())
        source = _overlayPrefab;
    else
        source = Platform::Engine::Resources::LoadTemplate(OverlayResourceName);
    if (!source || source->IsEmpty()) {
        Platform::Log::Warning("[SolutionPlaybackService] SolutionPreviewOverlay prefab is missing");
        return;
    }
    SceneObject& overlay = Platform::Engine::Instantiate(*source, &_canvas->Object());
    overlay.SetName(source->name);
    auto* button = overlay.GetComponentInChildren<Platform::UI::Button>(true);
    // The button is what closes the preview, so an overlay without one is destroyed instead of
    // being left over the board.
    if (button == nullptr) {
        Platform::Log::Warning(
            "[SolutionPlaybackService] SolutionPreviewOverlay prefab does not contain a Button");
        Platform::Engine::Destroy(overlay);
        return;
    }
    // Handlers already on the button are dropped, so a tap runs just the ClosePreview subscribed
    // here. The overlay then starts hidden, and SetPreviewActive decides whether to show it.
    button->onClick.Clear();
    button->onClick.Subscribe([this] { ClosePreview(true); });
    overlay.SetActive(false);
    _solutionPreviewOverlay = &overlay;
    _solutionPreviewCloseButton = button;
}

void SolutionPlaybackService::DestroyGhost() {
    if (_activeMoveGhost)
        Platform::Engine::Destroy(_activeMoveGhost.Get());
    _activeMoveGhost = nullptr;
}

PlaybackTiming SolutionPlaybackService::BuildPlaybackTiming(const GridState* solution,
                                                            const Domain::Puzzle* puzzle,
                                                            const SolutionPlaybackSettings& settings) {
    PlaybackTiming timing{settings.StepDelay, settings.MoveFlightDuration, settings.MoveLiftDuration,
                          settings.MoveHoverDuration};
    std::vector<MovePair> pairs;
    float total = 0;
    if (puzzle != nullptr && puzzle->gameMode == Domain::Puzzle::GameMode::MOVE &&
        TryBuildMovePairs(solution, pairs)) {
        // There is one delay between neighbouring pairs and none after the last, so 3 pairs have 2
        // delays.
        const auto n = static_cast<float>(pairs.size());
        total = (settings.MoveLiftDuration + settings.MoveHoverDuration + settings.MoveFlightDuration) * n +
                settings.StepDelay * std::max(n - 1, 0.0f);
    } else {
        // Plain moves take no time themselves and count for their delays alone: 4 moves give 3
        // delays, and max keeps an empty solution at 0 rather than -1.
        const auto m = static_cast<float>(solution != nullptr ? solution->Moves.size() : 0);
        total = settings.StepDelay * std::max(m - 1, 0.0f);
    }
    // One factor shortens all four times, which keeps their proportions. For example, 3 pairs with
    // lift 0.2, hover 0.1, flight 0.7 and step delay 0.5 total 3 * 1.0 + 2 * 0.5 = 4; a maximum of
    // 2 gives k = 0.5 and halves each time.
    if (total > 0 && total > settings.MaxSolutionPlaybackDuration) {
        const float k = settings.MaxSolutionPlaybackDuration / total;
        timing.StepDelay *= k;
        timing.MoveFlightDuration *= k;
        timing.MoveLiftDuration *= k;
        timing.MoveHoverDuration *= k;
    }
    return timing;
}

// The first removal is paired with the first addition, the second with the second, however the two
// kinds are mixed in the list: R1, A1, A2, R2 gives (R1, A1) and (R2, A2). Unequal counts give
// false and leave pairs empty.
bool SolutionPlaybackService::TryBuildMovePairs(const GridState* solution, std::vector<MovePair>& pairs) {
    pairs.clear();
    if (solution == nullptr || solution->Moves.empty())
        return false;
    std::vector<Move> removals;
    std::vector<Move> additions;
    for (const Move& move : solution->Moves)
        (move.IsRemove ? removals : additions).push_back(move);
    if (removals.empty() || removals.size() != additions.size())
        return false;
    for (std::size_t i = 0; i < removals.size(); ++i)
        pairs.emplace_back(removals[i], additions[i]);
    return true;
}

bool SolutionPlaybackService::TryApplyMoveDirectly(const Move& move, GridPosition position) {
    AbstractGridViewModel* board = LiveBoard();
    if (board == nullptr || board->puzzle() == nullptr)
        return false;
    const GridSlot slot = BoardSlot(*board, move, position);
    // Solutions may reach past the figure; a slot the board doesn't have holds no stick.
    if (!CanHoldStick(*board, slot))
        return false;
    auto existing = board->getMatchSafe(slot.column, slot.row, static_cast<std::int32_t>(position));
    if (move.IsRemove) {
        if (!existing)
            return false;
        board->removeFromGrid(existing);
    } else {
        // A stick already in the slot counts as success, with no second stick, steps update or win
        // check.
        if (existing)
            return true;
        if (!board->CreateMatch(slot.column, slot.row, position, board->puzzle()))
            return false;
    }
    // The steps are updated before the win check, and both run after the stick has been added or
    // removed.
    board->updateStepsView();
    board->checkWinState();
    return true;
}

// Finds the drawn placeholder in two stages: the board model must list a place at the slot, and
// then an object under the grid root must match it by name, position and turn. Null makes the
// caller give up the flight.
Ref<SceneObject> SolutionPlaybackService::FindPlaceholderObject(const AbstractGridViewModel& board,
                                                                GridSlot slot) {
    bool hasPlace = false;
    for (const auto& place : board.MatchstickPlaces)
        if (place && place->Column == slot.column && place->Row == slot.row &&
            place->Position == slot.position) {
            hasPlace = true;
            break;
        }
    if (!hasPlace)
        return nullptr;
    Grid::AbstractGridView* view = nullptr;
    if (auto* root = BoardObsoleteView::Instance(); root != nullptr && root->gridView)
        view = root->gridView.Get();
    // The view has to be showing this very board, or another board's placeholder could match by
    // its coordinates.
    if (view == nullptr || view->GridViewModel().get() != &board || !view->gridRoot)
        return nullptr;
    // Placeholders are drawn under the grid root at their slot's coordinates and turn.
    const Platform::Engine::Vector2 at = board.GetCoordsByGridPosition(slot);
    const float turn = board.GetRotationByPosition(slot.position);
    constexpr std::string_view placeName = Grid::AbstractGridView::PlaceName;
    for (SceneObject* child : view->gridRoot->Children()) {
        if (child->Name().compare(0, placeName.size(), placeName) != 0 ||
            child->GetComponent<Grid::MatchstickView>() == nullptr)
            continue;
        const auto& t = child->GetTransform();
        const Vector3 p = t.LocalPosition();
        // The half-unit and half-degree margins absorb rounding in the transforms. ShortestTurn
        // compares around the circle, so 359.8 and 0 degrees differ by 0.2 and match.
        if (std::fabs(p.x - at.x) < 0.5f && std::fabs(p.y - at.y) < 0.5f &&
            std::fabs(ShortestTurn(t.LocalRotation().EulerAngles().z, turn)) < 0.5f)
            return child;
    }
    return nullptr;
}

// The checks that can fail come before the ghost is made and the stick removed. A false result
// therefore leaves the board unchanged, and the routine can apply the same pair directly.
bool SolutionPlaybackService::TryAnimateMovePair(const Move& removeMove, const Move& addMove,
                                                 const SolutionPlaybackSettings& settings,
                                                 const PlaybackTiming& timing) {
    AbstractGridViewModel* board = LiveBoard();
    if (board == nullptr || board->puzzle() == nullptr)
        return false;
    const GridSlot from = BoardSlot(*board, removeMove, static_cast<GridPosition>(removeMove.Z));
    const GridSlot to = BoardSlot(*board, addMove, static_cast<GridPosition>(addMove.Z));
    if (!CanHoldStick(*board, from) || !CanHoldStick(*board, to))
        return false;
    auto stick = board->getMatchSafe(from.column, from.row, removeMove.Z);
    if (!stick || !stick->sceneObject || stick->sceneObject->SourceTemplate() == nullptr)
        return false;
    Ref<SceneObject> place = FindPlaceholderObject(*board, to);
    if (!place)
        return false;

    SceneObject& original = *stick->sceneObject;
    const Vector3 start = original.GetTransform().Position();
    const Vector3 target = place->GetTransform().Position();
    const float targetTurn = place->GetTransform().Rotation().EulerAngles().z;
    Platform::Engine::InstantiateOptions options;
    options.position = start;
    options.rotation = original.GetTransform().Rotation();
    auto* parent = original.GetTransform().Parent();
    SceneObject& ghost =
        Platform::Engine::Instantiate(original, parent ? &parent->Object() : nullptr, options);
    // The copy is built anew from the stick's template: it takes the drawn stick's size from it.
    ghost.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    if (auto* view = ghost.GetComponent<Grid::MatchstickView>()) {
        if (const auto* drawn = original.GetComponent<Grid::MatchstickView>())
            view->setWidth(drawn->width());
        view->SetIsSelected(false);
    }
    _activeMoveGhost = &ghost;

    // The stick leaves the board after the ghost has taken its place, turn, scale and width. The
    // removal may destroy the drawn original, so nothing below reads it.
    board->removeFromGrid(stick);
    board->updateStepsView();

    // The lift and the arc's base height are given in stick lengths, the unit of a board whose
    // sticks are one world unit long; this board's sticks are MatchLength units of its root.
    const float stickLength = StickLength(*board, parent);
    const float distance = Vector3::Distance(start, target);
    // Longer flights rise higher. With stick length 1, arc height 0.5, distance 4 and factor 0.1
    // the arc is 0.5 + 0.4 = 0.9.
    const float arc =
        settings.MoveFlightArcHeight * stickLength + distance * settings.MoveFlightArcDistanceFactor;
    const Vector3 up = Vector3::Up();
    const Vector3 lifted = start + up * (settings.MoveLiftHeight * stickLength);
    // The apex stands above the midpoint between the lifted point and the target. From (0, 1) to
    // (4, 0) with an arc of 1 it is (2, 1.5).
    const Vector3 apex = lifted + (target - lifted) * 0.5f + up * arc;
    auto& t = ghost.GetTransform();
    const Vector3 scale = t.LocalScale();
    const float startTurn = t.Rotation().EulerAngles().z;
    // The end angle is left outside 0 to 360 where needed, so the turn goes the short way: from
    // 350 to 10 it ends at 370 instead of running back through 180.
    const float endTurn = startTurn + ShortestTurn(startTurn, targetTurn);
    Ref<SceneObject> ghostRef(ghost);
    namespace Tw = Platform::Tweening;

    // The ghost grows while it lifts, hovers, then flies in two moves whose shares, 0.44 and 0.56,
    // add up to MoveFlightDuration. Its scale returns during the second move, so it lands at the
    // size it started with.
    Tw::TweenSequence sequence = Tw::Tween::Sequence();
    sequence
        .Append(Tw::ScaleTo(t, scale * settings.MoveFlightScaleBoost, timing.MoveLiftDuration)
                    .SetEase(Ease::OutQuad))
        .Join(Tw::MoveTo(t, lifted, timing.MoveLiftDuration).SetEase(Ease::OutCubic))
        .AppendInterval(timing.MoveHoverDuration)
        .Append(Tw::MoveTo(t, apex, timing.MoveFlightDuration * 0.44f).SetEase(Ease::InOutSine))
        .Append(Tw::MoveTo(t, target, timing.MoveFlightDuration * 0.56f).SetEase(Ease::InQuad))
        .Join(Tw::ScaleTo(t, scale, timing.MoveFlightDuration * 0.56f).SetEase(Ease::InCubic))
        .Join(Tw::Tween::To(
                  [ghostRef, startTurn]() {
                      return ghostRef ? ghostRef->GetTransform().Rotation().EulerAngles().z : startTurn;
                  },
                  [ghostRef](float z) {
                      if (ghostRef)
                          ghostRef->GetTransform().SetRotation(Quaternion::Euler(0, 0, z));
                  },
                  endTurn, timing.MoveLiftDuration + timing.MoveHoverDuration + timing.MoveFlightDuration)
                  .SetLink(ghost));
    // The real stick is created on landing. The board is looked up again because it may have been
    // replaced during the flight, and a slot that has been filled meanwhile is left as it is.
    sequence.OnComplete([this, to] {
        DestroyGhost();
        AbstractGridViewModel* live = LiveBoard();
        if (live == nullptr)
            return;
        if (!live->getMatchSafe(to.column, to.row, static_cast<std::int32_t>(to.position)))
            live->CreateMatch(to.column, to.row, to.position, live->puzzle());
        live->updateStepsView();
        live->checkWinState();
    });
    // A flight killed halfway doesn't reach the completion callback, so the ghost is also
    // destroyed here. The test covers a ghost that is already gone.
    sequence.OnKill([ghostRef] {
        if (ghostRef)
            Platform::Engine::Destroy(ghostRef.Get());
    });
    _activeMoveTween = sequence;
    return true;
}

// The solution and settings are taken by value because the coroutine outlives the call that starts
// it; references to the caller's objects could dangle after the first wait.
Platform::Async::FrameTask<> SolutionPlaybackService::PlaybackRoutine(GridState solution,
                                                                      SolutionPlaybackSettings settings,
                                                                      Platform::Async::StopToken token) {
    using Platform::Async::Delay;
    using Platform::Async::DelayTime;
    AbstractGridViewModel* board = LiveBoard();
    const Domain::Puzzle* puzzle = board != nullptr ? board->puzzle() : nullptr;
    const std::int32_t columns = puzzle != nullptr ? puzzle->Shape.Width() : 0;
    const std::int32_t rows = puzzle != nullptr ? puzzle->Shape.Height() : 0;
    const std::int32_t depth = puzzle != nullptr ? puzzle->Shape.Depth() : 0;
    bool outOfBounds = false;
    // One move outside the puzzle's shape sends the whole solution down the plain path, and the
    // finalize callback then runs after the last move. With a width of 3, X may be 0 to 2; without
    // a puzzle, just negative values count as outside.
    for (const Move& m : solution.Moves)
        if (m.X < 0 || m.Y < 0 || m.Z < 0 ||
            (puzzle != nullptr && (m.X >= columns || m.Y >= rows || m.Z >= depth)))
            outOfBounds = true;

    const PlaybackTiming timing = BuildPlaybackTiming(&solution, puzzle, settings);
    std::vector<MovePair> pairs;
    if (!outOfBounds && puzzle != nullptr && puzzle->gameMode == Domain::Puzzle::GameMode::MOVE &&
        TryBuildMovePairs(&solution, pairs)) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto& [removal, addition] = pairs[i];
            if (TryAnimateMovePair(removal, addition, settings, timing)) {
                // The handle is copied because StopPlayback can empty _activeMoveTween while the
                // routine waits.
                auto tween =
                    _activeMoveTween ? _activeMoveTween->Handle() : Platform::Tweening::TweenHandle();
                // Named, not a temporary in the co_await: GCC 12 places a capturing lambda
                // temporary there in two frame slots and destroys both, which drops the handle's
                // count once too often and frees the sequence while the poll still holds it.
                std::function<bool()> flightEnded = [tween] { return !tween.IsActive(); };
                co_await Platform::Async::WaitUntil(std::move(flightEnded),
                                                    Platform::Async::FramePhase::Update, token);
                _activeMoveTween.reset();
            } else {
                // The pair is applied in two steps with half a delay between them, so the removal
                // shows before the addition. The results are ignored: a move that doesn't fit is
                // passed over and playback goes on.
                TryApplyMoveDirectly(removal, static_cast<GridPosition>(removal.Z));
                co_await Delay(timing.StepDelay * 0.5, DelayTime::Scaled, token);
                TryApplyMoveDirectly(addition, static_cast<GridPosition>(addition.Z));
            }
            if (i + 1 < pairs.size())
                co_await Delay(timing.StepDelay, DelayTime::Scaled, token);
        }
    } else {
        for (std::size_t i = 0; i < solution.Moves.size(); ++i) {
            const Move& move = solution.Moves[i];
            TryApplyMoveDirectly(move, static_cast<GridPosition>(move.Z));
            if (i + 1 < solution.Moves.size())
                co_await Delay(timing.StepDelay, DelayTime::Scaled, token);
        }
        if (outOfBounds && _finalizeOutOfBoundsCallback)
            _finalizeOutOfBoundsCallback();
    }
    // When the routine had nothing to wait for, this runs before PlaySolutionPreview gets the task
    // back, which is why that method tests IsCompleted before keeping it. The overlay and the
    // saved state stay until ClosePreview.
    _solutionCoroutine.reset();
    _routineStop.reset();
}

} // namespace Marrowfen::Stickwright::Features::Board
