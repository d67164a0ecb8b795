#pragma once
// Runs one accumulation event: shows the progress toward the current threshold and the interval's
// rewards, and once the threshold is reached spends it, grants the rewards, hands the signals to
// the host and moves on to the next interval (the last one repeats).
#include <memory>
#include <vector>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Marrowfen::Vantelle::Integration {
class IResourceReadModel;
class IResourceCommands;
} // namespace Marrowfen::Vantelle::Integration
namespace Marrowfen::Vantelle::ResourceView {
class AnimatedResourceView;
}

namespace Marrowfen::Vantelle::Rewards {

class ResourceAccumulationEventData;
class IRewardGrantFlow;
class IResourceAccumulationThresholdSignalReceiver;

class ResourceAccumulationEventPresenter final : public Platform::Engine::Component,
                                                 public Platform::DI::IInjectable {
public:
    std::shared_ptr<const ResourceAccumulationEventData> eventData;
    Platform::Engine::Ref<Platform::Engine::Component>
        progressViewBehaviour; // none: the display on this object
    Platform::Engine::Ref<ResourceView::AnimatedResourceView> rewardPreviewView;
    Platform::Engine::Ref<Platform::Engine::Transform> emitFrom; // none: the own transform
    bool emitRewards = true;
    bool usePopupAnimation = false;
    bool advanceInterval = true;
    bool autoProcess = true;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Integration::IResourceReadModel> readModel,
                   std::shared_ptr<Integration::IResourceCommands> commands,
                   std::shared_ptr<IRewardGrantFlow> rewardGrantFlow,
                   std::shared_ptr<Platform::DI::ServiceResolver> objectResolver);

    bool IsProcessing() const { return processing_; }

    void Awake() override;
    void Start() override;

private:
    static Platform::Async::FrameTask<>
    ProcessAsync(Platform::Engine::Ref<ResourceAccumulationEventPresenter> self,
                 Platform::Async::StopToken token);
    // Ends the passes; true when the host refused a spend. A spend that fails sets spendFailed
    // before its failure ends the passes.
    static Platform::Async::FrameTask<bool>
    RunPassesAsync(Platform::Engine::Ref<ResourceAccumulationEventPresenter> self,
                   Platform::Async::StopToken token, std::shared_ptr<bool> spendFailed);
    int IntervalIndex() const;
    std::vector<RewardEntry> PreviewEntries(int index) const;
    void RefreshAndProcess(bool mayStartProcessing = true);

    std::shared_ptr<Integration::IResourceReadModel> readModel_;
    std::shared_ptr<Integration::IResourceCommands> commands_;
    std::shared_ptr<IRewardGrantFlow> rewardGrantFlow_;
    std::shared_ptr<Platform::DI::ServiceResolver> objectResolver_;
    Platform::Engine::Ref<ResourceView::IResourceView> progressView_;
    std::shared_ptr<IResourceAccumulationThresholdSignalReceiver> signalReceiver_;
    bool processing_ = false;
};

} // namespace Marrowfen::Vantelle::Rewards
