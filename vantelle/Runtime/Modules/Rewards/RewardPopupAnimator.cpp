#include "vantelle/Runtime/Modules/Rewards/RewardPopupAnimator.h"

#include <atomic>
#include <string>

#include "platform/Async/Awaiters.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Core/Errors.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/UI/GroupAlpha.h"
#include "vantelle/Runtime/Integration/IViewPrefabRegistry.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardOverlaySpawner.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardPopupConfig.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;
namespace Tw = Platform::Tweening;

namespace {

using Parts = RewardPopupAnimator::Collaborators;

void DeactivateAndDestroy(const Ref<SceneObject>& object) {
    if (!object)
        return;
    object->SetActive(false);
    if (Platform::Engine::Application::IsPlaying())
        Platform::Engine::Destroy(*object);
    else
        Platform::Engine::DestroyImmediate(*object);
}

void BindReward(SceneObject& popup, const RewardEntry& entry) {
    auto* view = popup.GetComponentInChildren<ResourceView::AnimatedResourceView>(true);
    if (view == nullptr)
        return;
    view->Bind(entry);
    if (!entry.HasDuration())
        view->SetValueTextOverride("x" + std::to_string(entry.Amount));
}

// One popup on screen. Completion, kill and cancellation may each try to end it; the first one
// to flip the flag wins.
struct Showing {
    Ref<SceneObject> popup;
    Platform::Async::FrameTaskSource<> source;
    Tw::TweenSequence sequence;
    Platform::Async::StopRegistration registration;
    std::atomic<int> settled{0};

    void Settle() {
        if (settled.exchange(1) != 0)
            return;
        registration.Dispose();
        DeactivateAndDestroy(popup);
        source.TrySetResult();
    }
    void Cancel(const StopToken& token) {
        if (settled.exchange(1) != 0)
            return;
        if (sequence.IsActive())
            sequence.Kill();
        registration.Dispose();
        DeactivateAndDestroy(popup);
        source.TrySetCanceled(token);
    }
};

FrameTask<> PlaySingle(const Parts& parts, const RewardEntry& entry, Vector3 origin, float startDelay,
                       const StopToken& token) {
    const auto& config = *parts.config;
    std::string key = config.ViewPrefabKey();
    if (key.empty())
        key = entry.Key;
    auto prefab = parts.prefabRegistry->GetPrefab(key);
    if (!prefab || prefab->IsEmpty())
        return FrameTask<>::CompletedTask();
    SceneObject* spawned = parts.overlaySpawner->SpawnOnOverlay(*prefab, origin);
    if (spawned == nullptr)
        return FrameTask<>::CompletedTask();

    spawned->SetActive(false);
    BindReward(*spawned, entry);
    auto* group = spawned->GetComponent<Platform::UI::GroupAlpha>();
    if (group == nullptr)
        group = &spawned->AddComponent<Platform::UI::GroupAlpha>();
    group->alpha = 1;
    auto& transform = spawned->GetTransform();
    const Vector3 targetScale = transform.LocalScale();
    transform.SetLocalScale(targetScale * config.InitialScale());

    auto showing = std::make_shared<Showing>();
    showing->popup = spawned;
    auto& sequence = showing->sequence;
    if (startDelay > 0)
        sequence.SetDelay(startDelay);
    const Ref<SceneObject> popup = spawned;
    sequence.AppendCallback([popup] {
        if (popup)
            popup->SetActive(true);
    });
    if (config.InitialHoldSeconds() > 0)
        sequence.AppendInterval(config.InitialHoldSeconds());
    if (config.ScaleInDurationSeconds() > 0) {
        sequence.Append(
            Tw::ScaleTo(transform, targetScale, config.ScaleInDurationSeconds()).SetEase(Tw::Ease::OutQuad));
    } else {
        const Ref<Platform::Engine::Transform> scaled = transform;
        sequence.AppendCallback([scaled, targetScale] {
            if (scaled)
                scaled->SetLocalScale(targetScale);
        });
    }
    const float fade = config.FadeDurationSeconds();
    if (auto* rect = spawned->GetUIRect()) {
        const auto end = rect->AnchoredPosition() + Platform::Engine::Vector2::Up() * config.MoveUpYOffset();
        sequence.Append(Tw::AnchorPosTo(*rect, end, fade).SetEase(Tw::Ease::InQuad));
    } else {
        sequence.Append(Tw::MoveTo(transform, origin + Vector3::Up() * config.MoveUpYOffset(), fade)
                            .SetEase(Tw::Ease::InQuad));
    }
    sequence.Join(Tw::FadeTo(*group, 0, fade).SetEase(Tw::Ease::InQuad));

    std::weak_ptr<Showing> weak = showing;
    sequence.SetUpdate(config.UseUnscaledTime())
        .SetLink(*spawned)
        .OnComplete([weak] {
            if (auto s = weak.lock())
                s->Settle();
        })
        .OnKill([weak] {
            if (auto s = weak.lock())
                s->Settle();
        });
    if (token.CanBeCanceled()) {
        auto registration = token.Register([showing, token] { showing->Cancel(token); });
        if (showing->settled.load() == 0)
            showing->registration = std::move(registration);
    }
    auto task = showing->source.Task();
    // The popup's record lives until it settles: the task's completion drops this last owner.
    task.OnCompleted([showing] {});
    return task;
}

FrameTask<> PlayAll(std::shared_ptr<const Parts> parts, std::vector<RewardEntry> rewards, Vector3 origin,
                    StopToken token) {
    std::vector<FrameTask<>> started;
    int presented = 0;
    for (const auto& entry : rewards) {
        if (token.IsCancellationRequested())
            throw Platform::Async::OperationCancelledError(token);
        if (!RewardPopupAnimator::CanPresent(entry))
            continue;
        const float delay = parts->config->DelayStepSeconds() * static_cast<float>(presented++);
        started.push_back(PlaySingle(*parts, entry, origin, delay, token));
    }
    if (started.empty())
        co_return;
    co_await Platform::Async::WhenAll(std::move(started));
}

} // namespace

RewardPopupAnimator::RewardPopupAnimator(std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry,
                                         std::shared_ptr<IRewardOverlaySpawner> overlaySpawner,
                                         std::shared_ptr<IRewardPopupConfig> config) {
    if (!prefabRegistry)
        throw Platform::ArgumentNullError("prefabRegistry");
    if (!overlaySpawner)
        throw Platform::ArgumentNullError("overlaySpawner");
    if (!config)
        throw Platform::ArgumentNullError("config");
    parts_ = std::make_shared<const Collaborators>(
        Collaborators{std::move(prefabRegistry), std::move(overlaySpawner), std::move(config)});
}

bool RewardPopupAnimator::CanPresent(const RewardEntry& entry) {
    return !entry.Key.empty() && (entry.Amount != 0 || entry.DurationSeconds > 0);
}

FrameTask<> RewardPopupAnimator::PlayAsync(const RewardEntry& reward, Vector3 origin, StopToken token) {
    return PlayAsync(std::vector<RewardEntry>{reward}, origin, std::move(token));
}

FrameTask<> RewardPopupAnimator::PlayAsync(std::vector<RewardEntry> rewards, Vector3 origin,
                                           StopToken token) {
    if (rewards.empty())
        return FrameTask<>::CompletedTask();
    return PlayAll(parts_, std::move(rewards), origin, std::move(token));
}

} // namespace Marrowfen::Vantelle::Rewards
