// A counter holds animated values back while its key's delivery is reserved and counts up once
// the last reservation is released; immediate values go through at once. The count-up steps
// at most once a frame, sized so that a change takes at most the configured time.
#include <gtest/gtest.h>

#include <memory>

#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/TweenEngine.h"
#include "platform/UI/Text.h"
#include "vantelle/Runtime/Config/ResourceViewsRegistry.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceValueDeltaAnimator.h"
#include "vantelle/Runtime/Modules/ResourceView/TextResourceView.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDeliveryCoordinator.h"

namespace Marrowfen::Vantelle::ResourceView {
namespace {

// Puts a text display and an animated view on one object and constructs the view by hand with a
// resolver that knows just the delivery coordinator. The tests share that coordinator through
// deferral, so a reservation made for "coins" reaches this counter.
class CounterFixture : public ::testing::Test {
protected:
    CounterFixture() {
        Platform::DI::ScopeBuilder builder;
        builder.RegisterInstance(deferral).As<Rewards::IRewardDeliveryDeferral>();
        resolver = builder.Build();
        auto& object = Platform::Engine::SceneObject::CreateUI("counter");
        auto& label = Platform::Engine::SceneObject::CreateUI("label", &object);
        display = &object.AddComponent<TextResourceView>();
        display->text = label.AddComponent<Platform::UI::Text>();
        view = &object.AddComponent<AnimatedResourceView>();
        view->resourceName = "coins";
        view->Construct(resolver, std::make_shared<Config::ResourceViewsRegistry>());
    }
    ~CounterFixture() override {
        // Running tweens are dropped first, so none is left holding a counter when the scene is
        // reset.
        Platform::Tweening::TweenEngine::Main().Reset();
        Platform::Engine::ResetForTests();
    }
    void Frames(int n, double delta = 0.06) { Platform::Engine::FrameLoop::StepFrames(n, delta); }

    std::shared_ptr<Rewards::RewardDeliveryCoordinator> deferral = std::make_shared<Rewards::RewardDeliveryCoordinator>();
    std::shared_ptr<Platform::DI::ServiceResolver> resolver;
    TextResourceView* display = nullptr;
    AnimatedResourceView* view = nullptr;
};

TEST_F(CounterFixture, AnimatedValuesWaitForTheLastReservation) {
    view->SetValue(5, false);
    auto first = deferral->DeferUntilFirstArrival("coins");
    auto second = deferral->DeferUntilFirstArrival("coins");
    view->SetValue(8, true);
    view->SetValue(9, true);
    Frames(10);
    EXPECT_EQ(display->Value(), 5) << "held back while deferred";

    first->Dispose();
    Frames(10);
    EXPECT_EQ(display->Value(), 5) << "one reservation is still open";

    second->Dispose();
    Frames(1);
    // The stored 9 has replaced the 8, so one frame moves 5 to 6 and three more reach 9. The five
    // extra frames also show that the count does not run past it.
    EXPECT_EQ(display->Value(), 6) << "counts up from the last stored value, one step a frame";
    Frames(5);
    EXPECT_EQ(display->Value(), 9);
}

TEST_F(CounterFixture, AnImmediateValueGoesThroughAndDropsTheStoredOne) {
    view->SetValue(5, false);
    auto reservation = deferral->DeferUntilFirstArrival("coins");
    view->SetValue(8, true);
    // The immediate 3 discards the waiting 8; otherwise releasing the reservation would start a
    // count-up to an outdated value.
    view->SetValue(3, false);
    EXPECT_EQ(display->Value(), 3);
    reservation->Dispose();
    Frames(10);
    EXPECT_EQ(display->Value(), 3);
}

TEST_F(CounterFixture, ChangesAreSizedToFitTheLongestDuration) {
    struct Case {
        int change;
        int step;
    };
    // The step grows with the change: 1000 in steps of 20 takes 50 steps and 80 in steps of 2
    // takes 40, while 10 can go one by one. The step is a size without direction, so -25 also
    // gives 1.
    const Case cases[] = {{10, 1}, {80, 2}, {1000, 20}, {-25, 1}};
    // The fixture adds no animator itself, so the component has to come with the view.
    auto* animator = view->Object().GetComponent<ResourceValueDeltaAnimator>();
    ASSERT_NE(animator, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The immediate zero ends the previous case at a known start, which makes the next change
        // equal to its target.
        view->SetValue(0, false);
        view->SetValue(c.change, true);
        EXPECT_EQ(animator->ApplyStep(), c.step);
        auto settled = view->WaitUntilSettledAsync();
        EXPECT_FALSE(settled.IsCompleted());
        Frames(200);
        EXPECT_EQ(display->Value(), c.change) << "ends exactly at the target";
        EXPECT_TRUE(settled.IsSucceeded());
    }
}

TEST_F(CounterFixture, ACancelledWaitLeavesTheCountUpRunning) {
    view->SetValue(0, false);
    view->SetValue(10, true);
    Platform::Async::StopSource stop;
    auto wait = view->WaitUntilSettledAsync(stop.Token());
    // Cancelling ends the wait at once, without a frame, but not the animation: ten steps of 1
    // still finish within the 20 frames.
    stop.Cancel();
    EXPECT_TRUE(wait.IsCanceled());
    Frames(20);
    EXPECT_EQ(display->Value(), 10);
}

TEST_F(CounterFixture, UnlimitedAndDurationReachTheTextDisplay) {
    view->SetValue(4, false);
    view->SetUnlimitedPresentation(true);
    EXPECT_EQ(display->text->text(), TextResourceView::InfinityText);
    view->SetUnlimitedPresentation(false);
    view->SetDurationText("2h");
    EXPECT_EQ(display->text->text(), "2h");
    // The value 4 is kept beneath both the unlimited sign and the duration, so it comes back
    // without another SetValue.
    view->ClearDurationText();
    EXPECT_EQ(display->text->text(), "4");
}

TEST_F(CounterFixture, WhenValueIsZeroShowsTheAddButtonOnlyAfterAZero) {
    auto& add = Platform::Engine::SceneObject::CreateUI("add", &view->Object());
    view->addButtonRoot = add;
    view->SetAddButtonVisibility(ResourceAddButtonVisibility::WhenValueIsZero);
    // A counter that has not been given a value is not treated as zero, which keeps the button
    // from showing before the amount is known.
    EXPECT_FALSE(add.ActiveSelf()) << "no value yet";
    view->SetValue(0, false);
    EXPECT_TRUE(add.ActiveSelf());
    view->SetValue(2, false);
    EXPECT_FALSE(view->IsAddButtonVisible());
}

} // namespace
} // namespace Marrowfen::Vantelle::ResourceView
