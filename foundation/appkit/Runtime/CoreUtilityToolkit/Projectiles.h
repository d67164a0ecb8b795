#pragma once
// Flight paths for objects flying to a target on the board plane (z = -12): a cornered balloon
// path, a rocket path that turns from its launch direction, S curves and cubic curves, run as
// path tweens in the 2D top-down mode. The component itself fires test paths from keys.
#include <functional>
#include <optional>
#include <vector>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/PathArgs.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Template.h"
#include "platform/Engine/Transform.h"
#include "platform/Tweening/Easing.h"
#include "platform/Tweening/TweenHandle.h"
#include "platform/Tweening/TweenSequence.h"

namespace App::CoreUtilityToolkit {

class Projectiles : public Platform::Engine::Component {
public:
    using Points = std::vector<Platform::Engine::Vector3>;
    using PathCallback = std::function<void(const Points&)>;

    static constexpr float PathZ = -12;

    Platform::Engine::Template Projectile;
    Platform::Engine::Template SmartProjectile;
    Platform::Tweening::Ease FlyEase = Platform::Tweening::Ease::Linear;
    float FlyDuration = 2;
    float FlyLookAt = 0.2f;
    // Shows the built points with marker objects.
    inline static bool DrawPoints = false;

    // Z fires a projectile; space flies this object along the test curve to "Target".
    void Update() override;

    static Platform::Tweening::TweenSequence DOBalloonPath(Platform::Engine::Transform& transform,
                                                           Platform::Engine::Vector3 target, float midValue,
                                                           bool withScale, const PathCallback& onPath = {});
    static Platform::Tweening::TweenHandle
    DORocketPath(Platform::Engine::Transform& transform, Platform::Engine::Vector3 target, float speed,
                 std::optional<Platform::Engine::Vector3> startDirection = {},
                 const PathCallback& onPath = {});
    static Platform::Tweening::TweenHandle DOSineAnim(Platform::Engine::Transform& transform,
                                                      Platform::Engine::Vector3 target, float speed,
                                                      bool isSpeedBased, const PathCallback& onPath = {});
    static Platform::Tweening::TweenHandle DOBalloonPath111(Platform::Engine::Transform& transform,
                                                            Platform::Engine::Vector3 target, float speed,
                                                            bool isSpeedBased,
                                                            const PathCallback& onPath = {});
    static Platform::Tweening::TweenHandle DOSimpleBezierPathTween(Platform::Engine::Transform& transform,
                                                                   Platform::Engine::Vector3 target,
                                                                   bool orientToPath, float duration);
    Platform::Tweening::TweenHandle DOSimpleBezierPathTweenTest(Platform::Engine::Transform& transform,
                                                                Platform::Engine::Vector3 target,
                                                                bool orientToPath, float duration);
    static Points GetPoints(const PathArgs& args);
    static Platform::Tweening::TweenSequence ApplyScaleTween(Platform::Engine::Transform& transform,
                                                             float duration);
    static Platform::Tweening::TweenHandle DOScale(Platform::Engine::Transform& transform,
                                                   Platform::Engine::Vector3 endScale, float duration);
    static Platform::Engine::Vector2 PerpendicularClockwise(Platform::Engine::Vector2 v, int isClockwise);

    // The balloon flight's length in seconds for a distance: never below 0.7.
    static float BalloonDuration(float distance);

private:
    static Points SideCurve(Platform::Engine::Vector3 p, Platform::Engine::Vector3 target, float firstSpread,
                            float firstFraction);
    static Platform::Tweening::TweenHandle RunSideCurve(Platform::Engine::Transform& transform, Points points,
                                                        float speed, bool isSpeedBased,
                                                        const PathCallback& onPath);
};

} // namespace App::CoreUtilityToolkit
