/*
 * Checks the conversion of world sprites into UI images under a canvas. Piece builds renderers
 * below one art root, and Convert turns that root into a container with an image for each renderer
 * that has a sprite. Position, rotation, scale, flips, colour and the sprite's pivot carry over to
 * the image. The result is a missing reference if there is no root, no sprite renderer or no
 * canvas above the target.
 */
#include "vantelle/Runtime/Modules/Tools/SpriteToUIRuntime.h"

#include "platform/Engine/SceneObject.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRebuilder.h"
#include "tests/vantelle/Runtime/Modules/Transitions/FrameFixture.h"

namespace VantelleModuleTests {
namespace {

using namespace Platform;
using Engine::Ref;
using Engine::SceneObject;
using Engine::UIRect;
using Engine::Vector2;
using Engine::Vector3;
using Marrowfen::Vantelle::SpriteToUIRuntime;
using Render::SpriteRenderer;

// An overlay canvas over the 1080 x 1920 screen, and world art whose positions are screen pixels.
class SpriteToUIRuntimeTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        canvas = &SceneObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        // The canvas rect is laid out here, before Convert places images relative to it.
        UI::LayoutRebuilder::RebuildAll();
        art = &SceneObject::Create("Art");
        // The off-centre pivot makes an image with a centred pivot fail the checks.
        sprite = Render::Sprite::Create("atlas", Engine::Rect(0, 0, 64, 32), {0.25f, 0.75f}, 50);
    }
    // Places the piece in world space, where a unit is one screen pixel, so (540, 960) is the
    // middle of the screen.
    SpriteRenderer& Piece(const char* name, Vector3 position) {
        auto& object = SceneObject::Create(name, art);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        return renderer;
    }
    Ref<UIRect> Convert(bool disable = false, bool raycast = false) {
        return SpriteToUIRuntime::ConvertToUIUnder(&art->GetTransform(), canvas->GetUIRect(), nullptr,
                                                   disable, raycast);
    }

    SceneObject* canvas = nullptr;
    SceneObject* art = nullptr;
    std::shared_ptr<Render::Sprite> sprite;
};

TEST_F(SpriteToUIRuntimeTest, ImagesComeBackToFrontWithSpriteSizePivotPlaceAndFlips) {
    auto& back = Piece("Back", {640, 1010, 5});
    back.color = Engine::Color(1, 0, 0, 0.5f);
    back.GetTransform().SetEulerAngles({0, 0, 30});
    auto& front = Piece("Front", {540, 960, -5});
    front.flipX = true;
    front.GetTransform().SetLocalScale({2, 1, 1});
    // Switched off below, yet the conversion still has to include it.
    auto& hidden = Piece("Hidden", {540, 960, 0});
    hidden.flipY = true;
    hidden.GetTransform().SetLocalScale({-1, -1, 1});
    hidden.Object().SetActive(false);
    Piece("Blank", {0, 0, 1}).sprite = nullptr;

    auto container = Convert(true, true);
    ASSERT_FALSE(container.IsMissing());
    EXPECT_EQ(container->Object().Name(), "Art_UI");
    EXPECT_EQ(container->Parent(), canvas->GetUIRect());
    EXPECT_EQ(container->AnchoredPosition(), Vector2(0, 0));

    struct Expected {
        const char* name;
        Vector2 anchored;
        Vector3 scale;
    };
    // The order follows rising z, -5, 0 and 5, and not the order of creation. Back stands 640 -
    // 540 = 100 and 1010 - 960 = 50 from the screen centre, and flipX turns Front's x scale of 2
    // into -2.
    const Expected expected[] = {{"Front", {0, 0}, {-2, 1, 1}},
                                 {"Hidden", {0, 0}, {-1, 1, 1}}, // a flip undoes a negative scale
                                 {"Back", {100, 50}, {1, 1, 1}}};
    ASSERT_EQ(container->ChildCount(), 3u) << "the renderer without a sprite is skipped";
    for (std::size_t i = 0; i < 3; ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        auto* child = container->Object().GetChild(i);
        EXPECT_EQ(child->Name(), e.name);
        auto* rect = child->GetUIRect();
        EXPECT_NEAR(rect->AnchoredPosition().x, e.anchored.x, 1e-3f);
        EXPECT_NEAR(rect->AnchoredPosition().y, e.anchored.y, 1e-3f);
        EXPECT_EQ(rect->LocalScale(), e.scale);
        // 64 / 50 * 100 = 128 and 32 / 50 * 100 = 64. The object's own scale stays out of the size
        // and goes into LocalScale.
        EXPECT_EQ(rect->SizeDelta(), Vector2(128, 64)) << "native size of 64 x 32 pixels at 50 per unit";
        EXPECT_EQ(rect->Pivot(), Vector2(0.25f, 0.75f));
        auto* image = child->GetComponent<UI::Image>();
        // Ends the test on a null image, as the next lines dereference it.
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, sprite);
        EXPECT_TRUE(image->raycastTarget);
    }
    auto* backImage = container->Object().GetChild(2);
    EXPECT_EQ(backImage->GetComponent<UI::Image>()->color, Engine::Color(1, 0, 0, 0.5f));
    EXPECT_NEAR(backImage->GetTransform().LocalEulerAngles().z, 30, 1e-3f);
    EXPECT_FALSE(back.Enabled());
    EXPECT_FALSE(front.Enabled());
}

TEST_F(SpriteToUIRuntimeTest, ReturnsNoneAndCreatesNothingWhenThereIsNothingToConvert) {
    {
        SCOPED_TRACE("no sprite renderers");
        // No piece exists yet, so this check has to come before the one created below.
        EXPECT_TRUE(Convert().IsMissing());
        EXPECT_EQ(canvas->ChildCount(), 0u);
    }
    // From here the art can be converted, so the next two scopes get nothing only because of the
    // target or the root.
    Piece("Only", {0, 0, 0});
    {
        SCOPED_TRACE("parent under no canvas");
        auto& loose = SceneObject::CreateUI("Loose");
        EXPECT_TRUE(SpriteToUIRuntime::ConvertToUIUnder(&art->GetTransform(), loose.GetUIRect(), nullptr,
                                                        false, false)
                        .IsMissing());
        EXPECT_EQ(loose.ChildCount(), 0u);
    }
    {
        SCOPED_TRACE("missing root");
        EXPECT_TRUE(SpriteToUIRuntime::ConvertToUIUnder(nullptr, canvas->GetUIRect(), nullptr, false, false)
                        .IsMissing());
    }
    // The same art converts under the canvas, which shows that the piece did not cause the empty
    // results above.
    auto kept = Convert();
    ASSERT_FALSE(kept.IsMissing());
    EXPECT_TRUE(art->GetComponentInChildren<SpriteRenderer>()->Enabled()) << "left on unless asked";
}

} // namespace
} // namespace VantelleModuleTests
