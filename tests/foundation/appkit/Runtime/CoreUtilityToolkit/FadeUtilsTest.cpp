/*
 * Checks the fade helpers for single graphics and for whole object trees. Each helper either sets
 * the alpha at once, when duration and delay are negligible, or returns a tween that the tests
 * advance by stepping frames or finish with Complete. Most tests share one small tree, whose
 * inactive branch shows what a fade leaves alone.
 */
#include <gtest/gtest.h>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/FadeUtils.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SpriteRendererUtils.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace {

using App::CoreUtilityToolkit::FadeUtils;
using App::CoreUtilityToolkit::SpriteRendererUtils;
using Platform::Engine::SceneObject;
using Platform::Render::SpriteRenderer;
using Platform::UI::Text;

// A root with a text, a sprite two levels down, and an inactive sprite that fades skip.
class FadeUtilsTest : public ToolkitTests::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        root = &SceneObject::Create("root");
        text = &SceneObject::CreateUI("label", root).AddComponent<Text>();
        auto& middle = SceneObject::Create("middle", root);
        sprite = &SceneObject::Create("sprite", &middle).AddComponent<SpriteRenderer>();
        auto& hidden = SceneObject::Create("hidden", root);
        hiddenSprite = &hidden.AddComponent<SpriteRenderer>();
        hidden.SetActive(false);
    }
    SceneObject* root = nullptr;
    Text* text = nullptr;
    SpriteRenderer* sprite = nullptr;
    SpriteRenderer* hiddenSprite = nullptr;
};

TEST_F(FadeUtilsTest, SetAlphaHidesEveryActiveTextAndSpriteAtOnce) {
    FadeUtils::SetAlpha(root->GetTransform(), 0);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_FLOAT_EQ(hiddenSprite->color.a, 1);
    EXPECT_FLOAT_EQ(sprite->color.r, 1) << "colour kept";
}

TEST_F(FadeUtilsTest, InstantThresholdDecidesBetweenSetAndTween) {
    struct Case {
        float duration;
        float delay;
        bool instant;
    };
    // The rows lie on both sides of the limit. A duration of 0.00005 with no delay is applied at
    // once, but with a delay of 0.001 it becomes a tween; a slightly negative duration is still
    // instant.
    const Case cases[] = {{0, 0, true},
                          {0.00005f, 0, true},
                          {-0.00005f, 0.00009f, true},
                          {0.00005f, 0.001f, false},
                          {0.5f, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " / " << c.delay);
        // The previous row left the alpha at 0.25, which would hide whether this row changed
        // anything.
        sprite->color.a = 1;
        // An instant fade has already set 0.25 and returns no tween. Otherwise the alpha stays at
        // 1 until the tween runs.
        auto fade = SpriteRendererUtils::Fade(sprite, 0.25f, c.duration, c.delay);
        EXPECT_EQ(FadeUtils::IsInstant(c.duration, c.delay), c.instant);
        EXPECT_EQ(fade.has_value(), !c.instant);
        EXPECT_FLOAT_EQ(sprite->color.a, c.instant ? 0.25f : 1.0f);
        if (fade)
            fade->Complete();
        EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    }
    // A null target gives no tween, although a duration of 1 is not instant. The cast selects the
    // overload for texts.
    EXPECT_FALSE(FadeUtils::Fade(static_cast<Text*>(nullptr), 0, 1, 0).has_value());
}

TEST_F(FadeUtilsTest, TreeFadeWaitsForEachDelayThenReachesTheEnd) {
    FadeUtils::DOFadeTransform(root->GetTransform(), 0, 1, 0.5f);
    // At 0.4 seconds the delay of 0.5 is still running. The next step reaches 1.0, halfway through
    // the fade, and the last one 1.75, past its end at 1.5.
    Step(0.2, 2);
    EXPECT_FLOAT_EQ(text->color.a, 1) << "still delayed";
    Step(0.3, 2);
    EXPECT_LT(sprite->color.a, 1);
    EXPECT_GT(sprite->color.a, 0);
    Step(0.25, 3);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_FLOAT_EQ(hiddenSprite->color.a, 1);
}

TEST_F(FadeUtilsTest, RootWithoutGraphicsGivesEmptySequence) {
    auto& bare = SceneObject::Create("bare");
    EXPECT_TRUE(FadeUtils::DOFade(bare.GetTransform(), 0, 1, 0).IsEmpty());
    // This tree does have graphics, but an instant fade is applied directly and leaves nothing to
    // put in the sequence.
    EXPECT_TRUE(FadeUtils::DOFadeTransform(root->GetTransform(), 0, 0, 0).IsEmpty()) << "instant";
}

TEST_F(FadeUtilsTest, UiFadeCoversEveryGraphicAndToleratesNegativeDelay) {
    auto& panel = SceneObject::CreateUI("panel");
    auto& image = panel.AddComponent<Platform::UI::Image>();
    auto& label = SceneObject::CreateUI("label", &panel).AddComponent<Text>();
    FadeUtils::DOFadeTransformUi(panel.GetTransform(), 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
    EXPECT_FLOAT_EQ(label.color.a, 0.5f);

    // A tiny negative delay still counts as instant, so the alpha is 0 without a frame.
    FadeUtils::DOFadeTransformUi(panel.GetTransform(), 0, 0, -0.00001f);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    // A clearly negative delay on a real tween has to be accepted as well and still end at the
    // target alpha.
    EXPECT_NO_THROW(FadeUtils::DOFadeTransformUi(panel.GetTransform(), 1, 0.5f, -1).Complete());
    EXPECT_FLOAT_EQ(label.color.a, 1);
}

TEST_F(FadeUtilsTest, DeactivateAndRemoveChildrenEmptiesTheRootByFrameEnd) {
    FadeUtils::DeactivateAndRemoveChildren(root->GetTransform());
    // The children are gone from the root immediately, before the frame ends; the step then shows
    // that none come back and that the root itself survives.
    EXPECT_EQ(root->ChildCount(), 0u);
    Step();
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_FALSE(root->IsDestroyed());
}

} // namespace
