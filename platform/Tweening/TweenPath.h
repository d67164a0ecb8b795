#pragma once
// A curve through points, walked at constant speed by arc length.
// - CatmullRom: passes through every point (the end points are repeated for the end tangents).
// - CubicBezier: after the start point the points come in groups of three: a waypoint, then the
//   control point that leaves the previous waypoint, then the control point that enters this one.
// resolution is the number of samples per segment of the arc-length table.
#include <cstddef>
#include <vector>

#include "platform/Engine/Math.h"

namespace Platform::Tweening {

enum class PathType { CatmullRom, CubicBezier };

class TweenPath {
public:
    TweenPath() = default;
    // points[0] is the start. Throws InvalidArgumentError for a Bézier list not made of groups of three.
    TweenPath(std::vector<Engine::Vector3> points, PathType type, int resolution = 10);

    float Length() const { return length_; }
    std::size_t SegmentCount() const { return segments_; }
    // The point at a fraction of the length (clamped to [0, 1]).
    Engine::Vector3 PointAt(float fraction) const;
    // The fraction of the length at which the curve reaches the end of a segment (a waypoint).
    float FractionAtWaypoint(std::size_t segmentEnd) const;

private:
    Engine::Vector3 Evaluate(std::size_t segment, float t) const;
    std::vector<Engine::Vector3> points_;
    PathType type_ = PathType::CatmullRom;
    int resolution_ = 10;
    std::size_t segments_ = 0;
    std::vector<float> cumulative_; // length at each sample, resolution samples per segment plus one
    float length_ = 0;
};

} // namespace Platform::Tweening
