/*
 * Declares a scene component whose widgets, overlay prefab and timings are public fields, and
 * whose services arrive through Inject or directly through Construct. The fields have to be
 * assigned before Construct, which binds the buttons and hands over the prefab at that moment. The
 * timings are read later, at the start of each playback.
 */
#pragma once
// The debug panel of the board screen: its buttons drive the debug view model and the solution
// playback, its texts show the chosen solution and the live shape count, and the board shows the
// highlighted slots as selected sticks and placeholders.
#include <memory>

#include "game/Code/Features/Board/BoardDebugViewModel.h"
#include "game/Code/Features/Board/SolutionPlaybackSettings.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Template.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Features::Board {

// Forward declarations are enough here because the class only holds shared pointers to these
// types; the source file includes their full definitions.
class BoardViewModel;
class SolutionPlaybackService;

class BoardDebugView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    // Label of showSolutionButton while no preview is active; BackToBoardText replaces it during
    // one.
    static constexpr const char* ShowSolutionText = "Show Solution";
    static constexpr const char* BackToBoardText = "Back To Board";

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    // Wires the panel up. The board view model and the playback service may be null, which
    // disables the features that need them, but the debug view model is required.
    void Construct(std::shared_ptr<BoardDebugViewModel> viewModel,
                   std::shared_ptr<BoardViewModel> boardViewModel,
                   std::shared_ptr<SolutionPlaybackService> solutionPlaybackService);

    SolutionPlaybackSettings BuildPlaybackSettings() const;
    void OnShowSolutionClicked();
    void ApplyPreviewState(bool isActive);
    void SetShapesCountText();
    // Takes slots in board coordinates and replaces the current selection with them. Null is
    // ignored, while an empty set deselects everything.
    void ApplyHighlightToView(const BoardDebugViewModel::SlotSet* positions);
    void DebugLogState();

    // Set with the scene.
    Platform::Engine::Ref<Platform::UI::Button> showSolutionButton;
    Platform::Engine::Ref<Platform::UI::Button> highlightNextSolutionButton;
    Platform::Engine::Ref<Platform::UI::Button> highlightPrevSolutionButton;
    Platform::Engine::Ref<Platform::UI::Button> nextSymmetricVariantButton;
    // The one button whose absence is logged as a warning; the others are skipped without a
    // message.
    Platform::Engine::Ref<Platform::UI::Button> highlightShapeBoundsButton;
    Platform::Engine::Ref<Platform::UI::Button> debugButton;
    Platform::Engine::Ref<Platform::UI::Button> showFinalSolution;
    Platform::Engine::Ref<Platform::UI::Button> rewriteTemplateSolutionButton;
    Platform::Engine::Ref<Platform::UI::Button> nextLevelButton;
    Platform::Engine::Ref<Platform::UI::Button> prevLevelButton;
    Platform::Engine::Ref<Platform::UI::Text> solutionText;
    Platform::Engine::Ref<Platform::UI::Text> solutionGroupText;
    // Written by SetShapesCountText after board updates, not by the debug view model.
    Platform::Engine::Ref<Platform::UI::Text> shapesCountText;
    Platform::Engine::Ref<Platform::UI::Text> indexInGroupText;
    Platform::Engine::Template solutionPreviewOverlayPrefab;
    // From here down are the playback timings and flight shape, copied by BuildPlaybackSettings in
    // its own fixed order.
    float stepDelay = 0.5f;
    float moveFlightDuration = 0.45f;
    float moveFlightArcHeight = 0.6f;
    float moveFlightArcDistanceFactor = 0.12f;
    float moveFlightScaleBoost = 1.08f;
    float moveLiftHeight = 0.45f;
    float moveLiftDuration = 0.16f;
    float moveHoverDuration = 0.06f;
    float maxSolutionPlaybackDuration = 3;

private:
    // Subscribes a member function to a button's click, or does nothing if the button is
    // unassigned.
    void Bind(const Platform::Engine::Ref<Platform::UI::Button>& button, void (BoardDebugView::*action)());
    void OnNextSolution();
    void OnPrevSolution();
    void OnNextVariant();
    void OnShapeBounds();
    void OnNextLevel();
    void OnPrevLevel();
    void OnShowFinalSolution();
    void OnRewriteTemplate();

    // Dereferenced without a check in the click handlers, unlike the two pointers below, which are
    // tested before use.
    std::shared_ptr<BoardDebugViewModel> _viewModel;
    std::shared_ptr<BoardViewModel> _boardViewModel;
    std::shared_ptr<SolutionPlaybackService> _solutionPlaybackService;
};

} // namespace Marrowfen::Stickwright::Features::Board
