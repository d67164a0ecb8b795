// Popups spawn at the origin, bound to their entry, start a delay step apart (skipped entries
// take no slot), scale in, rise and fade, and are destroyed when they end or are cancelled.
#include <gtest/gtest.h>

#include "platform/Core/Errors.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/Text.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/TextResourceView.h"
#include "vantelle/Runtime/Modules/Rewards/RewardOverlaySpawner.h"
#include "vantelle/Runtime/Modules/Rewards/RewardPopupAnimator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardPopupConfig.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

using Platform::Engine::SceneObject;

// Plays popups built from three small templates through a real spawner. They land on the
// projectiles layer, which the spawner prefers, so its children are the popups.
class PopupFixture : public Tests::RewardSceneFixture {
protected:
    PopupFixture() {
        for (const char* key : {"coins", "gems", "energy"})
            AddTemplate(key, [](SceneObject& root) {
                auto& label = SceneObject::CreateUI("label", &root);
                // Binding an entry writes into this label, and TextOf reads it back from the copy.
                root.AddComponent<ResourceView::TextResourceView>().text =
                    label.AddComponent<Platform::UI::Text>();
                // The icon goes under its own root, away from the label.
                auto& icon = SceneObject::CreateUI("icon", &root);
                root.AddComponent<ResourceView::AnimatedResourceView>().root = icon.GetTransform();
            });
        Build();
        animator = std::make_unique<RewardPopupAnimator>(
            registry, std::make_shared<RewardOverlaySpawner>(resolver, UIRoot()), config);
    }
    std::vector<SceneObject*> Popups() const { return uiRoot->projectilesRoot->Object().Children(); }
    static std::string TextOf(SceneObject& popup) {
        return popup.GetComponent<ResourceView::TextResourceView>()->text->text();
    }

    // Shared with the animator, so a test can change a setting before it plays.
    std::shared_ptr<RewardPopupConfig> config = std::make_shared<RewardPopupConfig>();
    std::unique_ptr<RewardPopupAnimator> animator;
};

TEST_F(PopupFixture, PresentableEntriesStartADelayStepApart) {
    auto task = animator->PlayAsync(
        {{"coins", 25}, {"gems", 0}, {"gems", 3}, {"energy", 0, std::chrono::hours(1)}}, {});
    // Taken before any time passes: the copies of all presentable entries already exist, and the
    // later ones wait inactive for their turn.
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 3u) << "the zero entry is skipped";
    EXPECT_EQ(TextOf(*popups[0]), "x25");
    EXPECT_EQ(TextOf(*popups[1]), "x3");
    EXPECT_EQ(TextOf(*popups[2]), "1h") << "a timed entry shows its duration, not x0";

    struct Step {
        double at;
        bool active[3];
    };
    // Gems start after 0.2 s and by 0.6 s, energy after 0.6 s and by 1.0 s, so the step is above
    // 0.3 s. If the skipped entry took a slot, gems would start two steps in, after 0.6 s, and the
    // second row would fail.
    const Step steps[] = {{0.2, {true, false, false}}, {0.6, {true, true, false}}, {1.0, {true, true, true}}};
    double now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // Advances by the difference, so the times in the table can be read as measured from the
        // start of the play.
        Seconds(s.at - now, 0.01);
        now = s.at;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(popups[static_cast<std::size_t>(i)]->ActiveSelf(), s.active[i]) << i;
    }
    EXPECT_FALSE(task.IsCompleted());
    Seconds(2);
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_TRUE(Popups().empty());
}

TEST_F(PopupFixture, APopupScalesInThenRisesAndFades) {
    struct Case {
        float scaleIn;
        float scaleDuringHold;
        float scaleAfterHold;
    };
    // The scale holds at 0.2 for 0.1 s. At 0.11 s the first case is 0.01 / 0.3 = 0.033 into its
    // easing, which gives 1 - 0.967 * 0.967 = 0.066, and 0.2 + 0.8 * 0.066 = 0.25. With no
    // scale-in time the scale goes straight to 1.
    const Case cases[] = {{0.3f, 0.2f, 0.25f}, {0, 0.2f, 1}}; // 0.01 s into an out-quad over 0.3 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleIn);
        config->scaleInDurationSeconds = c.scaleIn;
        auto task = animator->PlayAsync(RewardEntry("coins", 5), {});
        // A Ref tests false once its object is destroyed, which the last check needs; a raw
        // pointer would dangle there.
        const Platform::Engine::Ref<SceneObject> popup = Popups().back();
        const auto start = popup->GetUIRect()->AnchoredPosition();
        Seconds(0.05, 0.01);
        EXPECT_NEAR(popup->GetTransform().LocalScale().x, c.scaleDuringHold, 1e-4);
        Seconds(0.06, 0.01);
        EXPECT_NEAR(popup->GetTransform().LocalScale().x, c.scaleAfterHold, 0.01) << "just after the hold";
        // With 0.11 s already gone this reaches 1.14 s for a scale-in of 0.3 and 0.84 s for 0; the
        // popup must end within the 0.02 s that follow.
        Seconds(c.scaleIn + 0.73, 0.01);
        ASSERT_TRUE(popup) << "a frame before its end";
        // The tolerance of 6 allows for the last bit of the rise, still to come at this moment.
        EXPECT_NEAR(popup->GetUIRect()->AnchoredPosition().y - start.y, 200, 6) << "risen by MoveUpYOffset";
        EXPECT_LT(popup->GetComponent<Platform::UI::GroupAlpha>()->alpha, 0.05f);
        Seconds(0.02, 0.01);
        EXPECT_TRUE(task.IsSucceeded());
        EXPECT_FALSE(popup);
    }
}

TEST_F(PopupFixture, CancellingDestroysThePopupsAndFailsThePlay) {
    Platform::Async::StopSource stop;
    auto task = animator->PlayAsync({{"coins", 1}, {"gems", 2}}, {}, stop.Token());
    // By now coins are playing while gems are still inactive, so the cancel has to remove a
    // running popup and a waiting one.
    Seconds(0.2);
    stop.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(Popups().empty());

    Platform::Async::StopSource cancelled;
    // A token cancelled beforehand gives a cancelled task and leaves no popup behind.
    cancelled.Cancel();
    EXPECT_TRUE(animator->PlayAsync(RewardEntry("coins", 1), {}, cancelled.Token()).IsCanceled());
    EXPECT_TRUE(Popups().empty());
}

TEST_F(PopupFixture, AMissingTemplateShowsNothingForItsEntry) {
    // Coins do have a template, but the lookup uses this key as well, so nothing is found. The
    // entry is passed over and the play still succeeds.
    config->viewPrefabKey = "none-such";
    EXPECT_TRUE(animator->PlayAsync(RewardEntry("coins", 1), {}).IsSucceeded());
    EXPECT_TRUE(Popups().empty());
}

// A negative amount counts as something to show, and a duration makes up for an amount of 0, but
// nothing makes up for a blank key.
TEST(RewardPopupAnimatorTest, CanPresentNeedsAKeyAndAnAmountOrADuration) {
    EXPECT_TRUE(RewardPopupAnimator::CanPresent({"coins", -2}));
    EXPECT_TRUE(RewardPopupAnimator::CanPresent({"energy", 0, std::chrono::seconds(5)}));
    EXPECT_FALSE(RewardPopupAnimator::CanPresent({"coins", 0}));
    EXPECT_FALSE(RewardPopupAnimator::CanPresent({"", 4}));
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
