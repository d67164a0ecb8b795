/*
 * Tests the row of booster counters that InGameBoostersView fills when it is injected. The fixture
 * supplies fake amounts, templates for two keys and one counter prototype; MakeView sets up a view
 * and injects it, and CounterKeys reads back what then stands in the row. Both tests step one
 * frame between injecting and reading.
 */
#include <gtest/gtest.h>

#include "platform/Engine/Template.h"
#include "platform/UI/Text.h"
#include "tests/vantelle/Runtime/Modules/Rewards/HostFakes.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/InGame/InGameBoostersView.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewBinding.h"
#include "vantelle/Runtime/Modules/ResourceView/TextResourceView.h"

namespace Marrowfen::Vantelle {
namespace {

using Platform::Engine::SceneObject;

class BoostersFixture : public Tests::RewardSceneFixture {
protected:
    BoostersFixture() {
        resources->values["hammer"] = 3;
        resources->values["bomb"] = 7;
        AddTemplate("hammer");
        AddTemplate("bomb");
        Build([&](Platform::DI::ScopeBuilder& b) {
            b.RegisterInstance(resources).As<Integration::IResourceReadModel, Integration::IResourceCommands>();
        });
        SceneObject& stash = SceneObject::Create("Templates");
        // The prototype hangs under an inactive object, which keeps it out of the active scene.
        stash.SetActive(false);
        Platform::Engine::Template counter{"Booster",
                                           [](SceneObject& o) {
                                               auto& icon = SceneObject::CreateUI("icon", &o);
                                               auto& display = o.AddComponent<ResourceView::TextResourceView>();
                                               display.text =
                                                   SceneObject::CreateUI("value", &o).AddComponent<Platform::UI::Text>();
                                               auto& view = o.AddComponent<ResourceView::AnimatedResourceView>();
                                               view.root = icon.GetTransform();
                                           },
                                           true};
        boosterTemplate = Platform::Engine::Instantiate(counter, &stash).GetComponent<ResourceView::AnimatedResourceView>();
        row = &SceneObject::CreateUI("Row", &uiRoot->screensRoot->Object());
    }

    // The fields have to be filled before Inject, because injection is what builds the row from
    // them. The row is a sibling of the view's object, not its child.
    InGameBoostersView& MakeView(std::vector<std::string> keys) {
        SceneObject& object = SceneObject::CreateUI("Boosters", &uiRoot->screensRoot->Object());
        auto& view = object.AddComponent<InGameBoostersView>();
        view.resourceViewsRegistry = registry;
        view.resourceViewsContainer = row->GetTransform();
        view.resourceKeys = std::move(keys);
        view.boosterView = boosterTemplate;
        resolver->Inject(object);
        return view;
    }

    // Needs an AnimatedResourceView on each child of the row, since the component is used without
    // a null check. The names come back in child order.
    std::vector<std::string> CounterKeys() const {
        std::vector<std::string> keys;
        for (SceneObject* child : row->Children())
            keys.push_back(child->GetComponent<ResourceView::AnimatedResourceView>()->ResourceName());
        return keys;
    }

    std::shared_ptr<Tests::FakeResources> resources = std::make_shared<Tests::FakeResources>();
    Platform::Engine::Ref<ResourceView::AnimatedResourceView> boosterTemplate;
    SceneObject* row = nullptr;
};

TEST_F(BoostersFixture, OneLiveCounterPerKeyWithATemplate) {
    // This child has no counter on it, so it must be gone from the row before CounterKeys walks
    // the children.
    SceneObject::CreateUI("placed in the editor", row);
    // "unknown" has no template and is skipped, while the repeated "bomb" gets a second counter.
    // Four keys thus give three children, in the order of the keys.
    MakeView({"bomb", "unknown", "hammer", "bomb"});
    Frames(1);
    EXPECT_EQ(CounterKeys(), (std::vector<std::string>{"bomb", "hammer", "bomb"}));
    auto children = row->Children();
    EXPECT_EQ(children[0]->GetComponent<ResourceView::TextResourceView>()->Value(), 7);
    EXPECT_EQ(children[1]->GetComponent<ResourceView::TextResourceView>()->Value(), 3);
    EXPECT_TRUE(children[1]->GetComponent<ResourceView::ResourceViewBinding>() != nullptr);
}

TEST_F(BoostersFixture, InjectingAgainRebuildsTheRow) {
    InGameBoostersView& view = MakeView({"hammer"});
    // With no keys left, the second injection has to take away the "hammer" counter and add
    // nothing.
    view.resourceKeys = {};
    resolver->Inject(view.Object());
    Frames(1);
    EXPECT_TRUE(CounterKeys().empty());
}

} // namespace
} // namespace Marrowfen::Vantelle
