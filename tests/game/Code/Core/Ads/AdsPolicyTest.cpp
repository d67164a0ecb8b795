/*
 * Drives the interstitial policy through game events and compares the stored count and the calls
 * that reach a recording gateway. The count lives in Prefs, so the tests can preset it, read it
 * after an event and reload it from disk. Other tests raise the SDK's static initialization event
 * to see when the policy listens, or ask the real AdsGateway for its scene node. Prefs, scenes and
 * templates are global engine state, so the fixture resets the engine before and after each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/Code/Core/Ads/AdsGateway.h"
#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Prefs.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Marrowfen::Stickwright::Core::Ads;
using Platform::Engine::Prefs;

// Stands in for the real gateway and logs calls in order, so a test can compare both which calls
// were made and their sequence.
class RecordingGateway : public AdsGateway {
public:
    std::vector<std::string> calls;
    void Initialize() override { calls.push_back("Initialize"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void EnsureInterstitialLoaded() override { calls.push_back("Ensure"); }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    int Shows() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "ShowInterstitial")); }
};

class AdsTest : public ::testing::Test {
protected:
    // The data path is set right after the reset, so that Prefs files go to the test's own
    // directory. A loaded scene gives created objects a place to live.
    void SetUp() override {
        Platform::Engine::ResetForTests();
        Platform::Engine::Application::SetPersistentDataPath(dir.Path());
        Platform::Engine::SceneManager::RegisterScene("Title", [](Platform::Engine::Scene&) {});
        Platform::Engine::SceneManager::LoadScene("Title");
    }
    void TearDown() override { Platform::Engine::ResetForTests(); }

    TestSupport::TempDir dir;
    // Shared with the policy, so the log can still be read after a policy is destroyed.
    std::shared_ptr<RecordingGateway> gateway = std::make_shared<RecordingGateway>();
};

enum class Event { Advance, Restart, SolutionOpened, SolutionClosed };

TEST_F(AdsTest, EveryFifthCountedEventIsFollowedByAnInterstitial) {
    struct Case {
        const char* name;
        int stored;
        std::vector<Event> events;
        std::vector<int> counts; // after each event
        int shows;
    };
    // Below five, an event adds 1. At five or more, an advance or a closed solution shows the ad
    // and sets the count to 0, while a restart only adds. From 3, three restarts give 4, 5, 6 and
    // the advance then shows and gives 0. A stored value of -1 means no key is written.
    const std::vector<Case> cases = {
        {"fresh install, six advances", -1, std::vector<Event>(6, Event::Advance), {1, 2, 3, 4, 5, 0}, 1},
        {"restarts only count",
         3,
         {Event::Restart, Event::Restart, Event::Restart, Event::Advance},
         {4, 5, 6, 0},
         1},
        {"two restarts then an advance", 3, {Event::Restart, Event::Restart, Event::Advance}, {4, 5, 0}, 1},
        {"solution opened and closed at four", 4, {Event::SolutionOpened, Event::SolutionClosed}, {5, 0}, 1},
        {"a closed solution below five counts", 0, {Event::SolutionClosed}, {1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        if (c.stored >= 0)
            Prefs::SetInt(AdsPolicyService::InterstitialAttemptsKey, c.stored);
        // A new recorder for each case, so that shows and requests of earlier cases are not
        // counted.
        auto recording = std::make_shared<RecordingGateway>();
        AdsPolicyService policy(recording);
        std::vector<int> counts;
        for (Event e : c.events) {
            switch (e) {
            case Event::Advance:
                policy.TryShowInterstitialAd();
                break;
            case Event::Restart:
                policy.OnLevelRestarted();
                break;
            case Event::SolutionOpened:
                policy.OnSolutionOpened();
                break;
            case Event::SolutionClosed:
                policy.OnSolutionClosed();
                break;
            }
            // Reads by the literal key, not the constant, so a change to the stored name shows up
            // as -1 instead of quietly losing saved counts.
            counts.push_back(Prefs::GetInt("ShowInterstitialAttempts", -1));
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(recording->Shows(), c.shows);
        // Every counted event asks for an interstitial to be ready, and a show asks for the next.
        EXPECT_EQ(std::count(recording->calls.begin(), recording->calls.end(), "Ensure"),
                  static_cast<long>(c.events.size()));
    }
}

// Five restarts bring the count to 5 without a show. The second policy can know that only from the
// file, and its first advance must then show the ad.
TEST_F(AdsTest, CountSurvivesARestartOfTheGame) {
    {
        AdsPolicyService policy(gateway);
        for (int i = 0; i < 5; ++i)
            policy.OnLevelRestarted();
    }
    ASSERT_TRUE(Prefs::Save());
    Prefs::ResetForTests(); // the next run reads the file again
    AdsPolicyService policy(gateway);
    EXPECT_EQ(policy.GetInterstitialAttempts(), 5);
    policy.TryShowInterstitialAd();
    EXPECT_EQ(gateway->Shows(), 1);
}

// Raises the SDK event before, after and between calls of Initialize. Subscribing belongs to
// Initialize, not to the constructor, so the first event must leave the log empty.
TEST_F(AdsTest, InitializeShowsTheBannerAndRepeatsItWhenTheSdkIsReady) {
    AdsPolicyService policy(gateway);
    ::Ads::AdsNode::OnAdsInitializationComplete();
    EXPECT_TRUE(gateway->calls.empty()) << "nothing before the policy is initialized";

    policy.Initialize();
    EXPECT_EQ(gateway->calls, (std::vector<std::string>{"Initialize", "ShowBanner", "Ensure"}));
    gateway->calls.clear();
    ::Ads::AdsNode::OnAdsInitializationComplete();
    EXPECT_EQ(gateway->calls, (std::vector<std::string>{"ShowBanner", "Ensure"}));

    gateway->calls.clear();
    policy.Initialize(); // the SDK's event stays subscribed once
    ::Ads::AdsNode::OnAdsInitializationComplete();
    // One banner from the repeated Initialize and one from the event make two. A second
    // subscription would make three.
    EXPECT_EQ(std::count(gateway->calls.begin(), gateway->calls.end(), "ShowBanner"), 2);
}

// The SDK event is static and outlives the policy, so a subscription left behind would call into a
// destroyed object. The log is cleared first because Initialize has already written to it.
TEST_F(AdsTest, DestroyedPolicyNoLongerFollowsTheSdk) {
    {
        AdsPolicyService policy(gateway);
        policy.Initialize();
    }
    gateway->calls.clear();
    ::Ads::AdsNode::OnAdsInitializationComplete();
    EXPECT_TRUE(gateway->calls.empty());
}

TEST_F(AdsTest, GatewayFindsOrMakesOneNode) {
    using Platform::Engine::Resources;
    using Platform::Engine::SceneObject;
    struct Case {
        const char* name;
        bool registerTemplate;
        bool templateHasNode;
        const char* failure; // null: a node comes back
    };
    const Case cases[] = {
        {"no template", false, false, "AdsGateway: the resource template \"AdsNode\" is missing."},
        {"template without a node", true, false,
         "AdsGateway: the resource template \"AdsNode\" has no AdsNode component."},
        {"template with a node", true, true, nullptr},
    };
    // Each case resets the engine, so a template or node from the previous one cannot be found.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Engine::ResetForTests();
        Platform::Engine::SceneManager::RegisterScene("Title", [](Platform::Engine::Scene&) {});
        Platform::Engine::SceneManager::LoadScene("Title");
        int built = 0;
        if (c.registerTemplate)
            Resources::RegisterTemplate({"AdsNode", [&built, hasNode = c.templateHasNode](SceneObject& root) {
                                             ++built;
                                             if (hasNode)
                                                 root.AddComponent<::Ads::AdsNode>();
                                         }});
        if (c.failure) {
            try {
                AdsGateway::Node();
                ADD_FAILURE() << "expected a failure";
            } catch (const Platform::InvalidOperationError& e) {
                EXPECT_EQ(std::string(e.what()), c.failure);
            }
            // Destroyed objects stay until the flush, so the search for a leftover copy has to
            // come after it.
            Platform::Engine::FrameLoop::FlushDestroyed();
            EXPECT_EQ(SceneObject::Find("AdsNode(Clone)"), nullptr) << "no broken copy is left behind";
            continue;
        }
        ::Ads::AdsNode& first = AdsGateway::Node();
        // The second request must return the same node, and the template must have been built only
        // once for both.
        EXPECT_EQ(&AdsGateway::Node(), &first);
        EXPECT_EQ(built, 1);
    }
}

// No template is registered, so the node can only be the one already in the scene, whatever its
// object is called.
TEST_F(AdsTest, GatewayTakesANodeAlreadyInTheScene) {
    auto& object = Platform::Engine::SceneObject::Create("Ads");
    auto& node = object.AddComponent<::Ads::AdsNode>();
    EXPECT_EQ(&AdsGateway::Node(), &node);
}

} // namespace

// A player can edit the stored count. At the largest int a restart must leave it unchanged, and
// the next advance still counts it as five or more, shows the ad and starts again from 0.
TEST_F(AdsTest, AnEditedCountAtTheLargestIntSaturates) {
    Prefs::SetInt(AdsPolicyService::InterstitialAttemptsKey, std::numeric_limits<int>::max());
    AdsPolicyService policy(gateway);
    policy.OnLevelRestarted(); // would wrap to the lowest int
    EXPECT_EQ(policy.GetInterstitialAttempts(), std::numeric_limits<int>::max());
    policy.TryShowInterstitialAd();
    EXPECT_EQ(gateway->Shows(), 1);
    EXPECT_EQ(policy.GetInterstitialAttempts(), 0);
}
