#pragma once
#include "game/Code/Geometry/Utils/IGridDataProvider.h"

namespace Marrowfen::Stickwright::Features::Grid {

class AbstractGridViewModel;

// A live board as the shape calculators read it. Lives no longer than one count.
class GridViewModelDataProvider final : public Geometry::IGridDataProvider {
public:
    explicit GridViewModelDataProvider(const AbstractGridViewModel& viewModel) : _viewModel(viewModel) {}

    const Domain::Match* GetMatch(std::int32_t x, std::int32_t y, std::int32_t z) const override;
    bool IsInBounds(std::int32_t x, std::int32_t y, std::int32_t z) const override;
    std::int32_t Columns() const override;
    std::int32_t Rows() const override;
    std::int32_t Positions() const override;

private:
    const AbstractGridViewModel& _viewModel;
};

} // namespace Marrowfen::Stickwright::Features::Grid
