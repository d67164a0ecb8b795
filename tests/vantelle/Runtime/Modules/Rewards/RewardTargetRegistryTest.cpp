// The newest live target of a key answers, destroyed ones are pruned on the way, the wildcard
// serves keys without their own target, and the scene targets register while enabled.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Modules/Rewards/RewardTarget.h"
#include "vantelle/Runtime/Modules/Rewards/RewardTargetRegistry.h"
#include "vantelle/Runtime/Modules/Rewards/RewardWildcardTarget.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

class TargetFixture : public ::testing::Test {
protected:
    void TearDown() override { Platform::Engine::ResetForTests(); }

    Transform& Place(const char* name, Vector3 position) {
        auto& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }
    // A missing Ref stands for "no answer", so a test can compare the result or ask IsMissing in
    // one expression.
    Ref<Transform> Answer(std::string_view key) {
        RewardTargetPresentation presentation;
        return registry.TryGetTargetPresentation(key, presentation) ? presentation.Target : Ref<Transform>();
    }

    RewardTargetRegistry registry;
};

TEST_F(TargetFixture, NewestLiveTargetAnswers) {
    Transform& a = Place("a", {1, 0, 0});
    Transform& b = Place("b", {2, 0, 0});
    // The padded key must land on the same stack as "coins"; otherwise a could not take over below
    // once b is destroyed.
    registry.Register(" coins ", a);
    registry.Register("coins", b, true);
    RewardTargetPresentation presentation;
    ASSERT_TRUE(registry.TryGetTargetPresentation("coins", presentation));
    EXPECT_TRUE(presentation.Target == Ref<Transform>(b));
    // The flag comes from the entry that answers: b was registered with true, a without it.
    EXPECT_TRUE(presentation.EmitNearby);

    Platform::Engine::Destroy(b.Object());
    // This lookup meets b's dead entry on top, drops it and falls back to a, which is why the
    // count is read after it.
    EXPECT_TRUE(Answer("coins") == Ref<Transform>(a));
    EXPECT_EQ(registry.EntryCount("coins"), 1u) << "the destroyed entry is gone";

    Vector3 position;
    ASSERT_TRUE(registry.TryGetTargetPosition("coins", position));
    EXPECT_EQ(position, Vector3(1, 0, 0));
}

TEST_F(TargetFixture, RegistrationsStackAndUnregisterTheTopmostOne) {
    Transform& a = Place("a", {});
    Transform& b = Place("b", {});
    registry.Register("coins", a);
    registry.Register("coins", a, true);
    EXPECT_EQ(registry.EntryCount("coins"), 1u) << "the same top target only updates its flag";
    registry.Register("coins", b);
    // Here b is on top, so a goes in a second time and the stack is a, b, a.
    registry.Register("coins", a);
    EXPECT_EQ(registry.EntryCount("coins"), 3u);
    EXPECT_TRUE(Answer("coins") == Ref<Transform>(a));

    // Takes away the upper a and leaves a, b. Had the lower one gone, b, a would remain and a
    // would still answer.
    registry.Unregister("coins", a);
    EXPECT_TRUE(Answer("coins") == Ref<Transform>(b));
    registry.Unregister("coins", b);
    registry.Unregister("coins", a);
    EXPECT_EQ(registry.EntryCount("coins"), 0u);
    EXPECT_TRUE(Answer("coins").IsMissing());
}

TEST_F(TargetFixture, WildcardServesKeysWithoutTheirOwnTarget) {
    Transform& wild = Place("wild", {5, 5, 0});
    Transform& gems = Place("gems", {});
    // The wildcard is an ordinary registration under a reserved key, so it sits in the same
    // registry as the others.
    registry.Register(RewardTargetRegistry::WildcardResourceKey, wild);
    registry.Register("gems", gems);
    EXPECT_TRUE(Answer("coins") == Ref<Transform>(wild));
    EXPECT_TRUE(Answer("") == Ref<Transform>(wild)) << "a blank key still finds the wildcard";
    EXPECT_TRUE(Answer("gems") == Ref<Transform>(gems));

    Platform::Engine::Destroy(wild.Object());
    // Starts away from zero, so the last check shows that a failed lookup overwrites the position
    // and does not leave the caller's value in place.
    Vector3 position{9, 9, 9};
    EXPECT_FALSE(registry.TryGetTargetPosition("coins", position));
    EXPECT_EQ(position, Vector3::Zero());
}

TEST_F(TargetFixture, SceneTargetsRegisterWhileEnabled) {
    auto shared = std::make_shared<RewardTargetRegistry>();
    auto& object = SceneObject::Create("counter");
    auto& target = object.AddComponent<RewardTarget>();
    target.resourceKey = " coins";
    // The key is set before this call because the object is already active: the target registers
    // during Construct, and the lookup below needs no frame in between.
    target.Construct(shared);
    RewardTargetPresentation presentation;
    EXPECT_TRUE(shared->TryGetTargetPresentation("coins", presentation));

    auto& anchor = SceneObject::Create("anchor");
    auto& wildcard = object.AddComponent<RewardWildcardTarget>();
    // With a target transform set, the wildcard answers with the anchor and not with the object it
    // sits on.
    wildcard.targetTransform = anchor.GetTransform();
    wildcard.Construct(shared);
    ASSERT_TRUE(shared->TryGetTargetPresentation("gems", presentation));
    EXPECT_TRUE(presentation.Target == Ref<Transform>(anchor.GetTransform()));

    // Both components sit on this object, so both must withdraw. If the wildcard stayed
    // registered, it would answer for "coins" and the lookup would succeed.
    object.SetActive(false);
    EXPECT_FALSE(shared->TryGetTargetPresentation("coins", presentation));
    object.SetActive(true);
    ASSERT_TRUE(shared->TryGetTargetPresentation("coins", presentation));
    // Both are registered again, and the target's own key wins over the wildcard, which would have
    // given the anchor. With no transform assigned, a RewardTarget answers with its own object's.
    EXPECT_TRUE(presentation.Target == Ref<Transform>(object.GetTransform()));
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
