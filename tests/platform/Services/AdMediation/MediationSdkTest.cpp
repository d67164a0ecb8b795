/*
 * Drives the scripted ad SDK through start, loading, showing and closing, and checks the events it
 * raises. The SDK is a single shared instance on the main frame scheduler, so nothing moves until
 * a test steps frames. Delays and failures are set through Script() before the call they affect.
 * Handlers append to an event list and a recording presenter lists the overlay calls, so both
 * content and order are checked.
 */
#include <gtest/gtest.h>

#include "platform/Async/FrameScheduler.h"
#include "platform/Services/AdMediation/MediationSdk.h"

namespace {

using namespace Platform::Services::AdMediation;
using Platform::Async::FramePhase;
using Platform::Async::FrameScheduler;
using Platform::Async::FrameTime;

// Stands in for the overlay and writes each request down as text, so a test can compare the whole
// sequence at once.
class RecordingPresenter : public IAdOverlayPresenter {
public:
    void ShowInterstitial(const std::string& p) override { calls.push_back("interstitial " + p); }
    void ShowRewarded(const std::string& p) override { calls.push_back("rewarded " + p); }
    void OfferClose(std::function<void()> c) override {
        calls.push_back("offer close");
        // Kept so the test can play the part of the player pressing the button. It stays empty
        // until the SDK offers to close.
        close = std::move(c);
    }
    void Close() override { calls.push_back("close"); }
    void ShowBanner(int id, BannerSize, int pos) override {
        calls.push_back("banner " + std::to_string(id) + " at " + std::to_string(pos));
    }
    void HideBanner(int id) override { calls.push_back("hide banner " + std::to_string(id)); }
    std::vector<std::string> calls;
    std::function<void()> close;
};

// Scheduler and SDK outlive each test, so both are reset before and after. Otherwise handlers that
// capture a finished test's members could still be called.
class MediationSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameScheduler::Main().Reset();
        sdk.Reset();
        time = {};
    }
    void TearDown() override {
        sdk.Reset();
        FrameScheduler::Main().Reset();
    }
    // One frame of dt seconds.
    void Step(double dt = 0.1) {
        // Scaled and unscaled time advance together, so it makes no difference here which one a
        // delay is measured in.
        time.deltaTime = time.unscaledDeltaTime = dt;
        time.time += dt;
        time.unscaledTime += dt;
        ++time.frameCount;
        FrameScheduler::Main().BeginFrame(time);
        FrameScheduler::Main().Drain(FramePhase::Update);
    }
    void StepSeconds(double seconds) {
        // The small slack absorbs rounding. Ten additions of 0.1 give slightly less than 1.0, so
        // without it StepSeconds(1.0) would run an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            Step();
    }
    void Start() {
        // With no delay, the single step below is enough to complete the start.
        sdk.Script().startDelaySeconds = 0;
        sdk.InitializeSdk();
        Step();
        ASSERT_TRUE(sdk.IsSdkInitialized());
    }

    MediationSdk& sdk = MediationSdk::Instance();
    FrameTime time;
    std::vector<std::string> events;
};

TEST_F(MediationSdkTest, StartReportsThroughTheFrameLoopAfterItsDelay) {
    struct Case {
        const char* name;
        std::optional<AdError> error;
        bool started;
        std::string event;
    };
    Case cases[] = {
        {"success", std::nullopt, true, "ok"},
        {"failure", AdError(AdErrorCode::InitFailed, "bad app key"), false,
         "failed AdError(1006): bad app key"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand to clear the SDK between cases. Without it the first case's handler would
        // remain and add a second event.
        SetUp();
        events.clear();
        sdk.Script().startError = c.error;
        // The error pointer can be null, so it is checked before use.
        sdk.Initialized.Add([&](bool ok, const AdError* e) {
            events.push_back(ok ? "ok" : "failed " + (e ? e->ToString() : std::string("?")));
        });
        sdk.InitializeSdk();
        EXPECT_TRUE(events.empty()) << "never inside the call";
        // The two steps bracket the default delay: nothing has been reported at 0.3 seconds, and
        // the result is there by 0.6.
        Step(0.3);
        EXPECT_TRUE(events.empty()) << "before the start delay";
        Step(0.3);
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_EQ(sdk.IsSdkInitialized(), c.started);
    }
}

TEST_F(MediationSdkTest, PrivacyIsTakenAsItStandsAtStart) {
    sdk.SetChildDirected(true);
    sdk.SetUserConsent(false);
    sdk.SetDoNotSell(true);
    sdk.SetInitConfiguration({false, true, true, "https://example.org/privacy"});
    sdk.InitializeSdk();
    sdk.SetUserConsent(true); // too late for this start
    // No frame has been stepped, so the settings were captured inside InitializeSdk itself. The
    // result is checked for a value before it is dereferenced.
    ASSERT_TRUE(sdk.Privacy());
    EXPECT_TRUE(sdk.Privacy()->childDirected);
    EXPECT_FALSE(sdk.Privacy()->userConsent);
    EXPECT_TRUE(sdk.Privacy()->doNotSell);
    EXPECT_EQ(sdk.Privacy()->options.privacyPolicyUrl, "https://example.org/privacy");
}

TEST_F(MediationSdkTest, LoadsFillFailOrAreRefusedBeforeStart) {
    auto& ad = sdk.Interstitial();
    ad.Loaded.Add([&] { events.push_back("loaded"); });
    ad.LoadFailed.Add([&](const AdError& e) { events.push_back("failed " + e.Message()); });

    // A load before the start is not kept for later: it fails with its own message on the next
    // frame.
    ad.Load();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"failed SDK is not initialized"});

    Start();
    events.clear();
    // One scripted failure is used up by the first load, so the next one that is accepted fills.
    sdk.Script().interstitial.failLoads = 1;
    sdk.Script().interstitial.fillDelaySeconds = 0;
    ad.Load();
    // If this call started a load of its own, the list below would hold a further event.
    ad.Load(); // one load in flight at a time
    Step();
    ad.Load();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"failed No fill", "loaded"}));
    EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(MediationSdkTest, RewardedAdShowsAnOverlayAndEarnsWhenWatchedToTheEnd) {
    auto presenter = std::make_shared<RecordingPresenter>();
    sdk.SetPresenter(presenter);
    Start();
    auto& ad = sdk.Rewarded();
    ad.Loaded.Add([&] { events.push_back("loaded"); });
    ad.Revenue.Add([&](const AdRevenueValue& r) { events.push_back("revenue " + r.currency); });
    ad.Earned.Add([&] { events.push_back("earned"); });
    ad.Closed.Add([&] { events.push_back("closed"); });
    sdk.Script().rewarded.fillDelaySeconds = 0;
    ad.Load();
    Step();
    ad.Show("pause");
    // The ad is spent as soon as it is shown, before any frame passes.
    EXPECT_FALSE(ad.IsLoaded());
    Step();
    // The press comes during the countdown and must be ignored. If it closed the ad, "closed"
    // would come without "earned" and no close would be offered.
    ad.PressClose(); // no button yet
    StepSeconds(5.0);
    // By now the countdown has run out and the button has been offered. Calling an empty function
    // would throw, so this is asserted first.
    ASSERT_TRUE(presenter->close);
    presenter->close();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "revenue USD", "earned", "closed"}));
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"rewarded pause", "offer close", "close"}));
}

TEST_F(MediationSdkTest, ShowWithoutAReadyAdFailsToOpen) {
    Start();
    auto& ad = sdk.Interstitial();
    ad.OpenFailed.Add([&](const AdError& e) { events.push_back(e.Message()); });
    // Nothing is loaded yet, which gives "Ad is not ready". The second show has a loaded ad but
    // meets the scripted failure, which gives the other message.
    ad.Show("interstitial");
    sdk.Script().interstitial.fillDelaySeconds = 0;
    sdk.Script().interstitial.failOpens = 1;
    ad.Load();
    Step();
    ad.Show("interstitial");
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Ad is not ready", "Ad failed to present"}));
    EXPECT_FALSE(ad.IsLoaded()) << "a failed show uses the ad up";
}

TEST_F(MediationSdkTest, HeadlessPresenterClosesWhenTheButtonAppears) {
    Start();
    auto& ad = sdk.Interstitial();
    ad.Closed.Add([&] { events.push_back("closed"); });
    sdk.Script().interstitial.fillDelaySeconds = 0;
    ad.Load();
    Step();
    // No presenter is set in this test, and nothing presses the button, yet the ad must close by
    // itself.
    ad.Show("interstitial");
    EXPECT_TRUE(sdk.FullScreenShowing());
    StepSeconds(3.1);
    EXPECT_FALSE(sdk.FullScreenShowing());
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(MediationSdkTest, BannerAppearsWhenLoadedAndWantedAndPaysOncePerCreative) {
    auto presenter = std::make_shared<RecordingPresenter>();
    sdk.SetPresenter(presenter);
    Start();
    auto banner =
        sdk.CreateBanner(BannerSize::Banner, BannerPosition::Bottom | BannerPosition::HorizontalCenter);
    int revenues = 0;
    banner->Revenue.Add([&](const AdRevenueValue&) { ++revenues; });
    // The wish to show is remembered: the banner appears once the load below completes, without
    // another Show.
    banner->Show();
    EXPECT_TRUE(presenter->calls.empty()) << "nothing to show before a load";
    sdk.Script().banner.fillDelaySeconds = 0;
    banner->Load();
    Step();
    // Hiding and showing again brings back the same creative, so the overlay gets two more calls
    // but revenue stays at 1.
    banner->Hide();
    banner->Show();
    Step();
    EXPECT_EQ(revenues, 1);
    // Destroying a visible banner hides it first, the last call in the list, and also drops the
    // revenue handler.
    banner->Destroy();
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"banner 1 at 34", "hide banner 1", "banner 1 at 34",
                                                          "hide banner 1"}));
    EXPECT_EQ(banner->HandlerCount(), 0u);
}

TEST_F(MediationSdkTest, ResetDropsEventsOnTheirWay) {
    sdk.Initialized.Add([&](bool, const AdError*) { events.push_back("init"); });
    sdk.InitializeSdk();
    sdk.Reset();
    // One second is longer than the default start delay, so a start that survived the reset would
    // have finished. The handler is gone too, so the initialized flag is what shows that the start
    // itself was dropped.
    StepSeconds(1.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sdk.IsSdkInitialized());
    EXPECT_EQ(sdk.AttachedHandlerCount(), 0u);
}

} // namespace
