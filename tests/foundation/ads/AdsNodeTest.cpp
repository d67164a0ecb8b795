/*
 * Tests the ad node against a fake network that writes each request into a list owned by the
 * fixture. Subscribers to the node's events write into the same list, so one comparison checks
 * both what happened and in which order. Tests that need a working node get one from the fixture
 * with its set-up calls already cleared, while those about start-up build the object themselves.
 */
#include <gtest/gtest.h>

#include "foundation/ads/AdsNode.h"
#include "platform/Core/Log.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneManager.h"

namespace {

using namespace Platform::Engine;
using Ads::AdsNode;

// Records every call the node makes; the loaded flags are set by the test.
class RecordingNetwork : public Component, public Ads::IAdNetwork {
public:
    // Points to the fixture's list, which must outlive this component. While it is null, calls go
    // unrecorded.
    std::vector<std::string>* calls = nullptr;
    bool rewardedLoaded = false;
    bool interstitialLoaded = false;

    void Init() override { Add("Init"); }
    void ShowRewardedAd() override { Add("ShowRewardedAd"); }
    void ShowRewardedAd(const std::string& p) override { Add("ShowRewardedAd " + p); }
    void LoadRewardedAd() override { Add("LoadRewardedAd"); }
    void LoadInterstitial() override { Add("LoadInterstitial"); }
    void ShowInterstitial() override { Add("ShowInterstitial"); }
    bool IsRewardedAdLoaded() const override { return rewardedLoaded; }
    // The placement is ignored: one flag answers for all of them.
    bool IsAdLoadedWithId(const std::string&) const override { return rewardedLoaded; }
    bool IsInterstitialLoaded() const override { return interstitialLoaded; }
    void SetApplicationMuted(bool m) override { Add(m ? "Muted" : "Unmuted"); }
    void ShowBanner() override { Add("ShowBanner"); }
    void HideBanner() override { Add("HideBanner"); }
    void RequestBanner() override { Add("RequestBanner"); }
    void LoadRewardedAd(const std::string& p) override { Add("LoadRewardedAd " + p); }

private:
    void Add(std::string call) {
        if (calls)
            calls->push_back(std::move(call));
    }
};

// Its fixed muted answer is what makes the network record "Muted" when the node starts.
class MutedEnvironment : public Component, public Ads::IAdsEnvironment {
public:
    bool IsMuted() const override { return true; }
    bool UseExtraNetwork() const override { return false; }
    bool ForceUseExtraNetwork() const override { return false; }
};

class AdsNodeTest : public ::testing::Test {
protected:
    // The reset comes first so that scenes and objects of an earlier test cannot leak in. Both
    // scenes are empty; "Board" exists only to be loaded over "Title".
    void SetUp() override {
        ResetForTests();
        SceneManager::RegisterScene("Title", [](Scene&) {});
        SceneManager::RegisterScene("Board", [](Scene&) {});
        SceneManager::LoadScene("Title");
        subscriptions.push_back(
            AdsNode::ShowRewardedAdEvent().Subscribe([this] { calls.push_back("event ShowRewardedAd"); }));
        rewardSub = AdsNode::AdRewardEvent().Subscribe(
            [this](const std::string& p) { calls.push_back("reward " + p); });
        loadedSub = AdsNode::RewardBasedVideoLoadedEvent().Subscribe(
            [this](const std::string& p) { calls.push_back("loaded " + p); });
    }
    // The events are reached through static functions and the handlers capture this fixture, so a
    // handler left subscribed would later run on a destroyed test.
    void TearDown() override {
        for (auto id : subscriptions)
            AdsNode::ShowRewardedAdEvent().Unsubscribe(id);
        AdsNode::AdRewardEvent().Unsubscribe(rewardSub);
        AdsNode::RewardBasedVideoLoadedEvent().Unsubscribe(loadedSub);
        ResetForTests();
    }
    // A node with the recording network and, when asked, an environment on its object.
    AdsNode& MakeNode(bool withEnvironment = true) {
        auto& object = SceneObject::Create("AdsNode");
        // The network and the environment are on the object before the node is added and
        // initialized, so the node can find them.
        network = &object.AddComponent<RecordingNetwork>();
        network->calls = &calls;
        if (withEnvironment)
            object.AddComponent<MutedEnvironment>();
        auto& node = object.AddComponent<AdsNode>();
        node.yodo1MasAdapter = Ref<Component>(network);
        node.InitAdNetwork();
        // Drops what the initialization recorded, so that tests see only their own calls.
        calls.clear();
        return node;
    }

    std::vector<std::string> calls;
    RecordingNetwork* network = nullptr;
    std::vector<Signal<>::Id> subscriptions;
    Signal<const std::string&>::Id rewardSub = 0, loadedSub = 0;
    Platform::Log::Capture log;
};

TEST_F(AdsNodeTest, InitializeKeepsTheNodeAndStartsAMutedNetwork) {
    auto& object = SceneObject::Create("AdsNode");
    auto& net = object.AddComponent<RecordingNetwork>();
    net.calls = &calls;
    object.AddComponent<MutedEnvironment>();
    auto& node = object.AddComponent<AdsNode>();
    node.yodo1MasAdapter = Ref<Component>(net);
    Ref<AdsNode> kept(node);

    node.Initialize();
    // The order matters: the network is initialized before its volume is set.
    EXPECT_EQ(calls, (std::vector<std::string>{"Init", "Muted"}));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"AdsNode Start", "Init AdNetwork"}));
    // Loading another scene would normally take the node's object with it; the reference shows
    // that the node outlives the change.
    SceneManager::LoadScene("Board");
    EXPECT_FALSE(kept.IsMissing());

    kept->ForceInit();
    EXPECT_EQ(calls.size(), 2u) << "ForceInit does nothing once a network is chosen";
}

TEST_F(AdsNodeTest, CheckInterstitialLoadsOnlyWhenNothingIsReady) {
    struct Case {
        bool loaded;
        std::vector<std::string> calls;
    };
    // A ready interstitial causes no request at all, while a missing one causes exactly one load.
    Case cases[] = {{true, {}}, {false, {"LoadInterstitial"}}};
    auto& node = MakeNode();
    for (auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        calls.clear();
        network->interstitialLoaded = c.loaded;
        node.CheckInterstitial();
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(AdsNodeTest, CheckRewardedAdCallsBackAndLoadsWhenNothingIsReady) {
    struct Case {
        const char* name;
        bool loaded;
        bool withCallback;
        std::optional<std::string> placement;
        bool result;
        int callbacks;
        std::vector<std::string> calls;
    };
    // When an ad is ready the callback stays silent and nothing is loaded. When it is missing the
    // result is false, the callback, if given, runs once, and one load goes out, with the
    // placement if there was one.
    Case cases[] = {
        {"ready", true, true, std::nullopt, true, 0, {}},
        {"missing, with callback", false, true, std::nullopt, false, 1, {"LoadRewardedAd"}},
        {"missing, no callback", false, false, std::nullopt, false, 0, {"LoadRewardedAd"}},
        {"placement ready", true, true, "shop", true, 0, {}},
        {"placement missing", false, true, "shop", false, 1, {"LoadRewardedAd shop"}},
    };
    auto& node = MakeNode();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        network->rewardedLoaded = c.loaded;
        int callbacks = 0;
        // Stays empty in the case without a callback, which shows that the node does not try to
        // call an empty function.
        std::function<void()> callback;
        if (c.withCallback)
            callback = [&] { ++callbacks; };
        // A case without a placement goes to the overload that takes only the callback.
        bool result =
            c.placement ? node.CheckRewardedAd(*c.placement, callback) : node.CheckRewardedAd(callback);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(AdsNodeTest, ShowRewardedAdRaisesItsEventBeforeTheNetworkIsAsked) {
    auto& node = MakeNode();
    node.ShowRewardedAd();
    node.ShowRewardedAd("shop");
    // The event stands before the request, and only the call without a placement raises it: "shop"
    // adds a single entry.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"event ShowRewardedAd", "ShowRewardedAd", "ShowRewardedAd shop"}));
}

TEST_F(AdsNodeTest, NetworkReportsBecomeEvents) {
    // No node is made here, as the reports are static. Those without a placement go out under the
    // name "rewardedVideo".
    AdsNode::OnAdRewarded();
    AdsNode::OnAdRewarded("shop");
    AdsNode::OnAdRewardedLoaded();
    AdsNode::OnAdLoaded("pause");
    EXPECT_EQ(calls, (std::vector<std::string>{"reward rewardedVideo", "reward shop", "loaded rewardedVideo",
                                               "loaded pause"}));
}

TEST_F(AdsNodeTest, MisconfiguredNodeLogsAndServesNothing) {
    struct Case {
        const char* name;
        int provider;
        bool adapterSet;
        std::string error;
    };
    // The first case has an adapter but a provider number the node does not support; the second
    // has a supported provider but no adapter.
    Case cases[] = {
        {"unnamed provider", 0, true, "AdsNode: Unsupported ad network provider: 0"},
        {"no adapter", 1, false, "AdsNode: Yodo1 MAS adapter is not set or does not implement IAdNetwork."},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        calls.clear();
        auto& object = SceneObject::Create("AdsNode");
        auto& net = object.AddComponent<RecordingNetwork>();
        net.calls = &calls;
        auto& node = object.AddComponent<AdsNode>();
        // The cast lets the test store a number that the node rejects, here 0.
        node.activeNetwork = static_cast<AdsNode::AdNetworkProvider>(c.provider);
        if (c.adapterSet)
            node.yodo1MasAdapter = Ref<Component>(net);
        node.Initialize();
        EXPECT_EQ(log.Texts(Platform::Log::Level::Error), std::vector<std::string>{c.error});
        // With no network chosen, showing and loading must do nothing and the check must answer
        // false, although the recording network sits on the same object.
        node.ShowInterstitial();
        node.ShowBanner();
        EXPECT_FALSE(node.CheckRewardedAd());
        node.CheckInterstitial();
        EXPECT_TRUE(calls.empty());
        // Each case builds its own object, so this one is removed before the next.
        Destroy(object);
    }
}

TEST_F(AdsNodeTest, MissingEnvironmentLeavesTheVolumeAndCarriesOn) {
    auto& object = SceneObject::Create("AdsNode");
    auto& net = object.AddComponent<RecordingNetwork>();
    net.calls = &calls;
    auto& node = object.AddComponent<AdsNode>();
    node.yodo1MasAdapter = Ref<Component>(net);
    node.Initialize();
    node.UpdateAdsVolume();
    // Neither "Muted" nor "Unmuted" appears: without an environment the volume is left alone, both
    // at the start and on the explicit update.
    EXPECT_EQ(calls, std::vector<std::string>{"Init"});
    // Two warnings in total over Initialize and UpdateAdsVolume.
    EXPECT_EQ(log.Texts(Platform::Log::Level::Warning).size(), 2u);
    node.ShowBanner();
    // The network still serves requests, so the missing environment costs only the volume control.
    EXPECT_EQ(calls.back(), "ShowBanner");
}

} // namespace
