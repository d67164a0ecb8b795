/*
 * Connects the debug panel's widgets to the debug view model, the board view model and the
 * playback service. Construct subscribes to the reactive values and binds the buttons; after that
 * a click goes to the view model or the service, and the outcome comes back through the
 * subscriptions as texts, visibility and selected sticks. The click handlers use the view model
 * without a null check, so Construct has to run before any of them. Stepping handlers first change
 * the chosen solution and then ask for its highlight, in that order.
 */
#include "game/Code/Features/Board/BoardDebugView.h"

#include <exception>

#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Board/SolutionPlaybackService.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "game/Code/Features/Grid/MatchstickView.h"
#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Reactive/AddTo.h"
#include "platform/UI/Canvas.h"

namespace Marrowfen::Stickwright::Features::Board {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

namespace {

void ShowObject(const Ref<Platform::UI::Text>& text, bool visible) {
    if (text)
        text->Object().SetActive(visible);
}

// Text references are set with the scene, and one left unset is skipped, so a panel without some
// of its labels still works.
void SetText(const Ref<Platform::UI::Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void SelectPlaceholderView(const Domain::MatchstickPlaceModel& place, bool selected) {
    if (place.View)
        place.View->SetIsSelected(selected);
}

} // namespace

void BoardDebugView::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<BoardDebugViewModel>(), resolver.Resolve<BoardViewModel>(),
              resolver.Resolve<SolutionPlaybackService>());
}

void BoardDebugView::Construct(std::shared_ptr<BoardDebugViewModel> viewModel,
                               std::shared_ptr<BoardViewModel> boardViewModel,
                               std::shared_ptr<SolutionPlaybackService> solutionPlaybackService) {
    _viewModel = std::move(viewModel);
    _boardViewModel = std::move(boardViewModel);
    _solutionPlaybackService = std::move(solutionPlaybackService);
    // The subscribed handlers capture these references and test them on each call, not a bare
    // this, because a value may be reported when the component is no longer there.
    Ref<BoardDebugView> self(this);
    Ref<SceneObject> panel(&Object());
    BoardDebugViewModel& vm = *_viewModel;

    vm.IsVisible
        .Subscribe([panel](const bool& visible) {
            if (panel)
                panel->SetActive(visible);
        })
        .AddTo(*this);
    vm.SolutionText
        .Subscribe([self](const std::string& t) {
            if (self)
                SetText(self->solutionText, t);
        })
        .AddTo(*this);
    vm.SolutionGroupText
        .Subscribe([self](const std::string& t) {
            if (self)
                SetText(self->solutionGroupText, t);
        })
        .AddTo(*this);
    vm.IndexInGroupText
        .Subscribe([self](const std::string& t) {
            if (self)
                SetText(self->indexInGroupText, t);
        })
        .AddTo(*this);
    // One flag switches both solution labels. The variant label is not covered, as the view model
    // blanks it with an empty string.
    vm.ShowSolutionText
        .Subscribe([self](const bool& show) {
            if (!self)
                return;
            ShowObject(self->solutionText, show);
            ShowObject(self->solutionGroupText, show);
        })
        .AddTo(*this);
    vm.ShowPrevButton
        .Subscribe([self](const bool& show) {
            if (self && self->highlightPrevSolutionButton)
                self->highlightPrevSolutionButton->Object().SetActive(show);
        })
        .AddTo(*this);
    vm.HighlightedPositions
        .Subscribe([self](const BoardDebugViewModel::SlotSet& slots) {
            // The set is passed by address for the duration of the call, and ApplyHighlightToView
            // does not keep the pointer.
            if (self)
                self->ApplyHighlightToView(&slots);
        })
        .AddTo(*this);
    // The shape count follows board updates, so the label stays as it was until the first update
    // is raised.
    if (_boardViewModel)
        _boardViewModel->OnBoardUpdated
            .Subscribe([self] {
                if (self)
                    self->SetShapesCountText();
            })
            .AddTo(*this);

    Bind(showSolutionButton, &BoardDebugView::OnShowSolutionClicked);
    Bind(highlightNextSolutionButton, &BoardDebugView::OnNextSolution);
    Bind(highlightPrevSolutionButton, &BoardDebugView::OnPrevSolution);
    Bind(nextSymmetricVariantButton, &BoardDebugView::OnNextVariant);
    if (highlightShapeBoundsButton)
        Bind(highlightShapeBoundsButton, &BoardDebugView::OnShapeBounds);
    else
        Platform::Log::Warning("[BoardDebugView] highlightShapeBoundsButton is not assigned");
    Bind(nextLevelButton, &BoardDebugView::OnNextLevel);
    Bind(prevLevelButton, &BoardDebugView::OnPrevLevel);
    Bind(debugButton, &BoardDebugView::DebugLogState);
    Bind(showFinalSolution, &BoardDebugView::OnShowFinalSolution);
    Bind(rewriteTemplateSolutionButton, &BoardDebugView::OnRewriteTemplate);

    if (_solutionPlaybackService) {
        // The callback is handed over to the service, so it holds the view model weakly and does
        // not extend its life. Once the model is gone it reports false, the same as a template
        // that could not be applied.
        std::weak_ptr<BoardDebugViewModel> model = _viewModel;
        _solutionPlaybackService->Configure(
            Ref<Platform::Engine::Component>(this), GetComponentInParent<Platform::UI::Canvas>(true),
            solutionPreviewOverlayPrefab,
            [self](bool isActive) {
                if (self)
                    self->ApplyPreviewState(isActive);
            },
            [model] {
                auto m = model.lock();
                return m && m->TryApplyTemplate1AsFinalShape();
            });
    }
}

// Ties a click to one of this class's member functions. An unassigned button is passed over
// silently, which lets a scene leave out controls.
void BoardDebugView::Bind(const Ref<Platform::UI::Button>& button, void (BoardDebugView::*action)()) {
    if (!button)
        return;
    Ref<BoardDebugView> self(this);
    button->onClick.Subscribe([self, action] {
        if (self)
            ((*self).*action)();
    });
}

// The values are matched by position, so their order has to follow SolutionPlaybackSettings;
// swapping two of these floats would still compile. The struct is built anew for each playback, so
// changed fields take effect at the next start.
SolutionPlaybackSettings BoardDebugView::BuildPlaybackSettings() const {
    return {stepDelay,
            moveFlightDuration,
            moveFlightArcHeight,
            moveFlightArcDistanceFactor,
            moveFlightScaleBoost,
            moveLiftHeight,
            moveLiftDuration,
            moveHoverDuration,
            maxSolutionPlaybackDuration};
}

// Works as a toggle: with a preview open the click closes it and returns, otherwise it looks for a
// solution and starts one.
void BoardDebugView::OnShowSolutionClicked() {
    if (_solutionPlaybackService && _solutionPlaybackService->IsPreviewActive()) {
        _solutionPlaybackService->ClosePreview(true);
        return;
    }
    std::optional<BoardDebugViewModel::GridState> solution;
    bool isTemplateFallback = false;
    if (!_viewModel->TryGetSolutionForPlayback(solution, isTemplateFallback) || !solution) {
        Platform::Log::Warning(
            "No solution available for playback (neither saved solution nor template fallback)");
        return;
    }
    // Selected sticks from an earlier highlight are cleared before the preview starts.
    _viewModel->ClearHighlighting();
    // The move count has to be read here, because the solution is moved into the service just
    // below.
    Platform::Log::Info(std::string("Playing ") +
                        (isTemplateFallback ? "template fallback" : "saved solution") + " with " +
                        std::to_string(solution->Moves.size()) + " moves");
    if (!_solutionPlaybackService ||
        !_solutionPlaybackService->PlaySolutionPreview(std::move(solution), BuildPlaybackSettings()))
        Platform::Log::Warning("[BoardDebugView] Failed to start solution preview");
}

// Swaps the button label and disables the other controls during a preview. The show button itself
// stays usable, since it is the one that closes the preview.
void BoardDebugView::ApplyPreviewState(bool isActive) {
    if (showSolutionButton)
        if (auto* label = showSolutionButton->GetComponentInChildren<Platform::UI::Text>(true))
            label->SetText(isActive ? BackToBoardText : ShowSolutionText);
    for (const auto* button :
         {&highlightNextSolutionButton, &highlightPrevSolutionButton, &nextSymmetricVariantButton,
          &highlightShapeBoundsButton, &debugButton, &showFinalSolution, &rewriteTemplateSolutionButton,
          &nextLevelButton, &prevLevelButton})
        if (*button)
            (*button)->interactable = !isActive;
}

// Counts with the puzzle's own rule: if it asks for equal shapes and calculateShapes finds 4, the
// label reads "Shapes: 4" with " equals" on the second line. Without a grid or puzzle the old text
// stays.
void BoardDebugView::SetShapesCountText() {
    const auto grid = _boardViewModel ? _boardViewModel->gridViewModel : nullptr;
    if (!grid || grid->puzzle() == nullptr)
        return;
    const bool equal = grid->puzzle()->IsEqualShapes;
    const auto count = grid->calculateShapes(equal);
    SetText(shapesCountText, "Shapes: " + std::to_string(count.Shapes) + "\n " + (equal ? "equals" : "all"));
}

// Replaces the whole selection: every stick and placeholder is deselected first, then each
// requested slot is selected. Slots are in board coordinates, with the grid shift already added.
// An empty set just clears, and null changes nothing.
void BoardDebugView::ApplyHighlightToView(const BoardDebugViewModel::SlotSet* positions) {
    if (!_boardViewModel || positions == nullptr)
        return;
    const auto grid = _boardViewModel->gridViewModel;
    // Before the first board (the value's first report) there is nothing to clear or highlight.
    if (!grid && positions->empty())
        return;
    if (!grid) {
        Platform::Log::Warning("[BoardDebugView] GridViewModel is null");
        return;
    }
    if (grid->GetPositions().Count() == 0) {
        Platform::Log::Warning("[BoardDebugView] Grid positions is null");
        return;
    }
    for (const auto& [slot, match] : grid->Matches) {
        if (!match)
            continue;
        // The flag on the match is set even when there is no scene object, and the view is updated
        // separately where one exists, so the two agree.
        match->isSelected.SetValue(false);
        if (match->sceneObject)
            if (auto* view = match->sceneObject->GetComponent<Grid::MatchstickView>())
                view->SetIsSelected(false);
    }
    for (const auto& place : grid->MatchstickPlaces)
        if (place)
            SelectPlaceholderView(*place, false);
    for (const Grid::GridSlot& slot : *positions) {
        // A slot holding a stick highlights that stick; an empty slot falls through to its
        // placeholder. This makes both removed and added sticks of a solution visible.
        if (auto match =
                grid->getMatchSafe(slot.column, slot.row, static_cast<std::int32_t>(slot.position))) {
            match->isSelected.SetValue(true);
            if (match->sceneObject)
                if (auto* view = match->sceneObject->GetComponent<Grid::MatchstickView>())
                    view->SetIsSelected(true);
            continue;
        }
        // The first placeholder with the same column, row and position is taken. A slot with
        // neither a stick nor a placeholder view is ignored.
        for (const auto& place : grid->MatchstickPlaces)
            if (place && place->View && place->Column == slot.column && place->Row == slot.row &&
                place->Position == slot.position) {
                SelectPlaceholderView(*place, true);
                break;
            }
    }
}

void BoardDebugView::DebugLogState() {
    const auto grid = _boardViewModel ? _boardViewModel->gridViewModel : nullptr;
    if (!grid)
        return;
    // An exception from the grid is logged here, so a failing debug action does not leave the
    // click handler.
    try {
        grid->ReflectSelectedVertical();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("[BoardDebugView] ") + e.what());
    }
}

void BoardDebugView::OnNextSolution() {
    _viewModel->NextSolution();
    _viewModel->HighlightCurrentSolution();
}

void BoardDebugView::OnPrevSolution() {
    _viewModel->PrevSolution();
    _viewModel->HighlightCurrentSolution();
}

void BoardDebugView::OnNextVariant() {
    _viewModel->NextSymmetricVariant();
    _viewModel->HighlightCurrentSolution();
}

void BoardDebugView::OnShapeBounds() {
    _viewModel->ToggleShapeBoundsHighlight();
}

void BoardDebugView::OnNextLevel() {
    // A running preview belongs to the level being left, so it is closed before the level index
    // changes and the board is reloaded.
    if (_solutionPlaybackService && _solutionPlaybackService->IsPreviewActive())
        _solutionPlaybackService->ClosePreview(false);
    _viewModel->ClearHighlighting();
    _viewModel->GoToNextLevel();
}

void BoardDebugView::OnPrevLevel() {
    if (_solutionPlaybackService && _solutionPlaybackService->IsPreviewActive())
        _solutionPlaybackService->ClosePreview(false);
    _viewModel->ClearHighlighting();
    _viewModel->GoToPrevLevel();
}

void BoardDebugView::OnShowFinalSolution() {
    // Playback is stopped and the highlight cleared first, because the next call removes the
    // sticks they refer to and builds new ones.
    if (_solutionPlaybackService)
        _solutionPlaybackService->StopPlayback();
    _viewModel->ClearHighlighting();
    if (!_viewModel->TryApplyTemplate1AsFinalShape())
        Platform::Log::Warning("[BoardDebugView] Failed to apply template #1 as final solution");
}

void BoardDebugView::OnRewriteTemplate() {
    // Filled by the call in both outcomes: it is logged as the summary on success and as the
    // reason on failure.
    std::string details;
    if (_viewModel->TryRewriteTemplateSolutionFromCurrentBoard(details))
        Platform::Log::Info("[BoardDebugView] Template #1 rewritten from current board: " + details);
    else
        Platform::Log::Warning("[BoardDebugView] Failed to rewrite template #1: " + details);
}

} // namespace Marrowfen::Stickwright::Features::Board
