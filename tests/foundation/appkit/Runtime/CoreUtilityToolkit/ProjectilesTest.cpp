/*
 * Checks the geometry and timing of the flight paths in Projectiles. Most path builders hand their
 * points to a callback before the flight begins, so tests can compare coordinates directly and
 * then either kill the tween or step frames to see where the object lands. Many expected points
 * have z = -12 whatever depth went in, because these paths are laid on one fixed plane. The flag
 * for drawing markers is static, so the fixture turns it off before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/Projectiles.h"
#include "platform/Engine/Input.h"
#include "platform/Tweening/Tweens.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace {

using App::CoreUtilityToolkit::PathArgs;
using App::CoreUtilityToolkit::Projectiles;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

class ProjectilesTest : public ToolkitTests::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        Projectiles::DrawPoints = false;
        flyer = &SceneObject::Create("flyer");
        // Starts off the flight plane, so that a path which kept the object's own depth would be
        // noticed.
        flyer->GetTransform().SetPosition({0, 0, 5});
    }
    void TearDown() override {
        Projectiles::DrawPoints = false;
        ToolkitFixture::TearDown();
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
        EXPECT_NEAR(actual.z, expected.z, 1e-3);
    }
    SceneObject* flyer = nullptr;
};

// A sense of 1 maps (x, y) to (-y, x), and 0 maps it to (y, -x).
TEST_F(ProjectilesTest, PerpendicularTurnsByTheGivenSense) {
    EXPECT_EQ(Projectiles::PerpendicularClockwise({2, 3}, 1), Vector2(-3, 2));
    EXPECT_EQ(Projectiles::PerpendicularClockwise({2, 3}, 0), Vector2(3, -2));
}

TEST_F(ProjectilesTest, StraightLegIsEvenlySpacedOnThePlane) {
    auto points = Projectiles::GetPoints(PathArgs{{0, 0, 3}, {8, 4, 7}, 4, "LINE", 1, {10.5f, 4, 10.5f}});
    // Four steps give five points, as both ends are included. Each step is (8, 4) / 4 = (2, 1),
    // and the depths 3 and 7 are replaced by the plane's.
    ASSERT_EQ(points.size(), 5u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(points[i], {2.0f * static_cast<float>(i), 1.0f * static_cast<float>(i), -12});
    }
}

TEST_F(ProjectilesTest, CorneredLegBendsItsInnerPointsOut) {
    // Along x by 10: the bend points up (+y) clockwise, by 10 / divisor.
    auto points = Projectiles::GetPoints(PathArgs{{0, 0, 0}, {10, 0, 0}, 4, "CORNER", 1, {2, 5, 10}});
    // The divisors belong to the inner points in order: 10 / 2 = 5, 10 / 5 = 2 and 10 / 10 = 1.
    // The end points stay on the line, and the inner ones sit at x = 2, 5 and 8 rather than at
    // even quarters.
    ASSERT_EQ(points.size(), 5u);
    ExpectNear(points[0], {0, 0, -12});
    ExpectNear(points[1], {2, 5, -12});
    ExpectNear(points[2], {5, 2, -12});
    ExpectNear(points[3], {8, 1, -12});
    ExpectNear(points[4], {10, 0, -12});
}

TEST_F(ProjectilesTest, BalloonDurationGrowsWithDistanceFromAFloor) {
    struct Case {
        float distance;
        float seconds;
    };
    // Distances of 0 and 100 both get the floor of 0.7 seconds, while 1000 gets 1.13.
    for (const Case c : {Case{100, 0.7f}, Case{1000, 1.13f}, Case{0, 0.7f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(Projectiles::BalloonDuration(c.distance), c.seconds, 1e-5);
    }
    flyer->GetTransform().SetPosition({0, 0, 0});
    // The offset (600, 800) has length 1000, so the sequence must last as long as the last but one
    // row above.
    auto sequence = Projectiles::DOBalloonPath(flyer->GetTransform(), {600, 800, 0}, 4, false);
    EXPECT_NEAR(sequence.TimelineDuration(), 1.13, 1e-4);
}

TEST_F(ProjectilesTest, BalloonFlightEndsOnTargetWithScaleRestored) {
    Projectiles::Points built;
    flyer->GetTransform().SetLocalScale({2, 2, 2});
    Projectiles::DOBalloonPath(flyer->GetTransform(), {300, -400, 0}, 4, true,
                               [&](const Projectiles::Points& points) { built = points; });
    // Three legs of five points would make 15; leaving out one point per leg gives 12.
    ASSERT_EQ(built.size(), 12u) << "three legs of four steps, no repeated joins";
    for (const auto& point : built)
        EXPECT_FLOAT_EQ(point.z, -12);
    ExpectNear(built.back(), {300, -400, -12});
    Step(0.1, 4);
    // The scale changes during the flight, so the final comparison proves a restoration and not
    // merely an untouched scale.
    EXPECT_NE(flyer->GetTransform().LocalScale().x, 2.0f);
    // The flight has had 1.4 seconds by now, more than the 1.13 that even a distance of 1000
    // takes.
    Step(0.1, 10);
    ExpectNear(flyer->GetTransform().Position(), {300, -400, -12});
    EXPECT_EQ(flyer->GetTransform().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(ProjectilesTest, RocketAddsTurnPointsForTargetsBehindOrNear) {
    struct Case {
        const char* name;
        Vector3 target;
        std::size_t points;
    };
    const Case cases[] = {
        {"ahead and far", {500, 0, 0}, 2},
        {"behind", {-500, 100, 0}, 3},
        {"near", {100, 50, 0}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Projectiles::Points built;
        // The direction has length 3, yet the first point lies 200 units along it, so only where
        // it points matters.
        auto tween = Projectiles::DORocketPath(flyer->GetTransform(), c.target, 1000, Vector3{3, 0, 0},
                                               [&](const Projectiles::Points& points) { built = points; });
        ASSERT_EQ(built.size(), c.points);
        ExpectNear(built.front(), {200, 0, -12});
        ExpectNear(built.back(), {c.target.x, c.target.y, -12});
        // Killed before any frame runs, so the next row starts from the same position.
        tween.Kill();
    }
    Projectiles::Points built;
    // Without a direction the rocket starts along the object's right axis, turning to the target's side.
    flyer->GetTransform().SetRotation(Platform::Engine::Quaternion::Euler(0, 0, 90));
    Projectiles::DORocketPath(flyer->GetTransform(), {-300, -100, 0}, 1000, std::nullopt,
                              [&](const Projectiles::Points& points) { built = points; });
    // Turned by 90 degrees, the right axis points along +y, hence the first point at (0, 200). The
    // target lies to the left, so the turn point is 200 units to that side.
    ASSERT_EQ(built.size(), 3u);
    ExpectNear(built[0], {0, 200, -12});
    ExpectNear(built[1], {-200, 200, -12});
}

TEST_F(ProjectilesTest, SideCurvesBulgeAcrossTheLine) {
    Projectiles::Points sine;
    Projectiles::Points bulge;
    flyer->GetTransform().SetPosition({0, 0, 0});
    // Only the points are wanted here, so the tween is killed at once and the second path starts
    // from the same place.
    Projectiles::DOSineAnim(flyer->GetTransform(), {60, 0, 0}, 2, false, [&](const Projectiles::Points& p) {
        sine = p;
    }).Kill();
    Projectiles::DOBalloonPath111(flyer->GetTransform(), {60, 0, 0}, 2, false,
                                  [&](const Projectiles::Points& p) { bulge = p; })
        .Kill();
    ASSERT_EQ(sine.size(), 3u);
    // The inner points divide the 60 units into thirds and swing to opposite sides by 10. The
    // other curve has its first point at the middle, 30 units to one side.
    ExpectNear(sine[0], {20, -10, -12});
    ExpectNear(sine[1], {40, 10, -12});
    ExpectNear(sine[2], {60, 0, -12});
    ASSERT_EQ(bulge.size(), 3u);
    ExpectNear(bulge[0], {30, -30, -12});
}

TEST_F(ProjectilesTest, BezierCurveArrivesAndMovesItsMarkers) {
    Projectiles::DrawPoints = true;
    // The path finds its marker by name, and only while drawing is turned on.
    auto& p1 = SceneObject::Create("P1");
    flyer->GetTransform().SetPosition({0, 0, 0});
    auto tween = Projectiles::DOSimpleBezierPathTween(flyer->GetTransform(), {90, 30, 0}, true, 1);
    // The marker has moved although no frame was stepped, so the control points are placed when
    // the tween is built.
    ExpectNear(p1.GetTransform().Position(), {0, 20, 0});
    Step(0.25, 5);
    ExpectNear(flyer->GetTransform().Position(), {90, 30, 0});
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ProjectilesTest, SpaceKeyFliesToTheTargetWithMarkers) {
    auto& component = flyer->AddComponent<Projectiles>();
    component.SmartProjectile = Platform::Engine::Template{"SmartProjectile", [](SceneObject&) {}};
    // The component is given no reference to this object; its name is what links the two.
    auto& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition({50, 400, 0});
    // The key press is picked up by the component's update in the next frame, which also turns on
    // marker drawing.
    Platform::Engine::Input::PressKey(Platform::Engine::Key::Space);
    Step(0.1);
    EXPECT_TRUE(Projectiles::DrawPoints);
    EXPECT_NE(SceneObject::Find("5"), nullptr);
    Step(0.1, 20);
    ExpectNear(flyer->GetTransform().Position(), {50, 400, 0});
}

TEST_F(ProjectilesTest, ScalePulseRestoresScaleWhenKilled) {
    flyer->GetTransform().SetLocalScale({1, 1, 1});
    auto pulse = Projectiles::ApplyScaleTween(flyer->GetTransform(), 1);
    Step(0.1, 3);
    EXPECT_GT(flyer->GetTransform().LocalScale().x, 1.0f);
    // Stopping the pulse partway must not leave the object enlarged.
    pulse.Kill();
    EXPECT_EQ(flyer->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

} // namespace
