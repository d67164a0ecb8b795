/*
 * Links a cell's view model to the view's scene object and keeps the view's lattice point,
 * repeating it on the label, if there is one, whenever the point is set.
 */
#include "game/Code/Features/Grid/CellView.h"

namespace Marrowfen::Stickwright::Features::Grid {

const std::array<std::array<Platform::TriGrid::TriCellPoint, 3>, 2> CellView::SideDirections{{
    {{{1, -1, 0}, {0, -1, 0}, {-1, 0, 0}}},
    {{{-1, 1, 0}, {0, 1, 0}, {1, 0, 0}}},
}};

void CellView::Initialize(CellViewModel& cell) {
    cell.CellObject = &Object();
}

void CellView::SetPoint(Platform::TriGrid::TriCellPoint point) {
    _point = point;
    if (textMesh)
        textMesh->SetText(point.ToString());
}

} // namespace Marrowfen::Stickwright::Features::Grid
