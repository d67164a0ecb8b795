/*
 * Measures the solution's sticks in this object's own units and derives its scale from the panel's
 * room and the board's stick length. It repeats this in each late update while active; because the
 * measure leaves out the object's own scale, one frame's result doesn't feed into the next.
 */
#include "game/Scenes/SolutionFit.h"

#include <algorithm>
#include <optional>

#include "game/Code/Features/Grid/MatchstickView.h"
#include "game/Scenes/BoardFit.h"
#include "platform/Engine/Transform.h"
#include "platform/Render/SpriteRenderer.h"

namespace Marrowfen::Stickwright::Scenes {

using Platform::Engine::Rect;
using Platform::Engine::Vector3;

void SolutionFit::LateUpdate() {
    if (Object().ActiveInHierarchy())
        Fit();
}

void SolutionFit::Fit() {
    if (!solutionRoot || solutionRoot->ChildCount() == 0)
        return;
    Platform::Engine::Transform& t = Object().GetTransform();
    std::optional<Rect> box;
    float stickLength = 0;
    for (Platform::Engine::SceneObject* stick : solutionRoot->Children()) {
        if (stick->ChildCount() == 0)
            continue;
        auto* sprite = stick->GetChild(0)->GetComponent<Platform::Render::SpriteRenderer>();
        if (sprite == nullptr)
            continue;
        if (auto* view = stick->GetComponent<Features::Grid::MatchstickView>())
            stickLength = std::max(stickLength, view->width());
        // The sprite's box in this object's units, which do not depend on its scale.
        const Rect w = sprite->WorldBounds();
        for (const Vector3 corner : {Vector3{w.xMin(), w.yMin(), 0}, Vector3{w.xMax(), w.yMax(), 0}}) {
            const Vector3 p = t.InverseTransformPoint(corner);
            // The first corner starts a box of zero size at that point; later corners only widen
            // it.
            box = box ? Rect::MinMax(std::min(box->xMin(), p.x), std::min(box->yMin(), p.y),
                                     std::max(box->xMax(), p.x), std::max(box->yMax(), p.y))
                      : Rect(p.XY(), {0, 0});
        }
    }
    // Also keeps the divisions below away from zero.
    if (!box || box->width <= 0 || box->height <= 0)
        return;
    // A box of 1200 x 600 in a room of 860 x 860 gives 0.717, the smaller ratio. If the board's
    // sticks measure 90 and the solution's 150, the next step lowers k to 0.6; it can never raise
    // it past the panel's limit.
    float k = std::min(room.x / box->width, room.y / box->height);
    if (board && board->WorldStickLength() > 0 && stickLength > 0)
        k = std::min(k, board->WorldStickLength() / stickLength);
    const float parentScale = t.Parent() != nullptr ? t.Parent()->LossyScale().x : 1.0f;
    // k is the scale wanted in the world, so the parent's share is divided out: 0.6 under a parent
    // scaled by 2 becomes 0.3. A parent scale of zero is read as 1.
    const float local = k / (parentScale != 0 ? parentScale : 1.0f);
    t.SetLocalScale({local, local, 1});
}

} // namespace Marrowfen::Stickwright::Scenes
