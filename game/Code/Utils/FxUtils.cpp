/*
 * Plays a short floating text effect on a pooled copy of a template. The copy is placed and scaled
 * at once; a tween sequence then shows, enlarges and raises it, and the kill callback hands it
 * back to the pool.
 */
#include "game/Code/Utils/FxUtils.h"

#include "platform/Localization/LocalizedTextBinding.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Utils {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;
namespace Tweening = Platform::Tweening;

SceneObject* FxUtils::ShowFloatingText(PoolKit::PoolManagerInst& pool, const std::optional<std::string>& text,
                                       Vector3 position, SceneObject& textTemplate, Vector3 scale) {
    SceneObject* copy = pool.spawn(textTemplate);
    if (copy == nullptr)
        return nullptr;
    auto* label = copy->GetComponentInChildren<Platform::UI::Text>(true);
    if (text && label != nullptr) {
        if (auto* binding = copy->GetComponentInChildren<Platform::Localization::LocalizedTextBinding>(true))
            binding->SetEnabled(false);
        label->SetText(*text);
    }
    Platform::Engine::Transform& t = copy->GetTransform();
    t.SetPosition(position);
    t.SetLocalScale(scale);

    // The callbacks can run after this function has returned, when the copy or the pool may be
    // gone, so they hold references they can test instead of raw pointers.
    Ref<SceneObject> object(copy);
    Ref<PoolKit::PoolManagerInst> owner(&pool);
    Tweening::TweenSequence sequence;
    // The copy may go with its scene while it floats; the animation goes with it.
    sequence.SetLink(*copy);
    sequence.OnStart([object] {
        if (!object)
            return;
        Platform::Engine::Transform& tr = object->GetTransform();
        const Vector3 p = tr.LocalPosition();
        tr.SetLocalPosition({p.x, p.y, -50});
        object->SetActive(true);
    });
    // With a label the steps take 0 + 0.1 + 1.5 + 0.6 = 2.2 seconds; the first fade hides the
    // label so that it can fade in while it grows. Without one they take 0.1 + 1.5 = 1.6 seconds.
    if (label != nullptr) {
        sequence.Append(Tweening::FadeTo(*label, 0, 0));
        sequence.Append(Tweening::ScaleTo(t, Vector3{1.8f * scale.x, 1.8f * scale.y, scale.z}, 0.1f));
        sequence.Join(Tweening::FadeTo(*label, 1, 0.1f));
    } else {
        sequence.Append(Tweening::ScaleTo(t, Vector3{1.8f * scale.x, 1.8f * scale.y, scale.z}, 0.1f));
    }
    sequence.Append(Tweening::MoveTo(t, Vector3{position.x, position.y + 100, -50}, 1.5f));
    if (label != nullptr)
        sequence.Append(Tweening::FadeTo(*label, 0, 0.6f));
    sequence.OnKill([object, owner] {
        if (object && owner)
            owner->despawn(object.Get());
    });
    // The copy goes back to the pool when the sequence is killed, so the pointer is not for
    // keeping beyond that.
    return copy;
}

} // namespace Marrowfen::Stickwright::Utils
