/*
 * Commits valid rewards to the resources and then shows them in the chosen mode. GrantAsync
 * filters the input and starts the Grant coroutine, which reserves delivery in projectile mode,
 * adds the amounts, awaits Present and then disposes the reservations. A failure or cancellation
 * while adding or presenting is kept until that release is done and then passed on to the caller.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardGrantFlow.h"

#include <exception>

#include "platform/Core/Errors.h"
#include "platform/DI/IDisposable.h"
#include "vantelle/Runtime/Integration/IResourceCommands.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardDeliveryDeferral.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardEmitter.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardPopupAnimator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;

namespace {

using Parts = RewardGrantFlow::Collaborators;
using Reservations = std::vector<std::shared_ptr<Platform::DI::IDisposable>>;

// Disposes reservations whether or not an arrival has already released them, so Dispose must
// tolerate one that has ended.
void ReleaseAll(const Reservations& reservations) {
    for (const auto& reservation : reservations)
        reservation->Dispose();
}

// Takes its own copy of the entries, which it can move into the presenter. Any mode other than
// None and Popup goes to the projectile presenter.
FrameTask<> Present(std::shared_ptr<const Parts> parts, std::vector<RewardEntry> valid,
                    Platform::Engine::Vector3 origin, RewardPresentationMode mode, StopToken token) {
    switch (mode) {
    case RewardPresentationMode::None:
        co_return;
    case RewardPresentationMode::Popup:
        co_await parts->popupPresenter->PlayAsync(std::move(valid), origin, token);
        co_return;
    default:
        co_await parts->projectilePresenter->EmitAsync(std::move(valid), origin, token);
        co_return;
    }
}

FrameTask<> Grant(std::shared_ptr<const Parts> parts, std::vector<RewardEntry> valid, Platform::Engine::Vector3 origin,
                  RewardPresentationMode mode, StopToken token) {
    Reservations reservations;
    // Reserved before the amounts are added, so code that reacts to an Add already finds the key
    // deferred. Each entry takes its own reservation, even when two share a key.
    if (mode == RewardPresentationMode::Projectiles)
        for (const auto& entry : valid)
            reservations.push_back(parts->deliveryDeferral->DeferUntilFirstArrival(entry.Key));
    std::exception_ptr failure;
    try {
        // All amounts are added before the presentation starts, and none is taken back when a
        // later Add or the presentation fails.
        for (const auto& entry : valid)
            parts->resources->Add(entry.Key, entry.Amount);
        co_await Present(parts, valid, origin, mode, token);
    } catch (...) {
        // Stored rather than handled here, so success and failure share one release before the
        // rethrow.
        failure = std::current_exception();
    }
    ReleaseAll(reservations);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

RewardGrantFlow::RewardGrantFlow(std::shared_ptr<Integration::IResourceCommands> resources,
                                 std::shared_ptr<IRewardEmitter> projectilePresenter,
                                 std::shared_ptr<IRewardPopupAnimator> popupPresenter,
                                 std::shared_ptr<IRewardDeliveryDeferral> deliveryDeferral) {
    if (!resources)
        throw Platform::ArgumentNullError("resources");
    if (!projectilePresenter)
        throw Platform::ArgumentNullError("projectilePresenter");
    if (!popupPresenter)
        throw Platform::ArgumentNullError("popupPresenter");
    if (!deliveryDeferral)
        throw Platform::ArgumentNullError("deliveryDeferral");
    parts_ = std::make_shared<const Collaborators>(Collaborators{std::move(resources), std::move(projectilePresenter),
                                                                 std::move(popupPresenter), std::move(deliveryDeferral)});
}

// Keeps the order and the duplicates of the input. Negative amounts pass, while an Amount of 0 is
// dropped even if the entry has a duration.
std::vector<RewardEntry> RewardGrantFlow::CollectValidRewards(const std::vector<RewardEntry>& rewards) {
    std::vector<RewardEntry> valid;
    for (const auto& entry : rewards)
        if (!IsBlankKey(entry.Key) && entry.Amount != 0)
            valid.push_back(entry);
    return valid;
}

FrameTask<> RewardGrantFlow::GrantAsync(const RewardEntry& reward, Platform::Engine::Vector3 origin,
                                        RewardPresentationMode mode, StopToken token) {
    return GrantAsync(std::vector<RewardEntry>{reward}, origin, mode, std::move(token));
}

FrameTask<> RewardGrantFlow::GrantAsync(std::vector<RewardEntry> rewards, Platform::Engine::Vector3 origin,
                                        RewardPresentationMode mode, StopToken token) {
    // Checked before anything is reserved or added; later the token reaches only the presentation,
    // so cancelling then does not stop the adds.
    if (token.IsCancellationRequested())
        return FrameTask<>::FromCanceled(token);
    auto valid = CollectValidRewards(rewards);
    if (valid.empty())
        return FrameTask<>::CompletedTask();
    return Grant(parts_, std::move(valid), origin, mode, std::move(token));
}

} // namespace Marrowfen::Vantelle::Rewards
