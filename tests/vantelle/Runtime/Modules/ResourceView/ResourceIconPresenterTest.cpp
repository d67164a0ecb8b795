// The icon root holds exactly the icon of the shown key, or of the container for several rewards
// (with the value text hidden); the viewport fits icons into its rect, capped in upscale.
#include <gtest/gtest.h>

#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceIconPresenter.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceIconViewport.h"
#include "vantelle/Runtime/Modules/ResourceView/TextResourceView.h"

namespace Marrowfen::Vantelle::ResourceView {
namespace {

using Platform::Engine::SceneObject;

// Builds a counter by hand, with an icon area that has a viewport, a value text and the animated
// view, and binds rewards to it. Only coins and chest have templates, so a key such as gems or
// stars has no icon of its own.
class IconFixture : public Tests::RewardSceneFixture {
protected:
    IconFixture() {
        for (const char* key : {"coins", "chest"})
            AddTemplate(key, [](SceneObject& root) {
                // Larger than the 50 x 50 icon area and twice as wide as high, so width and height
                // ask for different scales.
                root.GetUIRect()->SetSizeDelta({200, 100});
                root.AddComponent<Platform::UI::Image>();
            });
        Build();
        auto& object = SceneObject::CreateUI("counter", &uiRoot->screensRoot->Object());
        icon = &SceneObject::CreateUI("icon", &object);
        icon->GetUIRect()->SetSizeDelta({50, 50});
        icon->AddComponent<ResourceIconViewport>();
        display = &object.AddComponent<TextResourceView>();
        display->text = SceneObject::CreateUI("value", &object).AddComponent<Platform::UI::Text>();
        view = &object.AddComponent<AnimatedResourceView>();
        view->root = icon->GetTransform();
        view->Construct(resolver, registry);
    }
    // Instances carry the template's name plus "(Clone)", so comparing the whole list shows which
    // template was used and that nothing older is left beside it.
    std::vector<std::string> Icons() const {
        std::vector<std::string> names;
        for (auto* child : icon->Children())
            names.push_back(child->Name());
        return names;
    }

    SceneObject* icon = nullptr;
    TextResourceView* display = nullptr;
    AnimatedResourceView* view = nullptr;
};

TEST_F(IconFixture, OneRewardShowsItsIconAndSeveralTheContainer) {
    view->Bind(Rewards::RewardEntry("coins", 3));
    EXPECT_EQ(Icons(), (std::vector<std::string>{"coins(Clone)"}));
    EXPECT_TRUE(display->text->Object().ActiveSelf());
    // The fixture adds no presenter itself; the lookup relies on the view having one on its own
    // object.
    auto* presenter = view->Object().GetComponent<ResourceIconPresenter>();
    EXPECT_EQ(presenter->IconImage().Get(), icon->GetChild(0)->GetComponent<Platform::UI::Image>());

    view->SetRewards({{"coins", 3}, {"gems", 2}});
    EXPECT_EQ(Icons(), (std::vector<std::string>{"chest(Clone)"})) << "the old icon is gone";
    EXPECT_FALSE(display->text->Object().ActiveSelf());
    EXPECT_EQ(view->ResourceName(), "coins") << "the first entry's key and amount stay bound";
    EXPECT_EQ(display->Value(), 3);

    // Nothing replaces the chest here, so the old icon has to go even when no new one can be made,
    // and the image reference has to become empty with it.
    view->Bind(Rewards::RewardEntry("stars", 1));
    EXPECT_TRUE(Icons().empty()) << "no template: an empty icon area";
    EXPECT_FALSE(presenter->IconImage());
}

TEST_F(IconFixture, TheViewportFitsTheIcon) {
    view->Bind(Rewards::RewardEntry("coins", 3));
    auto* rect = icon->GetChild(0)->GetUIRect();
    // The width asks for 50 / 200 = 0.25 and the height for 50 / 100 = 0.5; the smaller one keeps
    // both sides inside.
    EXPECT_NEAR(rect->LocalScale().x, 0.25f, 1e-5) << "200 x 100 into 50 x 50";
    EXPECT_EQ(rect->AnchoredPosition().x, 0);
}

TEST(ResourceIconViewportTest, TheFitScaleIsCappedAndNeverZero) {
    struct Case {
        Platform::Engine::Vector2 visual, viewport;
        float scale;
    };
    // In order: 100 / 10 = 10 is cut to the cap of 1.5; the smaller of 0.25 and 0.5 wins; 1 /
    // 100000 is raised to the floor of 0.01; a zero or negative side on either rect gives the
    // neutral scale 1.
    const Case cases[] = {{{10, 10}, {100, 100}, 1.5f},
                          {{200, 100}, {50, 50}, 0.25f},
                          {{100000, 10}, {1, 1}, 0.01f},
                          {{0, 10}, {50, 50}, 1},
                          {{10, 10}, {50, -1}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visual.x << "x" << c.visual.y);
        EXPECT_FLOAT_EQ(ResourceIconViewport::CalculateFitScale(c.visual, c.viewport, 1.5f), c.scale);
    }
}

} // namespace
} // namespace Marrowfen::Vantelle::ResourceView
