// Reaching a threshold spends it, grants the interval's rewards, hands its signals to the host
// and raises the interval counter (not on the last interval, which repeats); the loop goes on
// while the resource still reaches the next threshold.
#include <gtest/gtest.h>

#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/UnobservedFailures.h"
#include "tests/vantelle/Runtime/Modules/Rewards/HostFakes.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/ResourceView/TextResourceView.h"
#include "vantelle/Runtime/Modules/Rewards/IResourceAccumulationThresholdSignalReceiver.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardGrantFlow.h"
#include "vantelle/Runtime/Modules/Rewards/ResourceAccumulationEventData.h"
#include "vantelle/Runtime/Modules/Rewards/ResourceAccumulationEventPresenter.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;

// Stands in for both the grant flow and the signal receiver and writes each call to a journal that
// it does not own. Sharing the list of the fake resources puts spends, grants, signals and counter
// changes into one sequence.
class RecordingGrants final : public IRewardGrantFlow, public IResourceAccumulationThresholdSignalReceiver {
public:
    explicit RecordingGrants(std::vector<std::string>& journal) : journal_(journal) {}
    FrameTask<> GrantAsync(const RewardEntry& r, Platform::Engine::Vector3 o, RewardPresentationMode m,
                           StopToken t) override {
        // Forwards to the list overload, so a grant leaves the same journal entry whichever
        // overload is called.
        return GrantAsync(std::vector{r}, o, m, t);
    }
    FrameTask<> GrantAsync(std::vector<RewardEntry> rewards, Platform::Engine::Vector3,
                           RewardPresentationMode mode, StopToken) override {
        // Needs at least one reward and logs the first key only, so a grant with an empty list
        // must not reach this point.
        journal_.push_back("grant " + rewards.front().Key +
                           (mode == RewardPresentationMode::Popup ? " popup" : ""));
        return FrameTask<>::CompletedTask();
    }
    FrameTask<> HandleAsync(ResourceAccumulationThresholdSignal signal, StopToken) override {
        journal_.push_back("signal " + signal.SignalKey() + " " + std::to_string(signal.IntervalIndex()));
        return FrameTask<>::CompletedTask();
    }

private:
    std::vector<std::string>& journal_;
};

// Describes an event with three thresholds on stars and starts its presenter over the fake host.
// The interval counter is an ordinary resource under the event's name, so tests can preset it and
// read it back.
class AccumulationFixture : public Tests::RewardSceneFixture {
protected:
    AccumulationFixture() {
        data->EventName = "stars-event";
        data->ResourceKey = "stars";
        // Thresholds are 10, 20 and 30. The last interval has a signal but no rewards, so passes
        // through it must log no grant.
        data->Intervals = {
            {10, {{"coins", 5}}, {{"badge", 1, ""}}}, {20, {{"gems", 1}}, {}}, {30, {}, {{"chest", 0, "x"}}}};
    }
    // Tests seed the resources before this call and can still set switches on the returned
    // presenter before the first frame. Without the receiver the interface stays unregistered in
    // the scope.
    ResourceAccumulationEventPresenter& Start(bool receiver = true) {
        Build([&](Platform::DI::ScopeBuilder& b) {
            if (receiver)
                b.RegisterInstance(grants).As<IResourceAccumulationThresholdSignalReceiver>();
        });
        auto& object = Platform::Engine::SceneObject::CreateUI("event", &uiRoot->screensRoot->Object());
        progress = &object.AddComponent<ResourceView::TextResourceView>();
        auto& presenter = object.AddComponent<ResourceAccumulationEventPresenter>();
        presenter.eventData = data;
        // The same fake is passed twice, once for reading values and once for commands.
        presenter.Construct(resources, resources, grants, resolver);
        return presenter;
    }
    std::shared_ptr<Tests::FakeResources> resources = std::make_shared<Tests::FakeResources>();
    // Binds to the journal inside resources, so that member has to be declared, and thus created,
    // first.
    std::shared_ptr<RecordingGrants> grants = std::make_shared<RecordingGrants>(resources->journal);
    std::shared_ptr<ResourceAccumulationEventData> data = std::make_shared<ResourceAccumulationEventData>();
    ResourceView::TextResourceView* progress = nullptr;
    std::vector<std::string>& journal = resources->journal;
};

TEST_F(AccumulationFixture, OneThresholdIsProcessedAndTheNextOneWaits) {
    // 25 pays the first threshold of 10 and leaves 15, which is below the next one of 20, so one
    // pass runs and the display ends at 15 of 20.
    resources->values["stars"] = 25;
    auto& presenter = Start();
    Frames(5);
    // The order matters: the spend comes before anything is given out, and the counter is raised
    // last, so the signal still carries index 0.
    EXPECT_EQ(journal, (std::vector<std::string>{"spend stars 10", "grant coins", "signal badge 0",
                                                 "add stars-event 1"}));
    EXPECT_FALSE(presenter.IsProcessing());
    EXPECT_EQ(progress->Value(), 15);
    EXPECT_EQ(progress->MaxValue(), 20);
}

TEST_F(AccumulationFixture, TheLastIntervalRepeats) {
    // A counter of 2 selects the third and last interval. 65 pays its 30 twice and leaves 5; the
    // index stays 2, so no "add" entry appears.
    resources->values["stars-event"] = 2;
    resources->values["stars"] = 65;
    Start();
    Frames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"spend stars 30", "signal chest 2", "spend stars 30",
                                                 "signal chest 2"}));
    EXPECT_EQ(resources->Get("stars-event"), 2);
    EXPECT_EQ(progress->Value(), 5);
}

TEST_F(AccumulationFixture, ARefusedOrFailedSpendStopsBeforeRewardsAndSignalsUntilTheNextChange) {
    struct Case {
        const char* name;
        bool refuse;
        bool fail;
        std::size_t failures;
    };
    for (const Case& c : {Case{"refused", true, false, 0}, Case{"failed", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so it counts that case's failures alone. A refusal is an
        // ordinary false result and leaves none, while the failed task has to surface exactly
        // once.
        Platform::Async::UnobservedFailureRecorder failures;
        journal.clear();
        resources->refuseSpending = c.refuse;
        resources->failSpending = c.fail;
        // Replaces the whole map and so also drops the interval counter raised in the previous
        // case; 12 is then measured against the first threshold of 10 again.
        resources->values = {{"stars", 12}};
        auto& presenter = Start();
        Frames(60);
        EXPECT_EQ(journal, (std::vector<std::string>{"spend stars 10"})) << "no retry every frame";
        EXPECT_EQ(failures.Messages().size(), c.failures);
        EXPECT_FALSE(presenter.IsProcessing());
        resources->refuseSpending = resources->failSpending = false;
        // 13 still reaches 10, and the change event is what starts the new attempt, as clearing
        // the flags raises nothing.
        resources->Set("stars", 13);
        Frames(5);
        // One entry from the stopped attempt plus spend, grant, signal and add from the successful
        // one make five; the 3 stars left start no further pass.
        EXPECT_EQ(journal.size(), 5u) << "the next change tries again";
        EXPECT_EQ(journal[1], "spend stars 10");
        // The presenter has to be gone before the next case starts another one on the same
        // resources, or both would react; the extra frame lets the destruction finish.
        Platform::Engine::Destroy(presenter.Object());
        Frames(1);
    }
}

TEST_F(AccumulationFixture, SwitchesShapeWhatAPassDoes) {
    resources->values["stars"] = 3;
    auto& presenter = Start(false);
    // Set before the first frame, so no pass can run with the default switches.
    presenter.emitRewards = false;
    presenter.usePopupAnimation = true;
    Frames(2);
    EXPECT_TRUE(journal.empty()) << "below the threshold";
    // Exactly the threshold counts as reaching it. The counter still rises although nothing is
    // granted or signalled.
    resources->Set("stars", 10);
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"spend stars 10", "add stars-event 1"}))
        << "no rewards when not emitting, no signals without a receiver";
}

TEST_F(AccumulationFixture, NoThresholdNeverProcesses) {
    // Without intervals there is no threshold to compare with, so 50 stars start no spend and the
    // display shows 0 of 0 instead of the balance.
    data->Intervals.clear();
    resources->values["stars"] = 50;
    Start();
    Frames(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(progress->MaxValue(), 0);
    EXPECT_EQ(progress->Value(), 0);
}

TEST(ResourceAccumulationEventDataTest, TheIndexIsClampedIntoTheIntervals) {
    ResourceAccumulationEventData data;
    // An empty list has no index to clamp to and gives 0. With two intervals, -1 falls back to the
    // first (10) and 7 to the last (20).
    EXPECT_EQ(data.GetMaxValue(0), 0);
    data.Intervals = {{10, {}, {}}, {20, {}, {}}};
    EXPECT_EQ(data.GetMaxValue(-1), 10);
    EXPECT_EQ(data.GetMaxValue(1), 20);
    EXPECT_EQ(data.GetMaxValue(7), 20);
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
