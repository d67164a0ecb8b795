// The binding shows the host's value (held back while the key's delivery is reserved), the
// unlimited countdown, the full label and the recovery countdown, and keeps them current once a
// second. The regeneration timer hides at its maximum and leaves its text alone while unlimited.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/UI/Text.h"
#include "tests/vantelle/Runtime/Modules/Rewards/HostFakes.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceRegenTimerBinding.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewBinding.h"
#include "vantelle/Runtime/Modules/ResourceView/TextResourceView.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDeliveryCoordinator.h"

namespace Marrowfen::Vantelle::ResourceView {
namespace {

using namespace std::chrono_literals;
using Platform::Engine::SceneObject;

// Puts fake host services into the scope and builds a counter for lives on top of them, so each
// test scripts the host and reads the result from the value and status texts. The fakes are shared
// pointers, which lets a test change them after the scope is built.
class BindingFixture : public Tests::RewardSceneFixture {
protected:
    BindingFixture() {
        // In place before the scope exists, so the first bind finds 5 without any change event.
        resources->values["lives"] = 5;
        // The single resources object is registered under both interfaces, so a command changes
        // the same values that the reader sees.
        Build([&](Platform::DI::ScopeBuilder& b) {
            b.RegisterInstance(resources)
                .As<Integration::IResourceReadModel, Integration::IResourceCommands>();
            b.RegisterInstance(deferral).As<Rewards::IRewardDeliveryDeferral>();
            b.RegisterInstance(capacities).As<Integration::IResourceCapacityReadModel>();
            b.RegisterInstance(entitlements).As<Integration::IResourceEntitlementsReadModel>();
            b.RegisterInstance(timers).As<Integration::ITimerReadModel>();
        });
    }
    // A counter for "lives" with its status text; the binding starts on the next frame.
    ResourceViewBinding& MakeCounter(const std::string& fullKey = "", const std::string& recovery = "") {
        auto& object = SceneObject::CreateUI("counter", &uiRoot->screensRoot->Object());
        auto& icon = SceneObject::CreateUI("icon", &object);
        display = &object.AddComponent<TextResourceView>();
        display->text = SceneObject::CreateUI("value", &object).AddComponent<Platform::UI::Text>();
        view = &object.AddComponent<AnimatedResourceView>();
        view->root = icon.GetTransform();
        view->resourceName = "lives";
        auto& binding = object.AddComponent<ResourceViewBinding>();
        status = &SceneObject::CreateUI("status", &object).AddComponent<Platform::UI::Text>();
        binding.unlimitedTimerText = *status;
        binding.fullLocalizationKey = fullKey;
        binding.recoveryTimerKey = recovery;
        // Injection comes last, when the text and both keys are already set. Tests then run one
        // frame before they look at the counter.
        resolver->Inject(object);
        return binding;
    }
    // Visibility is read apart from the text, since a hidden status object can still hold its last
    // string.
    bool StatusShown() const { return status->Object().ActiveSelf(); }

    std::shared_ptr<Tests::FakeResources> resources = std::make_shared<Tests::FakeResources>();
    std::shared_ptr<Rewards::RewardDeliveryCoordinator> deferral =
        std::make_shared<Rewards::RewardDeliveryCoordinator>();
    std::shared_ptr<Tests::FakeCapacities> capacities = std::make_shared<Tests::FakeCapacities>();
    std::shared_ptr<Tests::FakeEntitlements> entitlements = std::make_shared<Tests::FakeEntitlements>();
    std::shared_ptr<Tests::FakeTimers> timers = std::make_shared<Tests::FakeTimers>();
    TextResourceView* display = nullptr;
    AnimatedResourceView* view = nullptr;
    Platform::UI::Text* status = nullptr;
};

TEST_F(BindingFixture, AReservedDeliveryHoldsTheHostsValueBack) {
    MakeCounter();
    Frames(1);
    EXPECT_EQ(display->Value(), 5) << "bound without animation";
    // The reservation stays in a local until the end of the test, so it outlives the arrival
    // reported below.
    auto reservation = deferral->DeferUntilFirstArrival("lives");
    resources->Set("lives", 8);
    // A change to another key must not reach the lives counter, which would otherwise show 100.
    resources->Set("coins", 100);
    // Far more frames than the count-up needs once it is released, so a value still at 5 is held
    // back and not just slow.
    Frames(20);
    EXPECT_EQ(display->Value(), 5);
    // The arrival releases the held 8: one frame later the display has moved one step from 5 to 6,
    // and ten more frames are enough to reach 8.
    deferral->NotifyProjectileArrived("lives");
    Frames(1);
    EXPECT_EQ(display->Value(), 6) << "counts up once the projectile lands";
    Frames(10);
    EXPECT_EQ(display->Value(), 8);
}

TEST_F(BindingFixture, TheStatusShowsFullRecoveryOrNothing) {
    struct Case {
        const char* name;
        int value;
        std::optional<double> recovery;
        const char* status;
    };
    // With a maximum of 5, a value of 5 shows the full label although a 30 s timer is running. At
    // 3 the timer decides: 90 s is 1.5 minutes and rounds up to 2m, and -3 s stops at 0s. Without
    // a timer the status is hidden. The full label appears as its bare key because no translation
    // exists for it.
    const Case cases[] = {
        {"full, no translation", 5, 30.0, "ui/full"},
        {"recovering", 3, 90.0, "2m"},
        {"overdue", 3, -3.0, "0s"},
        {"no timer", 3, std::nullopt, nullptr},
    };
    capacities->maxima["lives"] = 5;
    auto& binding = MakeCounter("ui/full", "lives-regen");
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the timer of the previous case; otherwise the last case would still find the
        // overdue one.
        timers->remaining.erase("lives-regen");
        if (c.recovery)
            timers->remaining["lives-regen"] = Integration::TimeSpan(*c.recovery);
        // Changing the timer map raises no event, so this call is what makes the binding look
        // again. No frame runs before the checks, so the status has to be refreshed within the
        // event itself.
        resources->Set("lives", c.value);
        EXPECT_EQ(StatusShown(), c.status != nullptr);
        if (c.status) {
            EXPECT_EQ(status->text(), c.status);
        }
    }
    EXPECT_EQ(binding.ResourceKey(), "lives");
}

TEST_F(BindingFixture, UnlimitedCountsDownAndEndsWithinASecond) {
    // The fake looks effects up as key, slash, effect name, so this entry is the effect
    // "unlimited" on lives.
    entitlements->active["lives/unlimited"] = 2h + 5min;
    MakeCounter();
    Frames(1);
    EXPECT_EQ(status->text(), "2h 05m");
    EXPECT_EQ(display->text->text(), TextResourceView::InfinityText);

    // The map is changed silently, so only the periodic refresh can pick up the new time. The wait
    // of 1.05 s is just over one period.
    entitlements->active["lives/unlimited"] = 2h + 4min;
    Seconds(1.05);
    EXPECT_EQ(status->text(), "2h 04m") << "the loop refreshes every second";

    entitlements->active.clear();
    // Written straight into the map and not through Set, so no change event is raised and the 4
    // can only come from the refresh.
    resources->values["lives"] = 4;
    Seconds(1.05);
    EXPECT_EQ(display->text->text(), "4") << "the plain value is back without any host event";
    EXPECT_FALSE(StatusShown());
}

TEST_F(BindingFixture, DisabledValueUpdatesKeepTheShownValue) {
    auto& binding = MakeCounter();
    Frames(1);
    binding.SetValueUpdatesEnabled(false);
    // The event is raised while updates are off, and 20 frames would be enough to count up to 9 if
    // it were not ignored.
    resources->Set("lives", 9);
    Frames(20);
    EXPECT_EQ(display->Value(), 5);
    binding.SetValueUpdatesEnabled(true);
    // A value other than the ignored 9 shows that the display follows the change made after
    // updates were turned on again.
    resources->Set("lives", 2);
    Frames(20);
    EXPECT_EQ(display->Value(), 2);
}

// Adds a regeneration timer to the same fake host. It has its own object and text and needs no
// counter beside it.
class RegenFixture : public BindingFixture {
protected:
    // The text is created as a child and not handed to the binding, which has to find it by
    // itself. As with the counter, a frame has to run before the first check.
    ResourceRegenTimerBinding& MakeTimer() {
        auto& object = SceneObject::CreateUI("regen", &uiRoot->screensRoot->Object());
        text = &SceneObject::CreateUI("time", &object).AddComponent<Platform::UI::Text>();
        auto& regen = object.AddComponent<ResourceRegenTimerBinding>();
        regen.resourceKey = "lives";
        regen.timerKey = "lives-regen";
        resolver->Inject(object);
        return regen;
    }
    Platform::UI::Text* text = nullptr;
};

TEST_F(RegenFixture, HidesAtTheMaximumUnlessToldNotTo) {
    timers->remaining["lives-regen"] = 75s;
    auto& regen = MakeTimer();
    Frames(1);
    // No capacity is set for lives in this test, so counting 5 as full rests on the binding's own
    // fallback and not on a maximum from the host.
    EXPECT_FALSE(text->Object().ActiveSelf()) << "5 of 5";
    regen.hideWhenFull = false;
    // The value stays 5, but Set raises its event for an equal value too, and that makes the
    // binding read the changed switch. 75 s is 1.25 minutes and shows as 2m.
    resources->Set("lives", 5);
    EXPECT_TRUE(text->Object().ActiveSelf());
    EXPECT_EQ(text->text(), "2m");
    regen.hideWhenFull = true;
    // With hiding on again, 4 is below the maximum, so the text has to stay visible.
    resources->Set("lives", 4);
    EXPECT_TRUE(text->Object().ActiveSelf());
}

TEST_F(RegenFixture, UnlimitedLeavesTheTextAsItWas) {
    resources->values["lives"] = 2;
    timers->remaining["lives-regen"] = 30s;
    MakeTimer();
    Frames(1);
    EXPECT_EQ(text->text(), "30s");
    // From here on the value is full and the timer is gone, and either could hide or rewrite the
    // text. The active effect has to win over both, so 30s remains.
    entitlements->active["lives/unlimited"] = 1h;
    timers->remaining.clear();
    resources->Set("lives", 5);
    // Long enough for periodic refreshes as well, so the text has to survive more than the change
    // event.
    Seconds(2);
    EXPECT_TRUE(text->Object().ActiveSelf());
    EXPECT_EQ(text->text(), "30s");
}

} // namespace
} // namespace Marrowfen::Vantelle::ResourceView
