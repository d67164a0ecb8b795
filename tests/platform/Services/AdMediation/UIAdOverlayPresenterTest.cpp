/*
 * Runs the ad SDK with the presenter that builds its overlay from UI objects, and inspects those
 * objects as the frame loop advances. Each test loads an ad, steps long enough for it to fill,
 * shows it and checks what is active on screen. SDK events are counted alongside, so the overlay
 * and the SDK have to agree. Both are process-wide state and are reset around each test.
 */
#include <gtest/gtest.h>

#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/UIRect.h"
#include "platform/Services/AdMediation/MediationSdk.h"
#include "platform/Services/AdMediation/UIAdOverlayPresenter.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"

namespace {

using namespace Platform::Services::AdMediation;
using namespace Platform::Engine;

class UIAdOverlayPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTests();
        sdk.Reset();
        // Set after the reset and before the start, so the SDK runs with this presenter from its
        // first frame.
        sdk.SetPresenter(presenter);
        sdk.Script().startDelaySeconds = 0;
        sdk.InitializeSdk();
        // With a zero start delay, one frame completes the start and the tests can load at once.
        FrameLoop::Step(0.1);
    }
    void TearDown() override {
        sdk.Reset();
        ResetForTests();
    }
    void StepSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            FrameLoop::Step(0.1);
    }
    MediationSdk& sdk = MediationSdk::Instance();
    std::shared_ptr<UIAdOverlayPresenter> presenter = std::make_shared<UIAdOverlayPresenter>();
};

TEST_F(UIAdOverlayPresenterTest, FullScreenAdOffersItsCloseButtonAfterTheCountdown) {
    auto& ad = sdk.Rewarded();
    int earned = 0, closed = 0;
    ad.Earned.Add([&] { ++earned; });
    ad.Closed.Add([&] { ++closed; });
    ad.Load();
    // Long enough for the default fill delay, which these tests leave as it is.
    StepSeconds(1.1);
    ad.Show("pause");
    ASSERT_TRUE(presenter->FullScreen());
    EXPECT_TRUE(presenter->FullScreen()->ActiveInHierarchy());
    // The button exists from the start but is inactive until the countdown ends.
    EXPECT_FALSE(presenter->CloseButton()->ActiveSelf());
    auto* canvas = presenter->FullScreen()->GetComponentInParent<Platform::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, UIAdOverlayPresenter::SortingOrder);

    StepSeconds(5.2);
    ASSERT_TRUE(presenter->CloseButton()->ActiveSelf());
    EXPECT_EQ(closed, 0) << "a visible ad waits for the player";
    // Raises the button's own click event, so the wiring from button to SDK is tested too. The
    // step after it lets the closing events arrive.
    presenter->CloseButton()->GetComponent<Platform::UI::Button>()->onClick.Raise();
    FrameLoop::Step(0.1);
    EXPECT_FALSE(presenter->FullScreen()->ActiveSelf());
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 1);
}

// Without a window the ad is drawn for its countdown and then closes itself, watched.
TEST_F(UIAdOverlayPresenterTest, AnAdWithNobodyToCloseItClosesWhenItsCountdownEnds) {
    // The flag makes the overlay close itself. This presenter replaces the one from SetUp before
    // any ad is shown.
    presenter = std::make_shared<UIAdOverlayPresenter>(true);
    sdk.SetPresenter(presenter);
    auto& ad = sdk.Interstitial();
    int closed = 0;
    ad.Closed.Add([&] { ++closed; });
    ad.Load();
    StepSeconds(1.1);
    ad.Show("level");
    ASSERT_TRUE(presenter->FullScreen());
    EXPECT_TRUE(presenter->FullScreen()->ActiveInHierarchy()) << "drawn while it counts down";
    // The ad is still up after 2 seconds and gone after 4, so the countdown ends between the two
    // checks.
    StepSeconds(2.0);
    EXPECT_TRUE(presenter->FullScreen()->ActiveInHierarchy());
    EXPECT_EQ(closed, 0);
    StepSeconds(2.0);
    EXPECT_FALSE(presenter->FullScreen()->ActiveSelf());
    EXPECT_FALSE(sdk.FullScreenShowing());
    EXPECT_EQ(closed, 1);
}

TEST_F(UIAdOverlayPresenterTest, BannerStripSitsAtItsPosition) {
    auto banner =
        sdk.CreateBanner(BannerSize::Banner, BannerPosition::Bottom | BannerPosition::HorizontalCenter);
    banner->Load();
    // Show comes while the load is still pending, and the strip appears when it fills.
    banner->Show();
    StepSeconds(1.0);
    auto strip = presenter->Banner(banner->Id());
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->ActiveSelf());
    UIRect& rect = *strip->GetUIRect();
    // An anchor of 0.5, 0 is the middle of the bottom edge, matching the position flags passed
    // above.
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 50);
    banner->Hide();
    // No frame is stepped in between, so hiding must take effect at once.
    EXPECT_FALSE(strip->ActiveSelf());
}

} // namespace
