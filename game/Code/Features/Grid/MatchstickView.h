#pragma once
// The view of one stick or placeholder: its sprite child spans the stick's length from the
// object's origin along local x, its alpha fades it, and its selection object shows while the
// stick is selected.
#include <memory>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Reactive/Subscription.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/TriGrid/TriPoints.h"

namespace Marrowfen::Stickwright::Domain {
class Match;
}

namespace Marrowfen::Stickwright::Features::Grid {

class MatchstickView : public Platform::Engine::Component {
public:
    void Awake() override;

    // A width above 0 sets the length. With a stick, the selection follows the stick's own flag
    // from now on (a pooled view bound again follows only its new stick).
    void Initialize(float width, const std::shared_ptr<Domain::Match>& stick);

    float width() const { return _width; }
    void setWidth(float value);
    float Alpha() const { return _alpha; }
    void SetAlpha(float value);
    static void SetAlpha(Platform::Render::SpriteRenderer& sprite, float value);
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);

    Platform::Engine::Ref<Platform::Render::SpriteRenderer> Sprite() const { return _sprite; }

    // Set in the template.
    Platform::Engine::Ref<Platform::Engine::SceneObject> selection;
    Platform::TriGrid::TriCellPoint point;

private:
    float _alpha = 1;
    float _width = 0;
    Platform::Engine::Ref<Platform::Render::SpriteRenderer> _sprite;
    Platform::Engine::Ref<Platform::Engine::Transform> _spriteTransform;
    bool isSelected = false;
    Platform::Reactive::Subscription stickSelection_;
};

} // namespace Marrowfen::Stickwright::Features::Grid
