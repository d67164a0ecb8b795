/*
 * Finds the stick's sprite on waking, then scales and places it to match the stick's length.
 * Initialize may run many times on one view: each run clears the selection and drops the
 * subscription to the former stick before following the new one.
 */
#include "game/Code/Features/Grid/MatchstickView.h"

#include "game/Code/Domain/Match.h"

namespace Marrowfen::Stickwright::Features::Grid {

using Platform::Engine::Vector3;

void MatchstickView::Awake() {
    // The first child with a sprite renderer at or below it wins; without one the sprite stays
    // unset, which setWidth and SetAlpha tolerate.
    for (Platform::Engine::SceneObject* child : Object().Children()) {
        if (auto* sprite = child->GetComponentInChildren<Platform::Render::SpriteRenderer>(true)) {
            _sprite = sprite;
            _spriteTransform = &sprite->GetTransform();
            return;
        }
    }
}

void MatchstickView::Initialize(float width, const std::shared_ptr<Domain::Match>& stick) {
    if (width > 0)
        setWidth(width);
    SetIsSelected(false);
    stickSelection_.Dispose();
    if (stick) {
        // The callback tests this reference because the stick can outlive its view.
        Platform::Engine::Ref<MatchstickView> self(this);
        stickSelection_ = stick->isSelected.Subscribe([self](const bool& selected) {
            if (self)
                self->SetIsSelected(selected);
        });
    }
}

void MatchstickView::setWidth(float value) {
    _width = value;
    if (!_sprite || !_sprite->sprite)
        return;
    Platform::Engine::Transform& t = *_spriteTransform;
    t.SetLocalScale(Vector3::One());
    // The sprite's width at scale one, in the object's units: the scale makes it span the stick.
    const float spriteWidth = _sprite->sprite->Size().x;
    // A width of 120 over a sprite 60 wide gives a scale of 2; the test avoids a division by zero.
    if (spriteWidth > 0) {
        const float s = value / spriteWidth;
        t.SetLocalScale({s, s, 0});
    }
    const Vector3 p = t.LocalPosition();
    // Half the width, so a centred sprite 122 long sits at x = 61 and covers 0 to 122.
    t.SetLocalPosition({value / 2, p.y, p.z});
}

void MatchstickView::SetAlpha(float value) {
    _alpha = value;
    if (_sprite)
        SetAlpha(*_sprite, value);
}

void MatchstickView::SetAlpha(Platform::Render::SpriteRenderer& sprite, float value) {
    sprite.color = sprite.color.WithAlpha(value);
}

void MatchstickView::SetIsSelected(bool value) {
    isSelected = value;
    if (selection)
        selection->SetActive(value);
}

} // namespace Marrowfen::Stickwright::Features::Grid
