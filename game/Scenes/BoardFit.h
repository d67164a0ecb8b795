#pragma once
// Scales and centres the board so that the part the player uses (the figure and every slot a
// stick may go to) fills the play area between the screen's top buttons and its hand row, less a
// margin, at every screen size and shape, unless its sticks would then be drawn longer than their
// picture. It moves one frame object above both board roots, and
// sizes the board's tap area to the play area. The fit follows the bound board each frame, so a
// new board or a resized window is fitted before the frame is drawn.
#include <optional>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Features::Grid {
class AbstractGridView;
}
namespace Platform::Render {
class BoxCollider2D;
}

namespace Marrowfen::Stickwright::Scenes {

class BoardFit : public Platform::Engine::Component {
public:
    // World units kept free around the board inside the play area.
    float margin = 40;
    // A drawn stick's thickness for its length (the stick sprite's height over its width).
    float stickThickness = 40.0f / 488.0f;
    // The triangle board's drawn stick, in its lattice units (the lattice scales it).
    float triangleStickLength = 104;
    // No stick is drawn longer than its picture, in world units: a small figure on a wide screen
    // stays a figure of matchsticks rather than of logs. 0 sets no limit.
    float maxStickLength = 488;

    // Set with the scene.
    Platform::Engine::Ref<Features::Grid::AbstractGridView> grid;
    Platform::Engine::Ref<Platform::Engine::SceneObject> frame;    // parent of the board roots
    Platform::Engine::Ref<Platform::Engine::SceneObject> playArea; // a UI rect of the board screen
    Platform::Engine::Ref<Platform::Render::BoxCollider2D> tapArea;

    void LateUpdate() override;
    // Fits now; false when there is no camera, play area or built board.
    bool Fit();

    // The play area in world units, as of the last fit.
    std::optional<Platform::Engine::Rect> PlayAreaWorld() const { return playAreaWorld_; }
    // World units per board unit, as of the last fit; 1 before one.
    float Scale() const { return scale_; }
    // A drawn stick's length in world units, as of the last fit; 0 before one.
    float WorldStickLength() const { return worldStickLength_; }
    // A drawn stick's length in the bound board's own units.
    float StickLength() const;

private:
    std::optional<Platform::Engine::Rect> playAreaWorld_;
    float scale_ = 1;
    float worldStickLength_ = 0;
};

} // namespace Marrowfen::Stickwright::Scenes
