#pragma once
// LayoutTransitionAnimator: animates a layout group's children from the layout they had before a
// change to the one the change produces. The group is switched off while the children move, so it
// does not fight the animation, and switched on again when they arrive.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "platform/Tweening/Easing.h"
#include "platform/Tweening/TweenHandle.h"
#include "platform/UI/LayoutGroup.h"

namespace Marrowfen::Vantelle::Core {

class LayoutTransitionAnimator : public Platform::Engine::Component {
public:
    struct LayoutState {
        Platform::Engine::Vector2 AnchoredPosition;
        Platform::Engine::Vector2 SizeDelta;
    };
    struct TransitionState {
        Platform::Engine::Ref<Platform::Engine::UIRect> RectTransform;
        Platform::Engine::Vector2 InitialAnchoredPosition;
        Platform::Engine::Vector2 InitialSizeDelta;
        Platform::Engine::Vector2 TargetAnchoredPosition;
        Platform::Engine::Vector2 TargetSizeDelta;
    };

    // Designer fields.
    Platform::Engine::Ref<Platform::UI::LayoutGroup> layoutGroup; // none: the one on this object
    float duration = 0.35f;                                       // editor limit: 0 or more
    Platform::Tweening::Ease ease = Platform::Tweening::Ease::OutQuad;
    bool useUnscaledTime = true;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Designer check of the field values; call after editing them.
    void OnValidate();

    bool IsPlaying() const { return sequence_.Valid() && sequence_.IsActive(); }
    // Runs applyLayoutChange and animates the children to the layout it leads to. Without a usable
    // layout group, while inactive or with no duration, the change simply applies.
    void AnimateLayoutChange(const std::function<void()>& applyLayoutChange);

private:
    void TakeLayoutGroup();
    // Direct children of the layout root that the layout places.
    static std::vector<Platform::Engine::UIRect*> LayoutChildren(Platform::Engine::UIRect& root);
    void CompleteActiveTransition();
    void RestoreTargetLayout();

    std::unordered_map<std::int64_t, LayoutState> initialStates_; // by the child rect's instance id
    std::vector<TransitionState> animatedStates_;
    Platform::Tweening::TweenHandle sequence_;
    bool restoreLayoutGroup_ = false;
};

} // namespace Marrowfen::Vantelle::Core
