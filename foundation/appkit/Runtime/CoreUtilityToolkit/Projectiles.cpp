/*
 * Builds waypoint lists for flights and hands them to path tweens. A flight function reads the
 * transform's current position, places points relative to the line to the target, and starts the
 * tween; those that take onPath then pass it the same points. GetPoints supplies the legs of the
 * balloon path, while SideCurve and RunSideCurve together serve the two S-shaped flights. The
 * DrawPoints flag is shared by all instances and turns on the markers, and Update drives the test
 * curve from the keyboard.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/Projectiles.h"

#include <algorithm>
#include <string>

#include "platform/Engine/Input.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/Tween.h"
#include "platform/Tweening/Tweens.h"

namespace App::CoreUtilityToolkit {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::PathMode;
using Platform::Tweening::PathOptions;
using Platform::Tweening::PathType;
using Platform::Tweening::TweenHandle;
using Platform::Tweening::TweenSequence;

namespace {

// Length of the rocket's launch leg and of its turning legs, and also the distance below which a
// target counts as near.
constexpr float kRocketStep = 200;

Vector3 OnPlane(Vector3 v) {
    return {v.x, v.y, Projectiles::PathZ};
}

Vector3 NormalizedOrZero(Vector3 v) {
    float m = v.Magnitude();
    // A vector too short to have a usable direction becomes zero instead of being divided by a
    // length near 0.
    return m < 0.00001f ? Vector3{} : v / m;
}

float Distance2D(Vector3 a, Vector3 b) {
    return Vector2::Distance(a.XY(), b.XY());
}

// With speedBased set, the tween's duration argument is read as a speed. Callers that do not want
// the object to turn along its path leave lookAhead at -1.
PathOptions TopDown(float lookAhead = -1, bool speedBased = false) {
    PathOptions options;
    options.mode = PathMode::TopDown2D;
    options.lookAhead = lookAhead;
    options.resolution = 10;
    options.speedBased = speedBased;
    return options;
}

// A copy of the named scene object at each point, when the object can be copied.
void MarkPoints(const char* markerName, const Projectiles::Points& points) {
    auto* marker = SceneObject::Find(markerName);
    if (marker == nullptr || marker->SourceTemplate() == nullptr)
        return;
    for (const auto& point : points) {
        auto& copy = Platform::Engine::Instantiate(*marker, nullptr);
        copy.GetTransform().SetPosition(point);
    }
}

} // namespace

Vector2 Projectiles::PerpendicularClockwise(Vector2 v, int isClockwise) {
    // The vector (1, 0) becomes (0, 1) when the flag is 1 and (0, -1) for any other value.
    return isClockwise == 1 ? Vector2{-v.y, v.x} : Vector2{v.y, -v.x};
}

// Returns parts + 1 points from posA to posB, or just posB when parts is 0. A "CORNER" leg needs
// at least 4 parts to get all three bends. With 4 parts over 400 units along x, the points sit at
// 0, 80, 200, 320 and 400, the middle three pushed sideways by 400 divided by their entry in
// Values, which must not be 0.
Projectiles::Points Projectiles::GetPoints(const PathArgs& args) {
    Vector3 a = OnPlane(args.posA);
    Vector3 b = OnPlane(args.posB);
    Vector3 delta = args.posB - args.posA;
    float dist = delta.Magnitude();
    Vector2 perp = PerpendicularClockwise(delta.XY(), args.isClockwise);
    // Only longer vectors are cut to length 1. A leg shorter than one unit keeps its small
    // perpendicular, so its bend shrinks too, and a zero leg is never normalized.
    if (perp.Magnitude() > 1)
        perp = perp.Normalized();
    Vector3 bend(perp);
    bool corner = args.shape == "CORNER";
    Points points;
    for (int i = 0; i < args.parts; ++i) {
        Vector3 point = a + Vector3(delta.XY()) * (static_cast<float>(i) / static_cast<float>(args.parts));
        if (corner) {
            if (i == 1)
                point = a + Vector3(delta.XY()) / 5 + bend * (dist / args.Values[0]);
            else if (i == 2)
                point = point + bend * (dist / args.Values[1]);
            else if (i == 3)
                point = b - Vector3(delta.XY()) / 5 + bend * (dist / args.Values[2]);
        }
        points.push_back(OnPlane(point));
    }
    // The end is added as given rather than computed, so the path meets it exactly.
    points.push_back(b);
    return points;
}

float Projectiles::BalloonDuration(float distance) {
    // The minimum holds up to about 619 units; 1000 units take 1.13 seconds.
    return std::max(0.7f, 0.00113f * distance);
}

// Flies three cornered legs in a zigzag. From (0, 0) to (100, 200) the legs end at (100, 30), (70,
// 130) and (100, 200). The first two bend to one side and the last to the other, and the sides
// swap with the horizontal direction of the flight.
TweenSequence Projectiles::DOBalloonPath(Platform::Engine::Transform& transform, Vector3 target,
                                         float midValue, bool withScale, const PathCallback& onPath) {
    Vector3 p = transform.Position();
    float dx = target.x - p.x;
    float dy = target.y - p.y;
    int firstSide = dx <= 0 ? 1 : 0;
    int lastSide = dx > 0 ? 1 : 0;
    std::array<float, 3> divisors{10.5f, midValue, 10.5f};
    Points points;
    auto leg = [&](Vector3 from, Vector3 to, int side) {
        auto legPoints = GetPoints(PathArgs{from, to, 4, "CORNER", side, divisors});
        // The first point of a leg is skipped because it repeats the end of the leg before, or the
        // object's own position for the first leg. Each leg thus adds 4 points, 12 in all.
        points.insert(points.end(), legPoints.begin() + 1, legPoints.end());
    };
    leg(p, {p.x + dx, p.y + 0.15f * dy, p.z}, firstSide);
    leg(points.back(), {p.x + 0.7f * dx, p.y + 0.65f * dy, p.z}, firstSide);
    leg(points.back(), target, lastSide);
    if (DrawPoints)
        MarkPoints("Point", points);
    float duration = BalloonDuration(Vector3::Distance(p, target));
    auto path = Platform::Tweening::PathTo(transform, points, duration, PathType::CatmullRom, TopDown())
                    .SetEase(Ease::InOutFlash);
    auto sequence = Platform::Tweening::Tween::Sequence();
    sequence.Append(path);
    // The scale tween takes its length from the path, so the object is back at its own size on
    // arrival.
    if (withScale)
        sequence.Join(ApplyScaleTween(transform, static_cast<float>(path.Duration())));
    if (onPath)
        onPath(points);
    return sequence;
}

TweenHandle Projectiles::DORocketPath(Platform::Engine::Transform& transform, Vector3 target, float speed,
                                      std::optional<Vector3> startDirection, const PathCallback& onPath) {
    Vector3 p = transform.Position();
    // Without a given direction, the rocket leaves along the object's own right-hand axis.
    Vector3 dir = startDirection ? NormalizedOrZero(*startDirection)
                                 : NormalizedOrZero(transform.TransformDirection(Vector3::Right()));
    Vector3 side = Vector3::Cross(dir, Vector3::Forward());
    float d = Distance2D(p, target);
    Vector3 toTarget = target - p;
    Vector3 launch = p + dir * kRocketStep;
    // Picks the side on which the target lies, so the rocket turns toward it rather than away.
    float s = Vector3::Dot(toTarget, side) >= 0 ? 1.0f : -1.0f;
    bool behind = Vector3::Dot(toTarget, dir) < 0;
    Points points{OnPlane(launch)};
    // A near target, or one behind the launch direction, needs room to turn. From (0, 0) facing +x
    // with the target at (100, 50), the points are (200, 0), (200, 200), (0, 200) and the target.
    // One that is far but behind gets only the first extra point, and one far ahead gets none.
    if (d < kRocketStep || behind)
        points.push_back(OnPlane(launch + side * kRocketStep * s));
    if (d < kRocketStep)
        points.push_back(OnPlane(launch + side * kRocketStep * s - dir * kRocketStep));
    points.push_back(OnPlane(target));
    auto tween =
        Platform::Tweening::PathTo(transform, points, speed, PathType::CatmullRom, TopDown(0.1f, true))
            .SetEase(Ease::Flash);
    if (onPath)
        onPath(points);
    return tween;
}

// Gives two offset points and the target, the offset unit being one sixth of the flat distance.
// Over 600 units that is 100: a spread of 1 at one third puts the first point 100 to one side at
// 200, and the second lies 100 to the other side at 400.
Projectiles::Points Projectiles::SideCurve(Vector3 p, Vector3 target, float firstSpread,
                                           float firstFraction) {
    Vector3 delta = target - p;
    Vector3 dir = NormalizedOrZero(delta);
    float a = Distance2D(p, target) / 6;
    Vector3 side = Vector3::Cross(dir, Vector3::Forward()) * a;
    return {OnPlane(p + delta * firstFraction + side * firstSpread),
            OnPlane(p + delta * (2.0f / 3.0f) - side), OnPlane(target)};
}

TweenHandle Projectiles::RunSideCurve(Platform::Engine::Transform& transform, Points points, float speed,
                                      bool isSpeedBased, const PathCallback& onPath) {
    auto tween =
        Platform::Tweening::PathTo(transform, points, speed, PathType::CatmullRom, TopDown(-1, isSpeedBased))
            .SetEase(Ease::Flash);
    if (onPath)
        onPath(points);
    return tween;
}

TweenHandle Projectiles::DOSineAnim(Platform::Engine::Transform& transform, Vector3 target, float speed,
                                    bool isSpeedBased, const PathCallback& onPath) {
    return RunSideCurve(transform, SideCurve(transform.Position(), target, 1, 1.0f / 3.0f), speed,
                        isSpeedBased, onPath);
}

// The same curve as DOSineAnim with a much wider first swing: over 600 units the first point lies
// 300 to the side at the halfway mark.
TweenHandle Projectiles::DOBalloonPath111(Platform::Engine::Transform& transform, Vector3 target, float speed,
                                          bool isSpeedBased, const PathCallback& onPath) {
    return RunSideCurve(transform, SideCurve(transform.Position(), target, 3, 0.5f), speed, isSpeedBased,
                        onPath);
}

TweenHandle Projectiles::DOSimpleBezierPathTween(Platform::Engine::Transform& transform, Vector3 target,
                                                 bool orientToPath, float duration) {
    Vector3 p = transform.Position();
    float dx = target.x - p.x;
    float dy = target.y - p.y;
    // The control points make the object leave vertically and also arrive vertically: from (0, 0)
    // to (90, 90) they are (0, 60) and (90, 30).
    Vector3 c1{p.x, p.y + 2 * dy / 3, p.z};
    Vector3 c2{p.x + dx, p.y + dy / 3, p.z};
    if (DrawPoints) {
        if (auto* marker = SceneObject::Find("P1"))
            marker->GetTransform().SetPosition(c1);
        if (auto* marker = SceneObject::Find("P2"))
            marker->GetTransform().SetPosition(c2);
    }
    // The cubic path takes its points in threes, the end point first and then the two control
    // points, so this order must stay.
    return Platform::Tweening::PathTo(transform, {target, c1, c2}, duration, PathType::CubicBezier,
                                      TopDown(orientToPath ? 0.2f : -1))
        .SetEase(Ease::InOutQuad);
}

TweenHandle Projectiles::DOSimpleBezierPathTweenTest(Platform::Engine::Transform& transform, Vector3 target,
                                                     bool orientToPath, float duration) {
    Vector3 p = transform.Position();
    float dy = target.y - p.y;
    // Two cubic segments of three points each: the first ends 200 left of the start at half
    // height, the second at the target. The control points 300 below and above that middle point
    // lie on one vertical line with it, so the curve passes through without a kink.
    Points points{{p.x - 200, p.y + dy / 2, 0},       {p.x, p.y + 300, p.z},
                  {p.x - 200, p.y + dy / 2 - 300, 0}, target,
                  {p.x - 200, p.y + dy / 2 + 300, 0}, {target.x, target.y - 300, target.z}};
    if (DrawPoints && !SmartProjectile.IsEmpty()) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto& marker = Platform::Engine::Instantiate(SmartProjectile, nullptr);
            // The name is the index in the list, which tells end points (0 and 3) from control
            // points.
            marker.SetName(std::to_string(i));
            marker.GetTransform().SetPosition(points[i]);
        }
    }
    return Platform::Tweening::PathTo(transform, points, duration, PathType::CubicBezier,
                                      TopDown(orientToPath ? 0.2f : -1))
        .SetEase(Ease::InSine);
}

TweenSequence Projectiles::ApplyScaleTween(Platform::Engine::Transform& transform, float duration) {
    // Read before the tween starts, since both the way back and the kill handler need the original
    // scale.
    Vector3 remembered = transform.LocalScale();
    Ref<SceneObject> object(transform.Object());
    auto sequence = Platform::Tweening::Tween::Sequence();
    sequence.Append(
        Platform::Tweening::ScaleTo(transform, Vector3{1.5f, 1.5f, 1}, duration / 2).SetEase(Ease::InFlash));
    sequence.Append(Platform::Tweening::ScaleTo(transform, remembered, duration / 2).SetEase(Ease::OutFlash));
    // A kill halfway would leave the object enlarged, so the scale is put back here. The handler
    // holds a Ref rather than a pointer because the object may be destroyed before the tween is.
    sequence.OnKill([object, remembered] {
        if (auto* o = object.Get())
            o->GetTransform().SetLocalScale(remembered);
    });
    return sequence;
}

TweenHandle Projectiles::DOScale(Platform::Engine::Transform& transform, Vector3 endScale, float duration) {
    // The transform is set as the target so that a kill by transform, as in Update, also finds
    // this tween.
    return Platform::Tweening::ScaleTo(transform, endScale, duration).SetTarget(&transform);
}

void Projectiles::Update() {
    using Platform::Engine::Input;
    using Platform::Engine::Key;
    if (Input::GetKeyDown(Key::Z) && !SmartProjectile.IsEmpty())
        Platform::Engine::Instantiate(SmartProjectile, nullptr);
    if (Input::GetKeyDown(Key::Space)) {
        // This stays on after the test flight, so later balloon and cubic flights show their
        // markers too.
        DrawPoints = true;
        // Ends the tweens on this transform first, so that a repeated key press does not leave two
        // flights pulling at one object.
        Platform::Tweening::Tweens::Kill(&GetTransform());
        if (auto* target = SceneObject::Find("Target"))
            DOSimpleBezierPathTweenTest(GetTransform(), target->GetTransform().Position(), true, 1.5f);
    }
}

} // namespace App::CoreUtilityToolkit
