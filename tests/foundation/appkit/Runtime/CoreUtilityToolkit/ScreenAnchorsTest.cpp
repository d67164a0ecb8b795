/*
 * Checks components that take their place or size from the screen, the camera or a layout: notch
 * and view anchors, camera sizers, a sprite that follows a layout group, and a mesh mask. Each
 * test builds its own scene objects, sets the screen or the component's fields, and reads back a
 * transform, camera size, sprite size or mesh. Some results are read straight after a call and
 * others after a Step, so the order of set-up, Step and check matters.
 */
#include <gtest/gtest.h>

#include "foundation/appkit/Runtime/CameraUtilityToolkit/OrthographicResizer.h"
#include "foundation/appkit/Runtime/CameraUtilityToolkit/OrthographicWidthResizer.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/GeometryUtils.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/LeftNotchAnchor.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUICameraAnchor.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUIMask.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SpriteRendererLayoutFollower.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/TopNotchAnchor.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/Screen.h"
#include "platform/Render/Camera.h"
#include "platform/UI/LayoutGroup.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace {

using namespace App::CoreUtilityToolkit;
using Platform::Engine::Rect;
using Platform::Engine::SceneObject;
using Platform::Engine::Screen;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Render::Camera;

// A 1080 x 1920 screen and a main camera ten units behind the origin, five units half-height.
class ScreenAnchorsTest : public ToolkitTests::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        auto& object = SceneObject::Create("Main Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
    }
    // Compares each axis within 0.001, since positions that pass through pixel and view
    // conversions pick up float rounding.
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
        EXPECT_NEAR(actual.z, expected.z, 1e-3);
    }
    // Points at a component held by its scene object, so it must not be used once that object is
    // destroyed.
    Camera* camera = nullptr;
};

TEST_F(ScreenAnchorsTest, NotchAnchorsOffsetBySafeAreaInsets) {
    // Leaves 60 pixels free on the left and 1920 - 1800 = 120 at the top. It is set before the
    // anchors are added because their positions are read with no Step in between.
    Screen::SetSafeArea(Rect{60, 0, 960, 1800});
    auto& left = SceneObject::Create("left").AddComponent<App::LeftNotchAnchor>();
    auto& top = SceneObject::Create("top").AddComponent<App::TopNotchAnchor>();
    // The left inset is scaled by 1200 / 1080, so 60 pixels become about 66.67, and NotchPixels
    // reports the same scaled value.
    EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, 60 * 1200.0f / 1080.0f);
    EXPECT_FLOAT_EQ(left.NotchPixels(), 60 * 1200.0f / 1080.0f);
    // The top inset comes through as 120 without that factor, negative because the anchor moves
    // down.
    EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().y, -120);
}

TEST_F(ScreenAnchorsTest, CameraAnchorPinsToTheViewAtEveryAnchor) {
    // Half the view width follows from the aspect ratio: 5 * 1080 / 1920 = 2.8125.
    const float halfWidth = 5 * 1080.0f / 1920.0f;
    struct Case {
        SimpleUIMask::Anchor anchor;
        Vector2 world;
    };
    // The last case casts 42 to the enum and expects the fallback to the lower left corner.
    const Case cases[] = {
        {SimpleUIMask::Anchor::UpperRight, {halfWidth, 5}},
        {SimpleUIMask::Anchor::LowerLeft, {-halfWidth, -5}},
        {SimpleUIMask::Anchor::MiddleCenter, {0, 0}},
        {SimpleUIMask::Anchor::UpperCenter, {0, 5}},
        {static_cast<SimpleUIMask::Anchor>(42), {-halfWidth, -5}},
    };
    auto& object = SceneObject::Create("badge");
    object.GetTransform().SetPosition({1, 1, 3});
    // No camera is handed over here, so the anchor has to find the main one by itself.
    auto& anchor = object.AddComponent<SimpleUICameraAnchor>();
    Step();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // A new anchor point moves the object at once, with no Step. Only x and y follow the view;
        // the object keeps its own z of 3.
        anchor.SetAnchorPoint(c.anchor);
        ExpectNear(object.GetTransform().Position(), {c.world.x, c.world.y, 3});
    }
    anchor.SetAnchorPoint(SimpleUIMask::Anchor::LowerLeft);
    // The offset is in pixels. The view is 10 units high over 1920 pixels, so 192 pixels make one
    // unit and the corner (-2.8125, -5) becomes (-1.8125, -4).
    anchor.SetAnchorOffsetPixels({192, 192});
    ExpectNear(object.GetTransform().Position(), {-halfWidth + 1, -4, 3});
}

TEST_F(ScreenAnchorsTest, CameraAnchorBehindTheCameraUsesTheNearPlane) {
    auto& object = SceneObject::Create("behind");
    // At z = -30 the object is 20 units behind the camera at z = -10, so its own depth is no use
    // for finding the corner. x and y must still reach the upper right while z stays -30.
    object.GetTransform().SetPosition({0, 0, -30});
    auto& anchor = object.AddComponent<SimpleUICameraAnchor>();
    anchor.SetAnchorCamera(camera);
    anchor.SetAnchorPoint(SimpleUIMask::Anchor::UpperRight);
    ExpectNear(object.GetTransform().Position(), {5 * 1080.0f / 1920.0f, 5, -30});
}

TEST_F(ScreenAnchorsTest, CameraAnchorWithoutCameraOutsidePlayDoesNothing) {
    // The camera is gone before the anchor is added, so the anchor has none to find.
    Platform::Engine::Destroy(camera->Object());
    Step();
    Platform::Engine::Application::SetPlaying(false);
    auto& object = SceneObject::Create("edit");
    object.GetTransform().SetPosition({1, 2, 3});
    object.AddComponent<SimpleUICameraAnchor>().ForceUpdateTransform();
    // Compared exactly, because even a move of rounding size would show that the transform had
    // been written.
    EXPECT_EQ(object.GetTransform().Position(), Vector3(1, 2, 3));
}

TEST_F(ScreenAnchorsTest, CameraSizersFollowTheScreen) {
    struct Case {
        int width;
        int height;
        float size;
    };
    // The sizes fit 540 * height / width with a floor of 960. 540 x 1920 gives 1920, 1080 x 1920
    // gives 960, and 1080 x 1080 would give 540 but is held at 960.
    const Case cases[] = {{1080, 1920, 960}, {1080, 1080, 960}, {2160, 1080, 960}, {540, 1920, 1920}};
    auto& sizer = SceneObject::Create("sizer").AddComponent<CameraUtilityToolkit::OrthographicWidthResizer>();
    sizer.targetCamera = camera;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
    }
    // Both sizers write orthographicSize on the same camera, so the first is removed before the
    // second is tried.
    Platform::Engine::Destroy(sizer);
    SceneObject::Create("fixed").AddComponent<Marrowfen::Gridhollow::OrthographicResizer>().targetCamera =
        camera;
    Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
}

TEST_F(ScreenAnchorsTest, LayoutFollowerConstrainsTheSpriteSize) {
    struct Case {
        float min;
        float max;
        float width;
        float expected;
    };
    // The width plus the offset of 10 is capped by max, then raised to min. A max of 0 means no
    // cap (300 gives 310), min wins over a smaller max (310 to 100 to 250), and a negative min
    // counts as 0 (-40 + 10 = -30 gives 0).
    const Case cases[] = {
        {50, 0, 300, 310}, {50, 0, 10, 50}, {50, 200, 300, 200}, {250, 100, 300, 250}, {-5, 0, -40, 0},
    };
    auto& group = SceneObject::CreateUI("row");
    auto& layout = group.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    auto& sprite = SceneObject::Create("frame").AddComponent<Platform::Render::SpriteRenderer>();
    auto& follower = group.AddComponent<SpriteRendererLayoutFollower>();
    follower.spriteRenderer = sprite;
    follower.targetLayout = layout;
    follower.offset = {10, 4};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " " << c.max << " " << c.width);
        follower.minWidth = c.min;
        follower.maxWidth = c.max;
        group.GetUIRect()->SetSizeDelta({c.width, 80});
        // The layout passes are called by hand, so no Step is needed. The height just takes its
        // offset: 80 + 4 = 84.
        follower.SetLayoutHorizontal();
        follower.SetLayoutVertical();
        EXPECT_FLOAT_EQ(sprite.size.x, c.expected);
        EXPECT_FLOAT_EQ(sprite.size.y, 84);
    }
}

TEST_F(ScreenAnchorsTest, MaskBuildsAnchoredQuadAndItsCollider) {
    auto& object = SceneObject::Create("mask");
    auto& filter = object.AddComponent<MeshFilter>();
    // Switched off while the fields are set, so that the mask builds from these values when the
    // object is switched on.
    object.SetActive(false);
    auto& mask = object.AddComponent<SimpleUIMask>();
    mask.anchor = SimpleUIMask::Anchor::LowerLeft;
    mask.size = {4, 2};
    mask.depth = 3;
    object.SetActive(true);
    ASSERT_TRUE(filter.mesh);
    // With the lower left anchor the quad runs from the object's origin to its size, and a depth
    // of 3 puts it at z = -3.
    EXPECT_EQ(filter.mesh->vertices.front(), Vector3(0, 0, -3));
    EXPECT_EQ(filter.mesh->vertices.back(), Vector3(4, 2, -3));
    EXPECT_EQ(filter.mesh->triangles, (std::vector<int>{0, 3, 1, 2, 3, 0}));
    // The bounds centre stays at z = 0 although the vertices lie at -3.
    EXPECT_EQ(filter.mesh->bounds.center, Vector3(2, 1, 0));
    auto* collider = object.GetComponent<Platform::Render::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->offset, Vector2(2, 1));
    EXPECT_EQ(collider->size, Vector2(4, 2));

    // Building again with the flag off must also take away the collider made earlier, and that
    // shows without a Step.
    mask.createBoxCollider = false;
    mask.Build();
    EXPECT_EQ(object.GetComponent<Platform::Render::BoxCollider2D>(), nullptr);
}

TEST_F(ScreenAnchorsTest, MaskReshapeMovesCornersAndKeepsTheAnchor) {
    struct Case {
        SimpleUIMask::Anchor anchor;
        Vector2 size;
        Vector3 position;
    };
    // The two arguments shift the lower left and upper right corners. For MiddleCenter the corners
    // (-1, -1) and (1, 1) become (-2, -1) and (3, 3), which gives size 5 x 4 and a centre of (0.5,
    // 1). The position is thus where the anchor lies on the new rectangle.
    const Case cases[] = {
        {SimpleUIMask::Anchor::LowerLeft, {5, 4}, {-1, 0, 0}},
        {SimpleUIMask::Anchor::MiddleCenter, {5, 4}, {0.5f, 1, 0}},
        {SimpleUIMask::Anchor::UpperRight, {5, 4}, {2, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        auto& object = SceneObject::Create("mask");
        object.AddComponent<MeshFilter>();
        auto& mask = object.AddComponent<SimpleUIMask>();
        mask.anchor = c.anchor;
        mask.size = {2, 2};
        mask.ReshapeBounds({-1, 0}, {2, 2});
        EXPECT_EQ(mask.size, c.size);
        ExpectNear(object.GetTransform().LocalPosition(), c.position);
    }
}

TEST_F(ScreenAnchorsTest, MaskDropsItsMeshWhenDestroyed) {
    auto& object = SceneObject::Create("mask");
    auto& filter = object.AddComponent<MeshFilter>();
    auto& mask = object.AddComponent<SimpleUIMask>();
    // A weak pointer does not keep the mesh alive, so it expires only when the filter, which
    // outlives the mask, has let go of it too.
    std::weak_ptr<Mesh> mesh = filter.mesh;
    ASSERT_FALSE(mesh.expired());
    Platform::Engine::Destroy(mask);
    Step();
    EXPECT_TRUE(mesh.expired());
}

TEST_F(ScreenAnchorsTest, GeometryUtilsMapsThePointerAndTheScreen) {
    // The pointer sits in the top right corner of the screen, so it maps to the top right of the
    // view, at the z of the given transform.
    Platform::Engine::Input::SetPointerPosition({1080, 1920});
    auto& root = SceneObject::Create("board");
    ExpectNear(Marrowfen::UI::Element::GeometryUtils::GetWorldPosition(root.GetTransform()),
               {5 * 1080.0f / 1920.0f, 5, 0});
    // The rectangle is centred on the origin, so it starts at minus half the screen size.
    EXPECT_EQ(Marrowfen::UI::Element::GeometryUtils::ScreenRect(), Rect(-540, -960, 1080, 1920));
}

} // namespace
