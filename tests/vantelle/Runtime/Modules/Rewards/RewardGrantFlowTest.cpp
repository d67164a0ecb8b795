// A grant reserves every key before the first commit (projectile mode only), commits the valid
// entries in order, presents them, and releases every reservation however it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Async/FrameTaskSource.h"
#include "platform/Core/Errors.h"
#include "vantelle/Runtime/Integration/IResourceCommands.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardEmitter.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardPopupAnimator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDeliveryCoordinator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardGrantFlow.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

using Platform::Async::FrameTask;
using Platform::Async::FrameTaskSource;
using Platform::Async::StopToken;
using Platform::Engine::Vector3;

// One list written by both fakes, so commits and presentations can be compared in the order they
// happened.
struct Journal {
    std::vector<std::string> lines;
};

// Stands in for the host's resource store. It holds references, so the journal and the coordinator
// must outlive it.
class FakeCommands final : public Integration::IResourceCommands {
public:
    FakeCommands(Journal& journal, RewardDeliveryCoordinator& deferral) : journal_(journal), deferral_(deferral) {}
    void Add(const std::string& key, std::int32_t delta) override {
        // Refuses the chosen key before anything is written, so a failed commit leaves no line in
        // the journal.
        if (key == failOn)
            throw Platform::InvalidOperationError("host refused " + key);
        // The suffix records whether the key was reserved at the moment of its commit, which is
        // how the tests see that reservations come first.
        journal_.lines.push_back("add " + key + " " + std::to_string(delta) +
                                 (deferral_.IsDeferred(key) ? " deferred" : ""));
    }
    FrameTask<bool> TrySpendAsync(std::string, std::int32_t, StopToken) override { return FrameTask<bool>::FromResult(true); }
    std::string failOn;

private:
    Journal& journal_;
    RewardDeliveryCoordinator& deferral_;
};

// Presents by holding the grant open until the test settles it.
class FakePresenter final : public IRewardEmitter, public IRewardPopupAnimator {
public:
    explicit FakePresenter(Journal& journal) : journal_(journal) {}
    // The single-entry overloads wrap their entry in a list, so one entry is journalled as "emit
    // 1" or "popup 1" like any list of one.
    FrameTask<> EmitAsync(const RewardEntry& r, Vector3 o, StopToken t) override { return EmitAsync(std::vector{r}, o, t); }
    FrameTask<> EmitAsync(std::vector<RewardEntry> rewards, Vector3, StopToken) override {
        journal_.lines.push_back("emit " + std::to_string(rewards.size()));
        return pending.Task();
    }
    FrameTask<> PlayAsync(const RewardEntry& r, Vector3 o, StopToken t) override { return PlayAsync(std::vector{r}, o, t); }
    FrameTask<> PlayAsync(std::vector<RewardEntry> rewards, Vector3, StopToken) override {
        journal_.lines.push_back("popup " + std::to_string(rewards.size()));
        return pending.Task();
    }
    // Shared by both kinds of presentation. A grant waits on its task, so the test decides when
    // and how the presentation ends.
    FrameTaskSource<> pending;

private:
    Journal& journal_;
};

// The order of the members matters: the commands refer to the journal and the coordinator, and the
// flow takes all the others, so it comes last.
class GrantFixture : public ::testing::Test {
protected:
    Journal journal;
    std::shared_ptr<RewardDeliveryCoordinator> deferral = std::make_shared<RewardDeliveryCoordinator>();
    std::shared_ptr<FakeCommands> commands = std::make_shared<FakeCommands>(journal, *deferral);
    std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>(journal);
    // The same fake serves as emitter and as popup animator; the journal line tells which role was
    // used.
    RewardGrantFlow flow{commands, presenter, presenter, deferral};
};

TEST_F(GrantFixture, ProjectileModeReservesEveryKeyBeforeCommitting) {
    // No mode is passed, so this runs in the default, projectile mode. The blank key and the zero
    // amount are dropped, while the negative amount is valid and is committed as -2.
    auto task = flow.GrantAsync({{"coins", 5}, {"", 3}, {"gems", 0}, {"gems", -2}}, {});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"add coins 5 deferred", "add gems -2 deferred", "emit 2"}));
    EXPECT_FALSE(task.IsCompleted());

    // Plays the part of a landing, as the fake presenter reports none itself. It frees coins and
    // leaves gems reserved.
    deferral->NotifyProjectileArrived("coins");
    EXPECT_FALSE(deferral->IsDeferred("coins"));
    EXPECT_TRUE(deferral->IsDeferred("gems")) << "gems has not landed yet";

    // Ending the presentation lets the grant finish, and finishing releases the gems that had no
    // arrival.
    presenter->pending.TrySetResult();
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(deferral->IsDeferred("gems")) << "the end of the grant releases what never landed";
}

TEST_F(GrantFixture, OtherModesReserveNothing) {
    struct Case {
        RewardPresentationMode mode;
        std::vector<std::string> lines;
        bool completesAtOnce;
    };
    // Without reservations the commit line carries no "deferred" suffix. None asks for no
    // presentation, so its grant has nothing to wait for.
    const Case cases[] = {
        {RewardPresentationMode::Popup, {"add coins 5", "popup 1"}, false},
        {RewardPresentationMode::None, {"add coins 5"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        journal.lines.clear();
        // The previous round settled the source, so a new one is needed; otherwise the next popup
        // grant would find its presentation already over.
        presenter->pending = {};
        auto task = flow.GrantAsync(RewardEntry("coins", 5), {}, c.mode);
        EXPECT_EQ(journal.lines, c.lines);
        EXPECT_EQ(task.IsCompleted(), c.completesAtOnce);
        presenter->pending.TrySetResult();
        EXPECT_TRUE(task.IsSucceeded());
    }
}

TEST_F(GrantFixture, NothingValidOrACancelledTokenCommitsNothing) {
    // Having nothing valid to grant is a success, not a failure.
    EXPECT_TRUE(flow.GrantAsync({{"  ", 4}, {"coins", 0}}, {}).IsSucceeded());
    Platform::Async::StopSource stop;
    // Cancelled before the call, so the grant must stop ahead of its first commit.
    stop.Cancel();
    EXPECT_TRUE(flow.GrantAsync(RewardEntry("coins", 5), {}, RewardPresentationMode::Projectiles, stop.Token()).IsCanceled());
    // Covers both calls above: neither a commit nor a presentation was journalled.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(deferral->IsDeferred("coins"));
}

TEST_F(GrantFixture, FailuresStillReleaseTheReservations) {
    // Coins commit first and gems are then refused, so the grant fails halfway with both keys
    // reserved.
    commands->failOn = "gems";
    auto failed = flow.GrantAsync({{"coins", 1}, {"gems", 2}}, {});
    EXPECT_TRUE(failed.IsFaulted());
    // The coins are not taken back, and the missing "emit" line shows that the presentation was
    // not started.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"add coins 1 deferred"})) << "entries before the failure stay";
    EXPECT_FALSE(deferral->IsDeferred("coins"));
    EXPECT_FALSE(deferral->IsDeferred("gems"));

    commands->failOn.clear();
    auto cancelled = flow.GrantAsync(RewardEntry("coins", 1), {});
    // The failed grant did not reach the presenter, so this source is still unsettled. Here the
    // commit succeeds and the presentation is cancelled, which cancels the grant and releases its
    // key.
    presenter->pending.TrySetCanceled();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(deferral->IsDeferred("coins"));
}

TEST(RewardGrantFlowTest, MissingCollaboratorsAreNamed) {
    Journal journal;
    auto deferral = std::make_shared<RewardDeliveryCoordinator>();
    auto commands = std::make_shared<FakeCommands>(journal, *deferral);
    auto presenter = std::make_shared<FakePresenter>(journal);
    try {
        // The other three arguments are real, so the null popup presenter is the one that must be
        // named.
        RewardGrantFlow(commands, presenter, nullptr, deferral);
        FAIL();
    } catch (const Platform::ArgumentNullError& e) {
        EXPECT_EQ(e.Parameter(), "popupPresenter");
    }
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
