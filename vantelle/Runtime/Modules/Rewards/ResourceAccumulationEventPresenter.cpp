/*
 * Drives a milestone track from two host counters: one holds the progress, the other the number of
 * completed intervals. A change to either refreshes the displays and may start a background run,
 * and processing_ keeps a second run from starting beside it. The run loops through wait, spend,
 * grant, signals and advance until the balance falls below the current threshold or the host
 * refuses a spend. Injection has to come before Start, which does nothing without the data, read
 * model and commands.
 */
#include "vantelle/Runtime/Modules/Rewards/ResourceAccumulationEventPresenter.h"

#include <algorithm>
#include <exception>

#include "platform/Async/Awaiters.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Integration/IResourceCommands.h"
#include "vantelle/Runtime/Integration/IResourceReadModel.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ProgressBarResourceView.h"
#include "vantelle/Runtime/Modules/Rewards/IResourceAccumulationThresholdSignalReceiver.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardGrantFlow.h"
#include "vantelle/Runtime/Modules/Rewards/ResourceAccumulationEventData.h"
#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::Async::FrameTask;
using Platform::Async::OperationCancelledError;
using Platform::Async::StopToken;
using Platform::Engine::Ref;

// The grant flow is optional: without it thresholds are still spent and signals still sent, but no
// rewards are granted.
void ResourceAccumulationEventPresenter::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<Integration::IResourceReadModel>(),
              resolver.Resolve<Integration::IResourceCommands>(), resolver.TryResolve<IRewardGrantFlow>(),
              resolver.shared_from_this());
}

void ResourceAccumulationEventPresenter::Construct(
    std::shared_ptr<Integration::IResourceReadModel> readModel,
    std::shared_ptr<Integration::IResourceCommands> commands,
    std::shared_ptr<IRewardGrantFlow> rewardGrantFlow,
    std::shared_ptr<Platform::DI::ServiceResolver> objectResolver) {
    readModel_ = std::move(readModel);
    commands_ = std::move(commands);
    rewardGrantFlow_ = std::move(rewardGrantFlow);
    objectResolver_ = std::move(objectResolver);
}

void ResourceAccumulationEventPresenter::Awake() {
    progressView_ = progressViewBehaviour.As<ResourceView::IResourceView>();
    if (!progressView_)
        progressView_ = GetComponent<ResourceView::IResourceView>();
}

void ResourceAccumulationEventPresenter::Start() {
    if (!eventData || !readModel_ || !commands_)
        return;
    // The receiver is optional as well; without one the signals of an interval are skipped.
    if (objectResolver_ && !objectResolver_->IsDisposed())
        signalReceiver_ = objectResolver_->TryResolve<IResourceAccumulationThresholdSignalReceiver>();
    // The callback captures a raw this, so the subscription is tied to the component's lifetime.
    readModel_->Changed()
        .Subscribe([this](const Integration::ResourceChanged& change) {
            if (eventData && (change.Key == eventData->ResourceKey || change.Key == eventData->EventName))
                RefreshAndProcess();
        })
        .AddTo(*this);
    // Covers a threshold already reached before the subscription existed, for which no change
    // would be raised.
    RefreshAndProcess();
}

int ResourceAccumulationEventPresenter::IntervalIndex() const {
    if (eventData->Intervals.empty())
        return 0;
    // A completed count past the end stays on the last interval: with three intervals, a count of
    // 5 gives index 2.
    return std::clamp(readModel_->Get(eventData->EventName), 0,
                      static_cast<int>(eventData->Intervals.size()) - 1);
}

// Needs a valid index, so the caller checks that there are intervals first. Signals stand in for
// the preview only when the interval has no rewards; a signal with amount 0 is previewed as 1.
std::vector<RewardEntry> ResourceAccumulationEventPresenter::PreviewEntries(int index) const {
    const auto& interval = eventData->Intervals[static_cast<std::size_t>(index)];
    if (!interval.Rewards.empty())
        return interval.Rewards;
    std::vector<RewardEntry> entries;
    for (const auto& signal : interval.Signals)
        if (!IsBlankKey(signal.Key))
            entries.emplace_back(signal.Key, std::max(1, signal.Amount));
    return entries;
}

void ResourceAccumulationEventPresenter::RefreshAndProcess(bool mayStartProcessing) {
    if (!eventData || !readModel_)
        return;
    const int index = IntervalIndex();
    const int threshold = eventData->GetMaxValue(index);
    const int max = std::max(0, threshold);
    const int value = readModel_->Get(eventData->ResourceKey);
    if (progressView_) {
        progressView_->SetMaxValue(max);
        // During a run the bar stays full, otherwise the drop caused by the spend would show while
        // the rewards are still being presented.
        progressView_->SetValue(processing_ ? max : std::clamp(value, 0, max));
    }
    if (rewardPreviewView && !eventData->Intervals.empty())
        rewardPreviewView->SetRewards(PreviewEntries(index));
    // The threshold test matters because max is 0 without intervals, and a value of 0 would then
    // count as reached.
    if (mayStartProcessing && autoProcess && value >= max && !processing_ && threshold > 0 &&
        !IsDestroyed() && !DestroyToken().IsCancellationRequested()) {
        // Set before the task starts, because changes raised during the run come back into this
        // method and must not start another.
        processing_ = true;
        Platform::Async::Forget(ProcessAsync(Ref<ResourceAccumulationEventPresenter>(this), DestroyToken()));
    }
}

FrameTask<> ResourceAccumulationEventPresenter::ProcessAsync(Ref<ResourceAccumulationEventPresenter> self,
                                                             StopToken token) {
    std::exception_ptr failure;
    bool refused = false;
    // An exception loses the return value of RunPassesAsync, so this shared flag reports whether
    // the spend was what failed.
    const auto spendFailed = std::make_shared<bool>(false);
    try {
        refused = co_await RunPassesAsync(self, token, spendFailed);
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure is kept until the flag is cleared and the display refreshed; rethrowing earlier
    // would leave processing_ set and block later runs.
    if (self) {
        self->processing_ = false;
        // After a refused or failed spend the threshold still shows as reached; retrying at once
        // would ask the host every frame, so the next change of either key starts the next try.
        self->RefreshAndProcess(!refused && !*spendFailed);
    }
    if (failure)
        std::rethrow_exception(failure);
}

FrameTask<bool>
ResourceAccumulationEventPresenter::RunPassesAsync(Ref<ResourceAccumulationEventPresenter> self,
                                                   StopToken token, std::shared_ptr<bool> spendFailed) {
    // The presenter may be destroyed at any await; what a pass needs is held here.
    const auto data = self->eventData;
    const auto readModel = self->readModel_;
    const auto commands = self->commands_;
    auto checkAlive = [&] {
        if (token.IsCancellationRequested() || !self)
            throw OperationCancelledError(token);
    };
    // Each pass reads index, threshold and balance afresh, so one run can complete several
    // intervals. With thresholds of 10 and a balance of 25 it spends twice, leaving 5, and the
    // third pass ends the run.
    while (true) {
        checkAlive();
        const int index = self->IntervalIndex();
        const int threshold = data->GetMaxValue(index);
        if (threshold <= 0 || readModel->Get(data->ResourceKey) < threshold)
            co_return false;
        // A progress bar gets to fill visibly before the spend; other displays yield to the update
        // phase instead, so each pass still suspends before it spends.
        if (auto bar = self->progressView_.As<ResourceView::ProgressBarResourceView>()) {
            bar->SetValue(threshold);
            co_await bar->WaitUntilVisualAtTargetAsync(token);
        } else {
            co_await Platform::Async::Yield(Platform::Async::FramePhase::Update, token);
        }
        checkAlive();
        bool spent = false;
        try {
            spent = co_await commands->TrySpendAsync(data->ResourceKey, threshold, token);
        } catch (...) {
            *spendFailed = true;
            throw;
        }
        if (!spent)
            co_return true;
        checkAlive();
        // A copy, so the rewards and signals used across the awaits below belong to this pass.
        const auto interval = data->Intervals[static_cast<std::size_t>(index)];
        const auto grantFlow = self->rewardGrantFlow_;
        if (self->emitRewards && grantFlow && !interval.Rewards.empty()) {
            const auto origin = self->emitFrom ? self->emitFrom->Position() : self->GetTransform().Position();
            const auto mode =
                self->usePopupAnimation ? RewardPresentationMode::Popup : RewardPresentationMode::Projectiles;
            co_await grantFlow->GrantAsync(interval.Rewards, origin, mode, token);
            checkAlive();
        }
        if (const auto receiver = self->signalReceiver_; receiver && !interval.Signals.empty()) {
            for (const auto& signal : interval.Signals) {
                // Checked for each signal, since the presenter may be destroyed while the receiver
                // handles the previous one.
                checkAlive();
                if (IsBlankKey(signal.Key))
                    continue;
                co_await receiver->HandleAsync(
                    ResourceAccumulationThresholdSignal(data->EventName, data->ResourceKey, index, signal.Key,
                                                        signal.Amount, signal.Payload),
                    token);
            }
            checkAlive();
        }
        // Advancing comes last, so the signals carry the index that was just completed. With three
        // intervals, index 1 moves on to 2, while index 2 adds nothing and repeats.
        if (self->advanceInterval && !data->EventName.empty() &&
            index < static_cast<int>(data->Intervals.size()) - 1)
            commands->Add(data->EventName, 1);
    }
}

} // namespace Marrowfen::Vantelle::Rewards
