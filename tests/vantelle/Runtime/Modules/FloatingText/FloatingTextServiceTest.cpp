/*
 * Runs the floating text service against a small scene: a canvas with an overlay and a projectiles
 * layer, a fake UI root that hands out both, and a view template. A test calls Service() to build
 * the template, install it in a container and resolve the service, then calls Show and inspects
 * the children of the layers. Animation advances only by stepping frames. Scene and time are
 * global engine state, so they are reset before and after each test, and the resolver is disposed
 * before the final reset.
 */
#include <gtest/gtest.h>

#include "platform/Core/Log.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Core/IUIRoot.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"
#include "platform/Engine/Time.h"
#include "platform/UI/Canvas.h"
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextInstaller.h"
#include "vantelle/Runtime/Modules/FloatingText/IFloatingTextService.h"

namespace {

using namespace Platform;
using namespace Marrowfen::Vantelle::FloatingText;
using Engine::Ref;
using Engine::SceneObject;
using Engine::UIRect;

class FakeUIRoot : public Marrowfen::Vantelle::Core::IUIRoot {
public:
    // The layers are plain fields, so a test can clear one after the service is resolved and
    // expect the next Show to notice.
    Ref<UIRect> overlay;
    Ref<UIRect> projectiles;
    Ref<UIRect> ScreensRoot() const override { return {}; }
    Ref<UIRect> ModalsRoot() const override { return {}; }
    Ref<UIRect> PopoversRoot() const override { return {}; }
    Ref<UIRect> OverlayRoot() const override { return overlay; }
    Ref<UIRect> ProjectilesRoot() const override { return projectiles; }
};

class FloatingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Engine::ResetForTests();
        SceneObject& canvas = SceneObject::CreateUI("Canvas");
        canvas.AddComponent<UI::Canvas>();
        overlay = &SceneObject::CreateUI("Overlay", &canvas);
        projectiles = &SceneObject::CreateUI("Projectiles", &canvas);
        root->overlay = overlay->GetUIRect();
        root->projectiles = projectiles->GetUIRect();
        // The template sits under an inactive parent, so it is not active in the scene itself,
        // while its clones under a layer can be.
        stash = &SceneObject::Create("Templates");
        stash->SetActive(false);
    }
    void TearDown() override {
        // Null when the test ended before Service() had built a resolver.
        if (resolver)
            resolver->Dispose();
        Engine::ResetForTests();
    }

    // Call it once per test: a second call overwrites the resolver, and TearDown disposes only the
    // one stored last.
    IFloatingTextService& Service(bool withLabel = true) {
        Engine::Template source{"Floating",
                                [withLabel](SceneObject& o) {
                                    o.AddComponent<UI::GroupAlpha>();
                                    auto& view = o.AddComponent<FloatingTextView>();
                                    auto& label = SceneObject::CreateUI("Label", &o).AddComponent<UI::Text>();
                                    // The label object exists either way; false only leaves
                                    // messageText unassigned, which is what the failure test
                                    // needs.
                                    if (withLabel)
                                        view.messageText = &label;
                                },
                                true};
        SceneObject& prefab = Engine::Instantiate(source, stash);
        DI::ScopeBuilder builder;
        builder.RegisterInstance(root).As<Marrowfen::Vantelle::Core::IUIRoot>();
        FloatingTextInstaller(prefab.GetComponent<FloatingTextView>()).Install(builder);
        resolver = builder.Build();
        return *resolver->Resolve<IFloatingTextService>();
    }

    std::shared_ptr<FakeUIRoot> root = std::make_shared<FakeUIRoot>();
    std::shared_ptr<DI::ServiceResolver> resolver;
    SceneObject* overlay = nullptr;
    SceneObject* projectiles = nullptr;
    SceneObject* stash = nullptr;
};

TEST_F(FloatingTextTest, BlankMessagesShowNothing) {
    IFloatingTextService& service = Service();
    service.Show("");
    // Spaces and tabs alone count as blank.
    service.Show(" \t ");
    EXPECT_EQ(overlay->ChildCount(), 0u);
}

TEST_F(FloatingTextTest, RisesFadesAndGoesOnUnscaledTime) {
    IFloatingTextService& service = Service();
    // Scaled time stands still from here on, so the movement and the removal below have to run on
    // unscaled time.
    Engine::Time::SetTimeScale(0);
    service.Show("+5 gems");
    ASSERT_EQ(overlay->ChildCount(), 1u);
    // A Ref can still be asked whether its object is gone. The plain reference to the group below
    // must not be used after the last step.
    Ref<SceneObject> view = overlay->GetChild(0);
    auto& group = *view->GetComponent<UI::GroupAlpha>();
    EXPECT_EQ(view->GetComponentInChildren<UI::Text>()->text(), "+5 gems");
    EXPECT_FALSE(group.blocksRaycasts);
    const float startY = view->GetUIRect()->AnchoredPosition().y;

    Engine::FrameLoop::StepFrames(6, 0.02); // 0.12 s
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // By now the view is 100 units up yet still nearly opaque, so the rest of its fade and its
    // removal fall in the last 30 frames, 0.6 s.
    Engine::FrameLoop::StepFrames(75, 0.02); // 1.62 s
    EXPECT_NEAR(view->GetUIRect()->AnchoredPosition().y, startY + 100, 1e-3);
    EXPECT_GT(group.alpha, 0.9f);
    Engine::FrameLoop::StepFrames(30, 0.02); // 2.22 s
    EXPECT_TRUE(view.IsMissing());
}

TEST_F(FloatingTextTest, NewerMessagesDrawAboveOlderOnes) {
    IFloatingTextService& service = Service();
    service.Show("first");
    service.Show("second");
    ASSERT_EQ(overlay->ChildCount(), 2u);
    EXPECT_EQ(overlay->GetChild(1)->GetComponentInChildren<UI::Text>()->text(), "second");
}

TEST_F(FloatingTextTest, FallsBackToTheProjectilesLayerThenToNoParent) {
    IFloatingTextService& service = Service();
    root->overlay.Reset();
    service.Show("under projectiles");
    EXPECT_EQ(projectiles->ChildCount(), 1u);
    root->projectiles.Reset();
    service.Show("no parent");
    int loose = 0;
    // A view without a parent is a root object. Its name has two suffixes, one from Instantiate in
    // Service() and one from the clone that Show makes.
    for (SceneObject* o : Engine::Detail::LoadedRootObjects())
        loose += o->Name() == "Floating(Clone)(Clone)" ? 1 : 0;
    EXPECT_EQ(loose, 1);
}

TEST_F(FloatingTextTest, TemplateWithoutLabelFailsAndLeavesNoView) {
    IFloatingTextService& service = Service(false);
    // Caught by hand because the message text is compared too, not just the type.
    try {
        service.Show("hello");
        ADD_FAILURE() << "no failure";
    } catch (const InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), "Floating text message field is not assigned.");
    }
    // The failed call must not leave its clone behind in the layer.
    EXPECT_EQ(overlay->ChildCount(), 0u);
    // An empty template reference is refused by the constructor, before Install is called.
    EXPECT_THROW(FloatingTextInstaller(Ref<FloatingTextView>()), ArgumentNullError);
}

} // namespace
