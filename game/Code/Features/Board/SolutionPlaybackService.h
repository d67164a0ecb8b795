#pragma once
// Plays a found solution on the live board for the puzzle authors: on MOVE puzzles the sticks fly
// from their old slot to their new one, otherwise the moves are applied one after another. While
// the preview is shown an overlay with a close button covers the screen, and closing it puts the
// board back as it was before the preview.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/Code/Domain/GridPosition.h"
#include "game/Code/Features/Board/SolutionPlaybackSettings.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "game/Code/Features/Grid/GridSlot.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"

namespace Marrowfen::Stickwright::Features::Board {

class BoardViewModel;

class SolutionPlaybackService {
public:
    using GridState = Geometry::SolutionFinder::GridState;
    using Move = Geometry::SolutionFinder::Move;
    using MovePair = std::pair<Move, Move>;
    using PreviewStateChanged = std::function<void(bool)>;
    using FinalizeOutOfBounds = std::function<bool()>;

    static constexpr const char* OverlayResourceName = "SolutionPreviewOverlay";

    explicit SolutionPlaybackService(std::shared_ptr<BoardViewModel> boardViewModel);
    ~SolutionPlaybackService();
    SolutionPlaybackService(const SolutionPlaybackService&) = delete;
    SolutionPlaybackService& operator=(const SolutionPlaybackService&) = delete;

    // An empty overlay template stands for none: the resource of that name is used then.
    void Configure(Platform::Engine::Ref<Platform::Engine::Component> host,
                   Platform::Engine::Ref<Platform::UI::Canvas> canvas,
                   Platform::Engine::Template overlayPrefab, PreviewStateChanged previewStateChanged,
                   FinalizeOutOfBounds finalizeOutOfBoundsCallback);

    bool PlaySolutionPreview(std::optional<GridState> solution, const SolutionPlaybackSettings& settings);
    void StopPlayback();
    void ClosePreview(bool restoreBoardState);
    void SetPreviewActive(bool isActive);

    bool IsPreviewActive() const { return _isPreviewActive; }
    bool IsPlaying() const { return _solutionCoroutine.has_value(); }
    Platform::Engine::Ref<Platform::Engine::SceneObject> PreviewOverlay() const {
        return _solutionPreviewOverlay;
    }

    static PlaybackTiming BuildPlaybackTiming(const GridState* solution, const Domain::Puzzle* puzzle,
                                              const SolutionPlaybackSettings& settings);
    static bool TryBuildMovePairs(const GridState* solution, std::vector<MovePair>& pairs);

    // The scene object of the board's placeholder at a board slot, when the board is drawn.
    static Platform::Engine::Ref<Platform::Engine::SceneObject>
    FindPlaceholderObject(const Grid::AbstractGridViewModel& board, Grid::GridSlot slot);

private:
    Grid::AbstractGridViewModel* LiveBoard() const;
    bool TryApplyMoveDirectly(const Move& move, Domain::GridPosition position);
    bool TryAnimateMovePair(const Move& removeMove, const Move& addMove,
                            const SolutionPlaybackSettings& settings, const PlaybackTiming& timing);
    Platform::Async::FrameTask<> PlaybackRoutine(GridState solution, SolutionPlaybackSettings settings,
                                                 Platform::Async::StopToken token);
    void EnsureOverlay();
    void DestroyGhost();

    std::shared_ptr<BoardViewModel> _boardViewModel;
    Platform::Engine::Ref<Platform::Engine::Component> _host;
    Platform::Engine::Ref<Platform::UI::Canvas> _canvas;
    Platform::Engine::Template _overlayPrefab;
    PreviewStateChanged _previewStateChanged;
    FinalizeOutOfBounds _finalizeOutOfBoundsCallback;
    std::optional<Platform::Async::FrameTask<>> _solutionCoroutine;
    std::optional<Platform::Async::StopSource> _routineStop;
    std::optional<Platform::Tweening::TweenSequence> _activeMoveTween;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _activeMoveGhost;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _solutionPreviewOverlay;
    Platform::Engine::Ref<Platform::UI::Button> _solutionPreviewCloseButton;
    std::optional<Grid::AbstractGridViewModel::RuntimeBoardState> _cachedBoardState;
    bool _isPreviewActive = false;
};

} // namespace Marrowfen::Stickwright::Features::Board
