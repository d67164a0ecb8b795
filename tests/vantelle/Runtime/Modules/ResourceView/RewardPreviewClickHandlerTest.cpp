// A click previews a bundle (one reward only when asked to) in one reused popover on the layer
// the configuration names; disabling the view hides it.
#include <gtest/gtest.h>

#include "platform/UI/Button.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Config/ResourceViewConfig.h"
#include "vantelle/Runtime/Modules/Popovers/RewardPreviewPopover.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardEntriesState.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardPreviewClickHandler.h"

namespace Marrowfen::Vantelle::ResourceView {
namespace {

using Platform::Engine::SceneObject;

// Sets up a button, a reward state and the click handler on one object, with a popover template in
// the configuration. Tests fill the state, raise the button's click event and count what appears
// on the UI layers.
class PreviewFixture : public Tests::RewardSceneFixture {
protected:
    PreviewFixture() {
        config->rewardPreviewPopoverPrefab = Template(
            "preview", [](SceneObject& root) { root.AddComponent<Rewards::RewardPreviewPopover>(); });
        Build();
        auto& object = SceneObject::CreateUI("counter", &uiRoot->screensRoot->Object());
        button = &object.AddComponent<Platform::UI::Button>();
        state = &object.AddComponent<RewardEntriesState>();
        handler = &object.AddComponent<RewardPreviewClickHandler>();
    }
    // Tests change the configuration and the handler's switches first and then call this, so a
    // click runs with the final settings.
    void Configure(bool showSingle) {
        handler->Configure(*button, resolver, UIRoot(), config, *state, showSingle);
    }
    // Counts direct children of the layer, which equals the number of popovers as long as nothing
    // else is placed there.
    std::size_t On(const Platform::Engine::Ref<Platform::Engine::UIRect>& layer) const {
        return layer->Object().ChildCount();
    }

    std::shared_ptr<Config::ResourceViewConfig> config = std::make_shared<Config::ResourceViewConfig>();
    Platform::UI::Button* button = nullptr;
    RewardEntriesState* state = nullptr;
    RewardPreviewClickHandler* handler = nullptr;
};

TEST_F(PreviewFixture, OneRewardPreviewsOnlyWhenAsked) {
    struct Case {
        std::size_t rewards;
        bool showSingle;
        std::size_t popovers;
    };
    // No reward shows nothing even with the single switch on; one reward follows the switch; two
    // show a popover with the switch off.
    const Case cases[] = {{0, true, 0}, {1, false, 0}, {1, true, 1}, {2, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rewards << " rewards, single " << c.showSingle);
        // Without reuse the handler does not depend on a popover from an earlier case, which the
        // loop below destroys.
        handler->reusePopoverInstance = false;
        // No frame runs between the cases, so the destruction has to take effect at once; a
        // popover left over would be counted in the next case.
        for (auto* child : uiRoot->popoversRoot->Object().Children())
            Platform::Engine::DestroyImmediate(*child);
        Configure(c.showSingle);
        // Copies of one entry are enough, because the case varies the number of entries and not
        // their keys.
        state->SetRewards(std::vector<Rewards::RewardEntry>(c.rewards, Rewards::RewardEntry("coins", 1)));
        button->onClick.Raise();
        EXPECT_EQ(On(uiRoot->popoversRoot), c.popovers);
    }
}

TEST_F(PreviewFixture, TheReusedPopoverGoesToTheConfiguredLayerAndHidesWithTheView) {
    // Names a layer other than the one the previous test found its popovers on, so the two counts
    // below tell them apart.
    config->rewardPreviewPopoverRoot = Config::ResourceViewPopoverRoot::OverlayRoot;
    Configure(false);
    state->SetRewards({{"coins", 1}, {"gems", 2}});
    button->onClick.Raise();
    button->onClick.Raise();
    EXPECT_EQ(On(uiRoot->overlayRoot), 1u) << "one popover for both clicks";
    EXPECT_EQ(On(uiRoot->popoversRoot), 0u);
    // The pointer is used again after the handler is disabled, so hiding has to keep the popover
    // alive.
    auto* popover = uiRoot->overlayRoot->Object().GetChild(0)->GetComponent<Rewards::RewardPreviewPopover>();
    EXPECT_TRUE(popover->IsVisible());
    handler->SetEnabled(false);
    // Gives the popover time to close, as hiding need not be finished in the same frame.
    Seconds(1);
    EXPECT_FALSE(popover->IsVisible());
}

TEST(RewardPreviewClickHandlerTest, CanShowPreview) {
    // An empty list is refused even though single rewards are allowed; the switch matters for
    // exactly one entry.
    EXPECT_FALSE(RewardPreviewClickHandler::CanShowPreview({}, true));
    EXPECT_FALSE(RewardPreviewClickHandler::CanShowPreview({{"coins", 1}}, false));
    EXPECT_TRUE(RewardPreviewClickHandler::CanShowPreview({{"coins", 1}}, true));
    EXPECT_TRUE(RewardPreviewClickHandler::CanShowPreview({{"coins", 1}, {"gems", 1}}, false));
}

} // namespace
} // namespace Marrowfen::Vantelle::ResourceView
