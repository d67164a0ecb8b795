/*
 * Shows the puzzle's solution when its view model becomes visible and clears it when that is
 * hidden. A number puzzle yields text; a shape puzzle goes through GridIterator and
 * SolutionExecutor, which add places to the board's grid view model and not to this view. Centring
 * then works on the children solutionRoot has at that moment, so drawing has to come first.
 */
#include "game/Code/Features/Solution/SolutionView.h"

#include <algorithm>
#include <optional>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Domain/NumberPuzzle.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Solution/GridIterator.h"
#include "game/Code/Features/Solution/SolutionExecutor.h"
#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Render/SpriteRenderer.h"

namespace Marrowfen::Stickwright::Features::Solution {

using Platform::Engine::Rect;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;

void SolutionView::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<Core::GameDataModel>(), resolver.Resolve<SolutionViewModel>(),
              resolver.Resolve<Board::BoardViewModel>());
}

void SolutionView::Construct(std::shared_ptr<Core::GameDataModel> gameDataModel,
                             std::shared_ptr<SolutionViewModel> solutionViewModel,
                             std::shared_ptr<Board::BoardViewModel> boardViewModel) {
    gameDataModel_ = std::move(gameDataModel);
    viewModel_ = std::move(solutionViewModel);
    boardViewModel_ = std::move(boardViewModel);
    // The handler tests this reference, so a notification that comes after the view is gone is
    // ignored.
    Platform::Engine::Ref<SolutionView> self(this);
    viewModel_->IsVisible
        .Subscribe([self](const bool& visible) {
            if (!self)
                return;
            if (visible)
                self->Show();
            else
                self->Hide();
        })
        .AddTo(*this);
}

void SolutionView::OnPointerClick(Platform::Input::PointerEventData&) {
    if (viewModel_)
        viewModel_->Close();
}

void SolutionView::Show() {
    Object().SetActive(true);
    if (solutionRoot) {
        Platform::Engine::Transform& t = solutionRoot->GetTransform();
        // Undoes the shift of an earlier CentreSolution. Depth is kept, since centring does not
        // touch it.
        const Vector3 p = t.LocalPosition();
        t.SetLocalPosition({0, 0, p.z});
    }
    // Without this, the text of an earlier number puzzle would stay beside a shape puzzle's
    // sticks.
    if (solutionText)
        solutionText->SetText("");
    if (const Domain::NumberPuzzle* numbers = viewModel_->NumberPuzzle()) {
        Platform::Log::Info("draw solution");
        if (solutionText)
            solutionText->SetText(numbers->getSolution());
        // A number puzzle has no sticks, so drawing and centring are skipped.
        return;
    }
    DrawShapeSolution();
    CentreSolution();
}

void SolutionView::DrawShapeSolution() {
    const std::shared_ptr<const Domain::Puzzle> puzzle = viewModel_->Puzzle();
    // The emptiness test matters because front() on an empty container is undefined.
    if (!puzzle || !puzzle->Solutions || puzzle->Solutions->empty())
        return;
    const Domain::Array3D<bool>& solution = puzzle->Solutions->front();
    SolutionExecutor executor(solution, puzzle->ShapeMode, puzzle->SolutionOffsetX, puzzle->SolutionOffsetY,
                              boardViewModel_);
    // The counts come from the template itself, so the executor's lookups stay inside it: columns
    // span its width, rows its height and positions its depth.
    GridIterator::IterateGrid(solution.Width(), solution.Height(), solution.Depth(), &executor);
}

void SolutionView::CentreSolution() {
    if (!solutionRoot || solutionRoot->ChildCount() == 0)
        return;
    // The sprite is looked for on a stick's first child; a stick without a child or renderer
    // yields null and is left out of the bounds.
    auto rendererOf = [](const SceneObject& stick) -> Platform::Render::SpriteRenderer* {
        if (stick.ChildCount() == 0)
            return nullptr;
        return stick.GetChild(0)->GetComponent<Platform::Render::SpriteRenderer>();
    };
    // Past this check the first stick has a renderer, so bounds is certain to hold a value when it
    // is dereferenced after the loop.
    if (rendererOf(*solutionRoot->GetChild(0)) == nullptr)
        return;
    std::optional<Rect> bounds;
    for (SceneObject* stick : solutionRoot->Children()) {
        auto* renderer = rendererOf(*stick);
        if (renderer == nullptr)
            continue;
        const Rect b = renderer->WorldBounds();
        // Grows the rectangle to cover both: x from 0 to 2 joined with 1 to 5 gives 0 to 5.
        bounds = bounds ? Rect::MinMax(std::min(bounds->xMin(), b.xMin()), std::min(bounds->yMin(), b.yMin()),
                                       std::max(bounds->xMax(), b.xMax()), std::max(bounds->yMax(), b.yMax()))
                        : b;
    }
    Platform::Engine::Transform& t = solutionRoot->GetTransform();
    const Vector3 p = t.Position();
    // Shifts the root by the bounds' centre so that the drawing's middle lands on the world origin
    // in x and y. With the centre at (3, -1) and the root at (0, 0), the root moves to (-3, 1).
    t.SetPosition({p.x - bounds->Center().x, p.y - bounds->Center().y, p.z});
}

void SolutionView::Hide() {
    Object().SetActive(false);
    if (!solutionRoot)
        return;
    // Sticks are given up at each hiding; the pool is preferred so that they can be reused, and
    // destroying them is the fallback when none is set.
    for (SceneObject* stick : solutionRoot->Children()) {
        if (poolManagerInst)
            poolManagerInst->despawn(stick);
        else
            Platform::Engine::Destroy(stick);
    }
}

} // namespace Marrowfen::Stickwright::Features::Solution
