#pragma once
// The view of one triangle cell of the triangle board.
#include <array>

#include "game/Code/Features/Grid/CellViewModel.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/TriGrid/TriPoints.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Features::Grid {

class CellView : public Platform::Engine::Component {
public:
    // The neighbour offsets of an up and a down cell, for tools that walk the lattice.
    static const std::array<std::array<Platform::TriGrid::TriCellPoint, 3>, 2> SideDirections;

    void Initialize(CellViewModel& cell);

    Platform::TriGrid::TriCellPoint Point() const { return _point; }
    void SetPoint(Platform::TriGrid::TriCellPoint point);

    // Shows the cell's point when the template carries a label.
    Platform::Engine::Ref<Platform::UI::Text> textMesh;

private:
    Platform::TriGrid::TriCellPoint _point;
};

} // namespace Marrowfen::Stickwright::Features::Grid
