#pragma once
// Tweens of scene things. Each takes the animated thing as its target (Tweens::Kill(&transform))
// and dies, without writing to it, once that thing has been destroyed.
// - MoveTo: world position; LocalMoveTo: local position; MoveBy: local position by a change.
// - AnchorPosTo: a UI rect's anchored position. ScaleTo: local scale.
// - PunchScale: the scale swings towards start + punch and back, vibrato times, with the swings
//   past the start scaled by elasticity (0 to 1), and fading out linearly; it ends exactly at the
//   start scale. Offset at fraction t: punch * (1 - t) * w, with w = sin(2 pi vibrato t) where it is
//   positive and elasticity * sin(2 pi vibrato t) where it is negative.
// - FadeTo: the alpha of a sprite, UI graphic, text or group alpha. ColorTo: a colour through a
//   getter and setter.
// - PathTo: along a curve from the current position through waypoints (TweenPath.h), taking
//   duration seconds, or moving at duration units a second when speedBased. In the 2D top-down mode
//   a look-ahead of 0 or more turns the object about z so that its right axis faces the point that
//   far ahead along the path.
#include <functional>
#include <vector>

#include "platform/Engine/Math.h"
#include "platform/Engine/Transform.h"
#include "platform/Engine/UIRect.h"
#include "platform/Tweening/IAlphaTarget.h"
#include "platform/Tweening/TweenHandle.h"
#include "platform/Tweening/TweenPath.h"

namespace Platform::Tweening {

enum class PathMode { Full3D, TopDown2D };

struct PathOptions {
    PathMode mode = PathMode::Full3D;
    float lookAhead = -1; // a fraction of the path; below 0: no turning
    int resolution = 10;
    bool speedBased = false;
};

TweenHandle MoveTo(Engine::Transform& transform, Engine::Vector3 end, float duration);
TweenHandle LocalMoveTo(Engine::Transform& transform, Engine::Vector3 end, float duration);
TweenHandle MoveBy(Engine::Transform& transform, Engine::Vector3 change, float duration);
TweenHandle AnchorPosTo(Engine::UIRect& rect, Engine::Vector2 end, float duration);
TweenHandle ScaleTo(Engine::Transform& transform, Engine::Vector3 end, float duration);
TweenHandle ScaleTo(Engine::Transform& transform, float end, float duration);
TweenHandle PunchScale(Engine::Transform& transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1);
TweenHandle FadeTo(IAlphaTarget& target, float end, float duration);
TweenHandle ColorTo(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                    Engine::Color end, float duration);
TweenHandle PathTo(Engine::Transform& transform, std::vector<Engine::Vector3> waypoints,
                   float durationOrSpeed, PathType type = PathType::CatmullRom, PathOptions options = {});

// The punch curve above, for one axis of unit punch.
float PunchOffset(float t, int vibrato, float elasticity);

} // namespace Platform::Tweening
