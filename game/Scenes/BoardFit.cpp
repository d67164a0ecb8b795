/*
 * Converts the play area's screen rectangle to world units, measures the playable part of the
 * board in the frame's own units, then sets the frame's scale and position so that the second is
 * centred in the first. This runs every frame. A fit that returns early leaves the frame's
 * transform, the scale and the stick length as they were, though the play area may already have
 * been updated or reset.
 */
#include "game/Scenes/BoardFit.h"

#include <algorithm>
#include <array>

#include "game/Code/Features/Grid/AbstractGridView.h"
#include "platform/Engine/Transform.h"
#include "platform/Render/BoxCollider2D.h"
#include "platform/Render/Camera.h"
#include "platform/UI/Canvas.h"

namespace Marrowfen::Stickwright::Scenes {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// The play area's screen rectangle as the board's camera sees it.
std::optional<Rect> WorldRectOf(const Platform::Engine::SceneObject& area,
                                const Platform::Render::Camera& camera) {
    const auto* rect = area.GetUIRect();
    auto* canvas = Platform::UI::Canvas::Of(area);
    if (rect == nullptr || canvas == nullptr)
        return std::nullopt;
    canvas->RootCanvas().UpdateRootRect();
    const Rect screen = Platform::UI::ScreenRectOf(*rect);
    if (screen.width <= 0 || screen.height <= 0)
        return std::nullopt;
    const Vector3 a = camera.ScreenToWorldPoint({screen.xMin(), screen.yMin(), 0});
    const Vector3 b = camera.ScreenToWorldPoint({screen.xMax(), screen.yMax(), 0});
    // The corners are sorted on each axis, so the rectangle has no negative side whichever way the
    // camera maps them.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

} // namespace

float BoardFit::StickLength() const {
    const auto model = grid ? grid->GridViewModel() : nullptr;
    if (!model)
        return 0;
    // Triangle sticks are centred on their edges a little shorter than them; square sticks span
    // their slot.
    return model->Map() != nullptr ? triangleStickLength * model->Scale() : model->SlotLength();
}

void BoardFit::LateUpdate() {
    Fit();
}

bool BoardFit::Fit() {
    auto* camera = Platform::Render::Camera::Main();
    if (camera == nullptr || !playArea || !frame)
        return false;
    playAreaWorld_ = WorldRectOf(*playArea, *camera);
    if (!playAreaWorld_)
        return false;
    const Rect area = *playAreaWorld_;
    Platform::Engine::Transform& gridTransform = Object().GetTransform();
    // Done before the board checks, so the tap area follows the play area even while no board is
    // bound.
    if (tapArea) {
        const Vector3 centre = gridTransform.InverseTransformPoint({area.Center().x, area.Center().y, 0});
        tapArea->offset = {centre.x, centre.y};
        tapArea->size = area.Size();
    }

    const auto model = grid ? grid->GridViewModel() : nullptr;
    if (!model || !model->_gameBoard)
        return false;
    const float length = StickLength();
    // Thickness follows length: a stick of 104 units at 40 / 488 is about 8.5 thick.
    const auto bounds = model->PlayableBounds(length, stickThickness * length);
    if (!bounds || bounds->width <= 0 || bounds->height <= 0)
        return false;

    // The box in the frame's own units: what the frame's scale and position act on.
    Platform::Engine::Transform& f = frame->GetTransform();
    const Platform::Engine::Transform& root = model->_gameBoard->GetTransform();
    const std::array<Vector2, 2> corners{bounds->Min(), bounds->Max()};
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // From board root to world and back into the frame. The frame's present scale and position
        // cancel out, so the box doesn't drift from one fit to the next.
        const Vector3 p = f.InverseTransformPoint(root.TransformPoint({corners[i].x, corners[i].y, 0}));
        xMin = i == 0 ? p.x : std::min(xMin, p.x);
        yMin = i == 0 ? p.y : std::min(yMin, p.y);
        xMax = i == 0 ? p.x : std::max(xMax, p.x);
        yMax = i == 0 ? p.y : std::max(yMax, p.y);
    }
    const Rect box = Rect::MinMax(xMin, yMin, xMax, yMax);
    // The floor of 1 keeps the scale positive when the margins are wider than the area.
    const float width = std::max(area.width - 2 * margin, 1.0f);
    const float height = std::max(area.height - 2 * margin, 1.0f);
    // An area of 1080 x 1200 leaves 1000 x 1120 inside margins of 40; a 500 x 800 box then gives
    // min(2, 1.4) = 1.4. Sticks of 400 under a limit of 488 lower that to 1.22.
    float k = std::min(width / box.width, height / box.height);
    if (maxStickLength > 0 && length > 0)
        k = std::min(k, maxStickLength / length);
    // The frame's parent is the grid view's object; the area's centre in its space.
    const Vector3 target = f.Parent() != nullptr
                               ? f.Parent()->InverseTransformPoint({area.Center().x, area.Center().y, 0})
                               : Vector3{area.Center().x, area.Center().y, 0};
    const float parentScale = f.Parent() != nullptr ? f.Parent()->LossyScale().x : 1.0f;
    // k is in world units, so the parent's scale is divided out before it becomes a local scale.
    const float localK = k / (parentScale != 0 ? parentScale : 1.0f);
    f.SetLocalScale({localK, localK, 1});
    // Puts the box's centre on the target: a centre at x = 100 with a scale of 2 and a target of 0
    // gives a position of -200.
    f.SetLocalPosition({target.x - localK * box.Center().x, target.y - localK * box.Center().y, 0});
    scale_ = k;
    // The board root's own scale below the frame (none today) counts too.
    const float rootScale = root.LossyScale().x / std::max(f.LossyScale().x, 1e-6f);
    worldStickLength_ = length * rootScale * k;
    return true;
}

} // namespace Marrowfen::Stickwright::Scenes
