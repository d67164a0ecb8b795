/*
 * Keeps the one stored reference through which static callers reach the board scene's root
 * component. Initialize stores the component and registers it as the grid's scene root, and
 * OnDestroy undoes both. When nothing is stored, Instance searches the loaded scenes and keeps
 * what it finds.
 */
#include "game/Code/Features/Board/BoardObsoleteView.h"

#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "platform/Core/Errors.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Features::Board {

namespace {
Platform::Engine::Ref<BoardObsoleteView> stored;
}

BoardObsoleteView* BoardObsoleteView::Instance() {
    if (!stored)
        stored = Platform::Engine::FindObjectOfType<BoardObsoleteView>(true);
    return stored.Get();
}

void BoardObsoleteView::Inject(Platform::DI::ServiceResolver& resolver) {
    Initialize(resolver.Resolve<BoardViewModel>());
}

void BoardObsoleteView::Initialize(std::shared_ptr<BoardViewModel> boardViewModel) {
    _boardViewModel = std::move(boardViewModel);
    stored = this;
    Grid::IBoardSceneRoot::SetInstance(this);
}

void BoardObsoleteView::Save() {
    throw Platform::NotImplementedError("BoardObsoleteView.Save");
}

void BoardObsoleteView::OnDestroy() {
    Grid::IBoardSceneRoot::ClearInstance(this);
    // Another instance may have been stored since this one was initialized, and its reference has
    // to survive this one's destruction.
    if (stored.Get() == this)
        stored.Reset();
}

Platform::Engine::Ref<Platform::Engine::SceneObject> BoardObsoleteView::TriangleGridRoot() const {
    if (!gridView)
        return {};
    return gridView->flatTriGridRoot;
}

} // namespace Marrowfen::Stickwright::Features::Board
