// Each entry flies min(max(1, MaxProjectiles), |amount|) projectiles, a delay step apart, to the
// key's landing point; every landing is reported once, entries fly one after another, and a
// cancelled or destroyed projectile reports nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Async/StopToken.h"
#include "platform/Core/Errors.h"
#include "platform/Reactive/SubscriptionBag.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDeliveryCoordinator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEmitter.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEmitterConfig.h"
#include "vantelle/Runtime/Modules/Rewards/RewardOverlaySpawner.h"
#include "vantelle/Runtime/Modules/Rewards/RewardTargetRegistry.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

using Platform::Engine::SceneObject;

// Wires a real emitter, spawner, target registry and coordinator together. Landings are observed
// through the coordinator's Arrived stream, and projectiles in flight by counting children of
// their layer.
class EmitterFixture : public Tests::RewardSceneFixture {
protected:
    EmitterFixture() {
        config->sideJitter = 0;
        // Templates are added before Build. "stars" gets none, which the test for a missing
        // template relies on.
        AddTemplate("coins");
        AddTemplate("gems");
        Build();
        // The target sits on the screens layer, so it is not counted by Flying().
        target = &SceneObject::CreateUI("coins-counter", &uiRoot->screensRoot->Object());
        target->GetUIRect()->SetAnchoredPosition({300, 400});
        // Both keys share one landing point; which entry landed is told by the reported key.
        targets->Register("coins", target->GetTransform());
        targets->Register("gems", target->GetTransform());
        arrivals->Arrived().Subscribe([this](const std::string& key) { landed.push_back(key); }).AddTo(bag);
        emitter = std::make_unique<RewardEmitter>(
            registry, std::make_shared<RewardOverlaySpawner>(resolver, UIRoot()), targets, config, arrivals);
    }
    std::size_t Flying() const { return uiRoot->projectilesRoot->Object().ChildCount(); }

    // Shared with the emitter, so a test can change a setting after the emitter is built and
    // before it emits.
    std::shared_ptr<RewardEmitterConfig> config = std::make_shared<RewardEmitterConfig>();
    std::shared_ptr<RewardTargetRegistry> targets = std::make_shared<RewardTargetRegistry>();
    std::shared_ptr<RewardDeliveryCoordinator> arrivals = std::make_shared<RewardDeliveryCoordinator>();
    Platform::Reactive::SubscriptionBag bag;
    std::vector<std::string> landed;
    SceneObject* target = nullptr;
    std::unique_ptr<RewardEmitter> emitter;
};

TEST_F(EmitterFixture, TheAmountsMagnitudeCountsTheProjectilesUpToTheMaximum) {
    struct Case {
        int amount;
        int maxProjectiles;
        std::size_t flying;
    };
    // Traced through the rule: -7 with 5 gives min(5, 7) = 5, and a maximum of 0 or -2 is raised
    // to 1, so an amount of 3 still flies min(1, 3) = 1.
    const Case cases[] = {{2, 5, 2}, {-7, 5, 5}, {500, 5, 5}, {3, 0, 1}, {3, -2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " with at most " << c.maxProjectiles);
        landed.clear();
        config->maxProjectiles = c.maxProjectiles;
        auto task = emitter->EmitAsync(RewardEntry("coins", c.amount), {});
        // Checked before any time passes: all projectiles of the entry are spawned at once, and
        // the delay step shifts their flights, not their creation.
        EXPECT_EQ(Flying(), c.flying);
        // Two seconds is ample: the first landing comes at about 0.8 s and the fifth 4 * 0.05 =
        // 0.2 s later.
        Seconds(2);
        EXPECT_TRUE(task.IsSucceeded());
        EXPECT_EQ(landed.size(), c.flying);
        EXPECT_EQ(Flying(), 0u) << "landed projectiles are destroyed";
    }
}

TEST_F(EmitterFixture, ProjectilesRiseThenFlyADelayStepApart) {
    auto task = emitter->EmitAsync(RewardEntry("coins", 2), {});
    auto* first = uiRoot->projectilesRoot->Object().GetChild(0)->GetUIRect();
    // Taken before the first frame, so the rise is measured from the spawn position whatever that
    // is.
    const auto start = first->AnchoredPosition();
    Seconds(0.25, 0.01);
    EXPECT_NEAR(first->AnchoredPosition().y - start.y, 100, 1e-3) << "risen by RiseYOffset";
    // The readings at 0.78, 0.82 and 0.87 s bracket the two landings: none, then one, then both.
    Seconds(0.53, 0.01);
    EXPECT_TRUE(landed.empty()) << "0.78 s: still flying";
    Seconds(0.04, 0.01);
    EXPECT_EQ(landed, (std::vector<std::string>{"coins"})) << "0.82 s: the first has landed";
    Seconds(0.05, 0.01);
    EXPECT_EQ(landed.size(), 2u) << "0.87 s: the second, 0.05 s later";
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(EmitterFixture, TheFlightEndsAtTheTarget) {
    auto task = emitter->EmitAsync(RewardEntry("coins", 1), {});
    auto* projectile = uiRoot->projectilesRoot->Object().GetChild(0);
    // Stops just short of the landing. The projectile is destroyed when it lands, so its position
    // has to be read now, and the tolerance of 2 covers the last stretch.
    Seconds(0.79, 0.01);
    const auto end = projectile->GetTransform().Position();
    const auto goal = target->GetTransform().Position();
    EXPECT_NEAR(end.x, goal.x, 2);
    EXPECT_NEAR(end.y, goal.y, 2);
}

TEST_F(EmitterFixture, EntriesFlyOneAfterAnother) {
    // The blank key and the zero amount are skipped, leaving two coins and then one gem.
    auto task = emitter->EmitAsync({{"coins", 2}, {"", 4}, {"gems", 0}, {"gems", 1}}, {});
    EXPECT_EQ(Flying(), 2u) << "only the first entry flies at first";
    // The second coin lands at about 0.85 s, so by 0.9 s the gem has been spawned but has not
    // landed.
    Seconds(0.9, 0.01);
    EXPECT_EQ(landed, (std::vector<std::string>{"coins", "coins"}));
    EXPECT_EQ(Flying(), 1u) << "then the next valid one";
    Seconds(1);
    EXPECT_EQ(landed.back(), "gems");
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(EmitterFixture, NoTargetOrNoTemplateShowsNothing) {
    // Gems keep their template and lose their target; stars below get a target but have no
    // template. Each call therefore lacks one thing, and both succeed at once without showing
    // anything.
    targets->Unregister("gems", target->GetTransform());
    EXPECT_TRUE(emitter->EmitAsync(RewardEntry("gems", 3), {}).IsSucceeded()) << "no target";
    targets->Register("stars", target->GetTransform());
    EXPECT_TRUE(emitter->EmitAsync(RewardEntry("stars", 3), {}).IsSucceeded()) << "no template";
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(EmitterFixture, CancellingDestroysEveryProjectileAndReportsNoArrival) {
    Platform::Async::StopSource stop;
    auto task = emitter->EmitAsync(RewardEntry("coins", 3), {}, stop.Token());
    // At 0.4 s nothing has landed yet, so all three projectiles are still there to be destroyed.
    Seconds(0.4);
    stop.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Flying(), 0u);
    // Runs well past the normal landing times to show that no late arrival follows the cancel.
    Seconds(2);
    EXPECT_TRUE(landed.empty());
}

TEST_F(EmitterFixture, ADestroyedProjectileSettlesWithoutArrival) {
    auto task = emitter->EmitAsync(RewardEntry("coins", 2), {});
    // Removes one of the two from outside the emitter. The task must still finish, with a landing
    // reported for the survivor alone.
    Platform::Engine::Destroy(uiRoot->projectilesRoot->Object().GetChild(0));
    Seconds(2);
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(landed.size(), 1u);
}

TEST(RewardEmitterTest, MissingCollaboratorsAreNamed) {
    try {
        // The registry is given and the rest are null, so the name reported is that of the first
        // missing argument in order, the second parameter.
        RewardEmitter(std::make_shared<Config::ResourceViewsRegistry>(), nullptr, nullptr, nullptr, nullptr);
        FAIL();
    } catch (const Platform::ArgumentNullError& e) {
        EXPECT_EQ(e.Parameter(), "overlaySpawner");
    }
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
