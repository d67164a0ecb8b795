/*
 * Flies reward projectiles and reports each completed flight to the arrival sink. EmitAsync hands
 * the list to EmitAll, which plays the entries one after another; EmitEntry finds the target and
 * prefab and starts a staggered batch, and EmitProjectile builds the tween for one object. A
 * Flight, reached from the tween callbacks and the stop token, settles the task that the batch
 * waits for. The coroutines share ownership of the collaborators, so a running emission does not
 * need the emitter.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardEmitter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <random>

#include "platform/Async/Awaiters.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Core/Errors.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/TweenSequence.h"
#include "vantelle/Runtime/Integration/IViewPrefabRegistry.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardEmitterConfig.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardOverlaySpawner.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardProjectileArrivalSink.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardTargetLocator.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;
namespace Tw = Platform::Tweening;

namespace {

using Parts = RewardEmitter::Collaborators;

void DestroyObject(const Ref<SceneObject>& object) {
    if (!object)
        return;
    if (Platform::Engine::Application::IsPlaying())
        Platform::Engine::Destroy(*object);
    else
        Platform::Engine::DestroyImmediate(*object);
}

// Gives a random offset from -range to range. Zero, negative and NaN ranges give 0, since the
// distribution needs a lower bound that is not above the upper one.
float Jitter(float range) {
    if (!(range > 0))
        return 0;
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(-range, range)(random);
}

// One projectile in flight. Completion, kill and cancellation may each try to end it; the first
// one to flip the flag wins. The sequence's callbacks own it, so it only watches the sequence: a
// dropped sequence then frees the flight, and the unsettled source frees its waiters.
struct Flight {
    Ref<SceneObject> projectile;
    std::string key;
    Platform::Async::FrameTaskSource<> source;
    std::weak_ptr<Tw::Detail::TweenCore> sequence;
    Platform::Async::StopRegistration registration;
    std::atomic<int> settled{0};
    std::shared_ptr<IRewardProjectileArrivalSink> sink;

    // The flag is set first because destroying the projectile may kill its linked sequence, whose
    // kill callback calls Settle again. The arrival is reported before the task completes, so a
    // waiter resumes with the sink already told.
    void Settle(bool arrived) {
        if (settled.exchange(1) != 0)
            return;
        registration.Dispose();
        if (arrived)
            sink->NotifyProjectileArrived(key);
        DestroyObject(projectile);
        source.TrySetResult();
    }
    // Taking the flag before Kill makes the kill callback's Settle(false) return at once, so the
    // task ends as canceled and not as a plain result.
    void Cancel(const StopToken& token) {
        if (settled.exchange(1) != 0)
            return;
        if (auto core = sequence.lock(); core && core->IsActive())
            Tw::TweenHandle(core).Kill();
        registration.Dispose();
        DestroyObject(projectile);
        source.TrySetCanceled(token);
    }
};

FrameTask<> EmitProjectile(const std::shared_ptr<const Parts>& parts, const Platform::Engine::Template& prefab,
                           const std::string& key, Vector3 from, Vector3 target, float delay, const StopToken& token) {
    SceneObject* spawned = parts->overlaySpawner->SpawnOnOverlay(prefab, from);
    // A projectile that could not be spawned counts as finished and reports no arrival.
    if (spawned == nullptr)
        return FrameTask<>::CompletedTask();
    const auto& config = *parts->config;
    auto flight = std::make_shared<Flight>();
    flight->projectile = spawned;
    flight->key = key;
    flight->sink = parts->arrivalSink;
    const float jitter = Jitter(config.SideJitter());
    Tw::TweenSequence sequence;
    flight->sequence = sequence.CorePtr();
    if (delay > 0)
        sequence.AppendInterval(delay);
    auto* rect = spawned->GetUIRect();
    auto* parentRect = rect ? dynamic_cast<Platform::Engine::UIRect*>(rect->Parent()) : nullptr;
    if (rect && parentRect) {
        const auto start = rect->AnchoredPosition();
        const auto riseEnd = start + Platform::Engine::Vector2::Up() * config.RiseYOffset() +
                             Platform::Engine::Vector2::Right() * jitter;
        // The target in the parent's space, as the anchored position that puts the rect there.
        const auto targetLocal = parentRect->InverseTransformPoint(target);
        // Anchored and local position differ by an offset that stays the same while the rect
        // moves, so the local distance can be added to the anchored start. With start (10, 20),
        // local position (100, 50) and local target (300, 250), the end is (210, 220). The jitter
        // is left out, so projectiles spread on the rise but meet at the target.
        const auto flyEnd = start + (targetLocal.XY() - rect->LocalPosition().XY());
        sequence.Append(Tw::AnchorPosTo(*rect, riseEnd, config.RiseDuration()).SetEase(config.RiseEase()));
        sequence.Append(Tw::AnchorPosTo(*rect, flyEnd, config.FlyDuration()).SetEase(config.FlyEase()));
    } else {
        auto& transform = spawned->GetTransform();
        const Vector3 riseEnd = from + Vector3::Up() * config.RiseYOffset() + Vector3::Right() * jitter;
        sequence.Append(Tw::MoveTo(transform, riseEnd, config.RiseDuration()).SetEase(config.RiseEase()));
        sequence.Append(Tw::MoveTo(transform, target, config.FlyDuration()).SetEase(config.FlyEase()));
    }
    // Only completion counts as an arrival; a kill settles the flight without telling the sink.
    sequence.SetUpdate(config.UseUnscaledTime())
        .SetLink(*spawned)
        .OnComplete([flight] { flight->Settle(true); })
        .OnKill([flight] { flight->Settle(false); });
    if (token.CanBeCanceled()) {
        std::weak_ptr<Flight> weak = flight;
        auto registration = token.Register([weak, token] {
            if (auto f = weak.lock())
                f->Cancel(token);
        });
        // The flight may already be settled once Register returns; the registration is then not
        // stored, because the Dispose call that would end it has already run.
        if (flight->settled.load() == 0)
            flight->registration = std::move(registration);
    }
    return flight->source.Task();
}

// An entry without a target or a usable prefab ends quietly, and EmitAll goes on to the next.
FrameTask<> EmitEntry(std::shared_ptr<const Parts> parts, RewardEntry entry, Vector3 from, StopToken token) {
    Vector3 target;
    if (!parts->targetLocator->TryGetTargetPosition(entry.Key, target))
        co_return;
    auto prefab = parts->prefabRegistry->GetPrefab(entry.Key);
    if (!prefab || prefab->IsEmpty())
        co_return;
    // Widened first, because the absolute value of the smallest int does not fit in an int.
    const long long magnitude = std::llabs(static_cast<long long>(entry.Amount));
    // One projectile per unit up to the limit, and a limit below 1 counts as 1: with a limit of 5,
    // an amount of -3 gives 3 projectiles and 500 gives 5.
    const int count = static_cast<int>(std::min<long long>(std::max(1, parts->config->MaxProjectiles()), magnitude));
    std::vector<FrameTask<>> flights;
    for (int i = 0; i < count; ++i)
        flights.push_back(EmitProjectile(parts, *prefab, entry.Key, from, target,
                                         parts->config->DelayStep() * static_cast<float>(i), token));
    co_await Platform::Async::WhenAll(std::move(flights));
}

// The flights of one entry end before the next entry starts. The token is checked here between
// entries, while flights in the air react through their own registration.
FrameTask<> EmitAll(std::shared_ptr<const Parts> parts, std::vector<RewardEntry> rewards, Vector3 from, StopToken token) {
    for (const auto& entry : rewards) {
        if (token.IsCancellationRequested())
            throw Platform::Async::OperationCancelledError(token);
        if (entry.Key.empty() || entry.Amount == 0)
            continue;
        co_await EmitEntry(parts, entry, from, token);
    }
}

} // namespace

RewardEmitter::RewardEmitter(std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry,
                             std::shared_ptr<IRewardOverlaySpawner> overlaySpawner,
                             std::shared_ptr<IRewardTargetLocator> targetLocator,
                             std::shared_ptr<IRewardEmitterConfig> config,
                             std::shared_ptr<IRewardProjectileArrivalSink> arrivalSink) {
    // Each collaborator is checked here, so the coroutines can use them without null tests.
    if (!prefabRegistry)
        throw Platform::ArgumentNullError("prefabRegistry");
    if (!overlaySpawner)
        throw Platform::ArgumentNullError("overlaySpawner");
    if (!targetLocator)
        throw Platform::ArgumentNullError("targetLocator");
    if (!config)
        throw Platform::ArgumentNullError("config");
    if (!arrivalSink)
        throw Platform::ArgumentNullError("arrivalSink");
    parts_ = std::make_shared<const Collaborators>(Collaborators{std::move(prefabRegistry), std::move(overlaySpawner),
                                                                 std::move(targetLocator), std::move(config),
                                                                 std::move(arrivalSink)});
}

FrameTask<> RewardEmitter::EmitAsync(const RewardEntry& reward, Vector3 from, StopToken token) {
    return EmitAsync(std::vector<RewardEntry>{reward}, from, std::move(token));
}

FrameTask<> RewardEmitter::EmitAsync(std::vector<RewardEntry> rewards, Vector3 from, StopToken token) {
    if (rewards.empty())
        return FrameTask<>::CompletedTask();
    return EmitAll(parts_, std::move(rewards), from, std::move(token));
}

} // namespace Marrowfen::Vantelle::Rewards
