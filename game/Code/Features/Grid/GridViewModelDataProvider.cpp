/*
 * Passes the shape calculators' questions about sticks, bounds and size straight to the board and
 * keeps no copy, so the answers follow the board's present state.
 */
#include "game/Code/Features/Grid/GridViewModelDataProvider.h"

#include "game/Code/Features/Grid/AbstractGridViewModel.h"

namespace Marrowfen::Stickwright::Features::Grid {

const Domain::Match* GridViewModelDataProvider::GetMatch(std::int32_t x, std::int32_t y,
                                                         std::int32_t z) const {
    // A borrowed pointer, null for a slot without a stick; holding it does not keep the stick
    // alive.
    return _viewModel.getMatchSafe(x, y, z).get();
}

bool GridViewModelDataProvider::IsInBounds(std::int32_t x, std::int32_t y, std::int32_t z) const {
    return _viewModel.IsItSafe(x, y, z);
}

std::int32_t GridViewModelDataProvider::Columns() const {
    return _viewModel.GetPositions().Width();
}
std::int32_t GridViewModelDataProvider::Rows() const {
    return _viewModel.GetPositions().Height();
}
std::int32_t GridViewModelDataProvider::Positions() const {
    return _viewModel.GetPositions().Depth();
}

} // namespace Marrowfen::Stickwright::Features::Grid
