/*
 * Runs a Yodo1MasAdapter against the shared MediationSdk instance, whose script sets the start
 * delay and which loads or opens fail, and checks both what the adapter asks of the SDK and what
 * it reports to the game. The fixture gives each test a reset engine and SDK, then subscribes to
 * the AdsNode signals; a test builds an adapter on a scene object and steps frames, because starts
 * and loads finish as simulated time passes. Results come from SDK call counts, the recorded
 * signals, the captured log and a callbacks component that sits on the adapter's own object.
 */
#include <gtest/gtest.h>

#include "foundation/ads/AdsNode.h"
#include "foundation/ads/AdsNodeTemplate.h"
#include "foundation/ads/Yodo1Mas/Yodo1MasAdapter.h"
#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Services/AdMediation/HeadlessAdOverlayPresenter.h"
#include "platform/Services/AdMediation/MediationSdk.h"

namespace {

using namespace Platform::Engine;
using Ads::AdFormat;
using Ads::AdsNode;
using Ads::Yodo1Mas::Yodo1MasAdapter;
namespace Sdk = Platform::Services::AdMediation;

// Receives what the adapter reports about revenue and presentation. To be heard it has to sit on
// the adapter's object before the adapter starts, which is why MakeAdapter adds it first.
class RecordingCallbacks : public Component, public Ads::IAdNetworkCallbacks {
public:
    std::vector<Ads::AdRevenue> revenues;
    // Kept in arrival order, so a test can check that the true for a format comes before its
    // false.
    std::vector<std::pair<AdFormat, bool>> presentations;
    void OnAdRevenue(const Ads::AdRevenue& r) override { revenues.push_back(r); }
    void OnAdPresentationChanged(AdFormat f, bool showing) override {
        presentations.emplace_back(f, showing);
    }
};

class Yodo1MasAdapterTest : public ::testing::Test {
protected:
    // The counters and lists are cleared here as well as by their initialisers, because some tests
    // call TearDown and SetUp again inside one body to get a second clean world.
    void SetUp() override {
        ResetForTests();
        sdk.Reset();
        // With a start that takes 0.2 simulated seconds, a test can look at the state between Init
        // and success; StepSeconds(0.3) is enough to get past it.
        sdk.Script().startDelaySeconds = 0.2;
        initCompletions = 0;
        loadedReports.clear();
        rewards.clear();
        log.Clear();
        initSub = AdsNode::AdsInitializationComplete().Subscribe([this] { ++initCompletions; });
        loadedSub = AdsNode::RewardBasedVideoLoadedEvent().Subscribe(
            [this](const std::string& p) { loadedReports.push_back(p); });
        rewardSub =
            AdsNode::AdRewardEvent().Subscribe([this](const std::string& p) { rewards.push_back(p); });
    }
    // The signals are reached through static functions and outlive the fixture, while the
    // subscribers capture this. Without the unsubscribing, a later raise would call into a
    // destroyed object.
    void TearDown() override {
        AdsNode::AdsInitializationComplete().Unsubscribe(initSub);
        AdsNode::RewardBasedVideoLoadedEvent().Unsubscribe(loadedSub);
        AdsNode::AdRewardEvent().Unsubscribe(rewardSub);
        ResetForTests();
        sdk.Reset();
    }
    // Passing false leaves the callbacks pointer as it was, null in a new fixture, so only tests
    // that keep the default may read through it.
    Yodo1MasAdapter& MakeAdapter(bool withCallbacks = true) {
        auto& object = SceneObject::Create("AdsNode");
        if (withCallbacks)
            callbacks = &object.AddComponent<RecordingCallbacks>();
        return object.AddComponent<Yodo1MasAdapter>();
    }
    void StepSeconds(double seconds) {
        // Adding 0.1 repeatedly drifts: ten additions give slightly less than 1.0, and a plain
        // comparison would run an eleventh frame. The small tolerance keeps StepSeconds(1.0) at
        // ten frames and StepSeconds(0.3) at three.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            FrameLoop::Step(0.1);
    }
    // Init, let the start and both auto-loads finish.
    Yodo1MasAdapter& StartedAdapter() {
        auto& adapter = MakeAdapter();
        adapter.Init();
        // Leaves room for the 0.2 second start and the loads that follow it. Each full-screen
        // format has then been asked to load once, which is the baseline for later load counts.
        StepSeconds(1.5);
        return adapter;
    }

    // One instance serves the whole process, so script settings, counters and handlers would carry
    // over between tests without the Reset calls in SetUp and TearDown.
    Sdk::MediationSdk& sdk = Sdk::MediationSdk::Instance();
    RecordingCallbacks* callbacks = nullptr;
    int initCompletions = 0;
    std::vector<std::string> loadedReports;
    std::vector<std::string> rewards;
    Signal<>::Id initSub = 0;
    Signal<const std::string&>::Id loadedSub = 0, rewardSub = 0;
    Platform::Log::Capture log;
};

TEST_F(Yodo1MasAdapterTest, InitTwiceStartsTheSdkOnceAndAutoLoadsOnSuccess) {
    auto& adapter = MakeAdapter();
    adapter.Init();
    // The second call arrives while the first start is still pending, so a start under way must
    // already block another one, not just a finished start.
    adapter.Init();
    EXPECT_EQ(sdk.StartCalls(), 1);
    EXPECT_EQ(sdk.AttachedHandlerCount(), 12u) << "the start handler and eleven ad handlers, once";
    EXPECT_EQ(initCompletions, 0);
    StepSeconds(0.3);
    EXPECT_EQ(initCompletions, 1);
    EXPECT_EQ(sdk.Rewarded().LoadCalls(), 1);
    EXPECT_EQ(sdk.Interstitial().LoadCalls(), 1);
    EXPECT_TRUE(log.Contains("Yodo1MasAdapter: Init MAS SDK"));
    EXPECT_TRUE(log.Contains("Yodo1MasAdapter: Init success"));

    // The SDK reporting success again must not raise the completion signal a second time, or its
    // listeners would hear it twice.
    sdk.InitializeSdk(); // a second success report
    StepSeconds(0.3);
    EXPECT_EQ(initCompletions, 1);
}

// Here something other than the adapter has started the SDK. No frame is stepped after Init, so
// both the completion signal and the two load requests must come from inside that call.
TEST_F(Yodo1MasAdapterTest, AlreadyStartedSdkIsReusedAtOnce) {
    sdk.InitializeSdk();
    StepSeconds(0.3);
    ASSERT_TRUE(sdk.IsSdkInitialized());
    auto& adapter = MakeAdapter();
    adapter.Init();
    EXPECT_TRUE(log.Contains("Yodo1MasAdapter: MAS SDK is already initialized, reusing existing instance."));
    EXPECT_FALSE(log.Contains("Yodo1MasAdapter: Init MAS SDK"));
    EXPECT_EQ(initCompletions, 1) << "without waiting for an event";
    EXPECT_EQ(sdk.Rewarded().LoadCalls(), 1);
    EXPECT_EQ(sdk.Interstitial().LoadCalls(), 1);
    // The single start is the test's own call above; the adapter adds none.
    EXPECT_EQ(sdk.StartCalls(), 1);
}

TEST_F(Yodo1MasAdapterTest, FailedStartIsLoggedAndLaterRequestsDoNothing) {
    sdk.Script().startError = Sdk::AdError(Sdk::AdErrorCode::InitFailed, "bad app key");
    auto& adapter = MakeAdapter();
    // Turned on so that the missing banner further down is due to the failed start and not to the
    // banner switch.
    adapter.enableBanners = true;
    adapter.Init();
    StepSeconds(0.3);
    // The whole list of error texts is compared, so a second error logged during the start would
    // fail the test too.
    EXPECT_EQ(log.Texts(Platform::Log::Level::Error),
              std::vector<std::string>{"Yodo1MasAdapter: Init failed: AdError(1006): bad app key"});
    EXPECT_EQ(initCompletions, 0);
    adapter.LoadInterstitial();
    adapter.ShowInterstitial();
    adapter.LoadRewardedAd();
    adapter.ShowBanner();
    EXPECT_EQ(sdk.Interstitial().LoadCalls() + sdk.Rewarded().LoadCalls(), 0);
    EXPECT_EQ(sdk.BannersCreated(), 0);
    EXPECT_EQ(sdk.StartCalls(), 1) << "no retry";
}

// Setting failLoads to 1 makes just the first load of each format fail, which is the auto-load.
// The adapter is then started with no ad ready, and a show request has to fall back to loading.
TEST_F(Yodo1MasAdapterTest, ShowWithoutAReadyAdTurnsIntoALoad) {
    sdk.Script().interstitial.failLoads = 1;
    sdk.Script().rewarded.failLoads = 1;
    auto& adapter = StartedAdapter();
    EXPECT_TRUE(log.Contains("Yodo1MasAdapter: Interstitial failed to load: AdError(1002): No fill"));
    EXPECT_TRUE(log.Contains("Yodo1MasAdapter: Rewarded failed to load: AdError(1002): No fill"));
    adapter.ShowInterstitial();
    adapter.ShowRewardedAd("shop");
    EXPECT_EQ(sdk.Interstitial().ShowCalls(), 0);
    EXPECT_EQ(sdk.Rewarded().ShowCalls(), 0);
    // No frame has passed since the show calls, so the new load is requested within them: one
    // failed auto-load plus one makes 2.
    EXPECT_EQ(sdk.Interstitial().LoadCalls(), 2);
    EXPECT_EQ(sdk.Rewarded().LoadCalls(), 2);
    // The failed auto-load's placement still waits with the new one.
    EXPECT_EQ(adapter.PendingRewardedPlacementIds(), (std::vector<std::string>{"rewardedVideo", "shop"}));
    EXPECT_TRUE(callbacks->presentations.empty()) << "nothing was shown";
}

// Covers both ways a presentation can end, for both full-screen formats. Either ending must lead
// to one new load, so that an ad is on its way for the next show.
TEST_F(Yodo1MasAdapterTest, CloseOrOpenFailureRequestsExactlyOneReload) {
    struct Case {
        const char* name;
        bool rewarded;
        bool failOpen;
        // Left empty in rows where no warning text is looked for.
        std::string warning;
    };
    Case cases[] = {
        {"interstitial closed", false, false, ""},
        {"interstitial open failed", false, true,
         "Yodo1MasAdapter: Interstitial failed to open: AdError(1005): Ad failed to present"},
        {"rewarded closed", true, false, ""},
        {"rewarded open failed", true, true,
         "Yodo1MasAdapter: Rewarded failed to open: AdError(1005): Ad failed to present"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for this test, so each row first tears that world
        // down and then builds its own. The SetUp of the last row is matched by the framework's
        // closing TearDown.
        TearDown();
        SetUp();
        auto& adapter = StartedAdapter();
        // Casting one arm to the base type gives the conditional a single reference type, so the
        // name stands for the SDK's own ad and its counters can be read after the show.
        Sdk::FullScreenAd& ad =
            c.rewarded ? static_cast<Sdk::FullScreenAd&>(sdk.Rewarded()) : sdk.Interstitial();
        ASSERT_TRUE(ad.IsLoaded());
        (c.rewarded ? sdk.Script().rewarded : sdk.Script().interstitial).failOpens = c.failOpen ? 1 : 0;
        const int loadsBefore = ad.LoadCalls();
        if (c.rewarded)
            adapter.ShowRewardedAd("pause");
        else
            adapter.ShowInterstitial();
        StepSeconds(6.0); // the headless presenter closes when the button appears
        // Six seconds have passed, so a duplicate reload would have had time to be counted here.
        EXPECT_EQ(ad.LoadCalls(), loadsBefore + 1);
        EXPECT_EQ(ad.ShowCalls(), 1);
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
        AdFormat format = c.rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
        // A failed open reports true and then false just like a normal close, so a receiver that
        // reacts to the true also gets the matching false.
        EXPECT_EQ(callbacks->presentations,
                  (std::vector<std::pair<AdFormat, bool>>{{format, true}, {format, false}}));
        // The reward names the placement given to the show call and is raised only when the
        // rewarded ad was actually presented; a failed open earns nothing.
        EXPECT_EQ(rewards,
                  c.rewarded && !c.failOpen ? std::vector<std::string>{"pause"} : std::vector<std::string>{});
    }
}

// Loading before Init is allowed: the first request starts the SDK and the other three find that
// start under way, hence one start call.
TEST_F(Yodo1MasAdapterTest, RewardedLoadReportsTheDefaultThenEveryWaitingPlacementInOrder) {
    auto& adapter = MakeAdapter();
    adapter.LoadRewardedAd("shop"); // before the start: remembered, and it starts the SDK
    adapter.LoadRewardedAd("pause");
    adapter.LoadRewardedAd("shop");
    adapter.LoadRewardedAd("  ");
    EXPECT_EQ(sdk.StartCalls(), 1);
    StepSeconds(1.5);
    // The default id comes first, then the waiting ids in the order they were first asked for. The
    // second request for shop adds no entry, the blank id never shows up as such, and
    // rewardedVideo closes the list as a waiting placement of its own.
    EXPECT_EQ(loadedReports, (std::vector<std::string>{"rewardedVideo", "shop", "pause", "rewardedVideo"}));
    EXPECT_TRUE(adapter.PendingRewardedPlacementIds().empty());
    // Readiness belongs to the one rewarded ad and not to a placement, so an id that was never
    // requested gets the same answer as IsRewardedAdLoaded.
    EXPECT_TRUE(adapter.IsAdLoadedWithId("anything"));
    EXPECT_EQ(adapter.IsAdLoadedWithId("x"), adapter.IsRewardedAdLoaded());
}

TEST_F(Yodo1MasAdapterTest, BannerRules) {
    auto& disabled = MakeAdapter();
    // Hiding when no banner has been created must be accepted quietly.
    disabled.HideBanner();
    disabled.ShowBanner();
    EXPECT_TRUE(log.Contains("Yodo1MasAdapter: Banners are disabled."));
    StepSeconds(1.5);
    disabled.RequestBanner();
    EXPECT_EQ(sdk.BannersCreated(), 0);

    TearDown();
    SetUp();
    // Shared with the SDK so that the test can ask which banners are on screen; the creation count
    // alone cannot tell a hidden banner from a visible one.
    auto presenter = std::make_shared<Sdk::HeadlessAdOverlayPresenter>();
    sdk.SetPresenter(presenter);
    auto& adapter = MakeAdapter();
    adapter.enableBanners = true;
    adapter.ShowBanner(); // before the start: only the wish is kept
    EXPECT_EQ(sdk.BannersCreated(), 0);
    StepSeconds(1.5);
    EXPECT_EQ(sdk.BannersCreated(), 0) << "the caller asks again when the start completes";
    adapter.ShowBanner();
    StepSeconds(1.0);
    EXPECT_EQ(sdk.BannersCreated(), 1);
    EXPECT_EQ(presenter->VisibleBanners().size(), 1u);
    adapter.HideBanner();
    EXPECT_TRUE(presenter->VisibleBanners().empty());
    adapter.RequestBanner(); // loads again without showing
    StepSeconds(1.0);
    EXPECT_TRUE(presenter->VisibleBanners().empty());
    // Hiding and requesting again work on the same banner, so the count stays at 1.
    EXPECT_EQ(sdk.BannersCreated(), 1);
}

TEST_F(Yodo1MasAdapterTest, BannerSizeChoices) {
    struct Case {
        int choice;
        Sdk::BannerSize size;
    };
    // Choices 0 to 4 each select a size. Values outside that range, here 7 and -1, fall back to
    // Banner, the same as 0.
    Case cases[] = {{0, Sdk::BannerSize::Banner},
                    {1, Sdk::BannerSize::LargeBanner},
                    {2, Sdk::BannerSize::IabMediumRectangle},
                    {3, Sdk::BannerSize::SmartBanner},
                    {4, Sdk::BannerSize::AdaptiveBanner},
                    {7, Sdk::BannerSize::Banner},
                    {-1, Sdk::BannerSize::Banner}};
    auto& adapter = MakeAdapter();
    for (auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // The same adapter serves all rows without being initialised, so the size has to be worked
        // out from the field's current value on each call.
        adapter.bannerSize = c.choice;
        EXPECT_EQ(adapter.GetBannerAdSize(), c.size);
    }
}

TEST_F(Yodo1MasAdapterTest, RevenueCarriesFormatAndPlacement) {
    auto& adapter = StartedAdapter();
    adapter.enableBanners = true;
    adapter.ShowBanner();
    StepSeconds(1.0);
    adapter.ShowRewardedAd("pause");
    StepSeconds(6.0);
    adapter.ShowInterstitial(); // the reload after the rewarded close left it ready
    StepSeconds(4.0);
    // One report for each ad shown, in the order shown. The assertion stops the test here on a
    // wrong count, as the indexing below would otherwise read past the end.
    ASSERT_EQ(callbacks->revenues.size(), 3u);
    const auto& banner = callbacks->revenues[0];
    EXPECT_EQ(banner.Format(), AdFormat::Banner);
    // ShowBanner takes no placement, so the value is absent rather than an empty string.
    // ShowInterstitial takes none either, yet its report carries the fixed id checked below.
    EXPECT_FALSE(banner.Placement().has_value());
    EXPECT_DOUBLE_EQ(banner.Amount(), sdk.Script().banner.revenue.revenue);
    EXPECT_EQ(banner.Currency(), "USD");
    EXPECT_EQ(callbacks->revenues[1].Format(), AdFormat::Rewarded);
    EXPECT_EQ(callbacks->revenues[1].Placement(), "pause");
    EXPECT_EQ(callbacks->revenues[2].Format(), AdFormat::Interstitial);
    EXPECT_EQ(callbacks->revenues[2].Placement(), "interstitial");
    EXPECT_EQ(callbacks->revenues[2].NetworkName(), "Test Network");
}

TEST_F(Yodo1MasAdapterTest, RevenueWithoutAReceiverIsDropped) {
    auto& adapter = MakeAdapter(false);
    adapter.Init();
    StepSeconds(1.5);
    // The receiver is looked for when the adapter starts: one added later, or one on another
    // object, hears nothing.
    auto& late = adapter.Object().AddComponent<RecordingCallbacks>();
    // The two receivers fail for different reasons: the first is on the right object but came
    // after the start, the second is on another object.
    auto& elsewhere = SceneObject::Create("Analytics").AddComponent<RecordingCallbacks>();
    int paid = 0;
    // A handler placed directly on the SDK proves that the revenue event was raised, so the empty
    // lists below mean the adapter dropped it and not that nothing was paid.
    sdk.Interstitial().Revenue.Add([&paid](const Sdk::AdRevenueValue&) { ++paid; });
    // Drops the lines from the start, so the final checks show that dropping a report logs no
    // warning or error.
    log.Clear();
    adapter.ShowInterstitial();
    StepSeconds(4.0);
    EXPECT_EQ(sdk.Interstitial().ShowCalls(), 1);
    EXPECT_EQ(paid, 1) << "the impression was paid";
    EXPECT_TRUE(late.revenues.empty());
    EXPECT_TRUE(late.presentations.empty());
    EXPECT_TRUE(elsewhere.revenues.empty());
    EXPECT_TRUE(log.Texts(Platform::Log::Level::Warning).empty());
    EXPECT_TRUE(log.Texts(Platform::Log::Level::Error).empty());
}

TEST_F(Yodo1MasAdapterTest, TeardownDetachesEveryHandlerAndDestroysTheBanner) {
    auto& adapter = StartedAdapter();
    adapter.enableBanners = true;
    adapter.ShowBanner();
    StepSeconds(1.0);
    // The banner brings handlers of its own on top of the twelve attached by Init, so teardown has
    // more than the fixed set to remove.
    EXPECT_GT(sdk.AttachedHandlerCount(), 12u);
    Destroy(adapter.Object());
    // A frame is stepped so that the destruction has been carried out before the handlers are
    // counted.
    FrameLoop::Step(0.1);
    EXPECT_EQ(sdk.AttachedHandlerCount(), 0u);

    // Events still on their way find nobody.
    sdk.Rewarded().Load();
    StepSeconds(1.5);
    // The successful auto-load reported the default id and then its own waiting placement. The
    // load requested after the teardown adds no third entry.
    EXPECT_EQ(loadedReports.size(), 2u) << "only the two reports of the first load";
}

TEST_F(Yodo1MasAdapterTest, ShippedTemplateClaimsNoConsent) {
    // The component's own default is true, so the false seen by the SDK below can only come from
    // the values set in the template.
    EXPECT_TRUE(Yodo1MasAdapter().gdprUserConsent) << "a fresh component keeps its default";
    Ads::AdsNodeTemplate::Register();
    auto source = Resources::LoadTemplate("AdsNode");
    ASSERT_TRUE(source);
    auto& copy = Instantiate(*source);
    auto* node = copy.GetComponent<AdsNode>();
    ASSERT_NE(node, nullptr);
    node->Initialize();
    // The privacy settings are optional and must have been handed over by Initialize before the
    // fields can be read.
    ASSERT_TRUE(sdk.Privacy());
    EXPECT_FALSE(sdk.Privacy()->userConsent);
    EXPECT_FALSE(sdk.Privacy()->childDirected);
    EXPECT_FALSE(sdk.Privacy()->options.privacyPolicyUrl.has_value());

    // The node from the template serves the game's road: banner after the start, interstitials.
    StepSeconds(0.3);
    EXPECT_EQ(initCompletions, 1);
    node->ShowBanner();
    node->CheckInterstitial();
    StepSeconds(1.5);
    EXPECT_EQ(sdk.BannersCreated(), 1);
    EXPECT_TRUE(node->IsInterstitialLoaded());
}

} // namespace
