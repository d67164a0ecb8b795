/*
 * Builds a curve through points and walks it by distance instead of by curve parameter. The
 * constructor samples each segment with Evaluate and records the running length; PointAt searches
 * that table for the wanted length, then calls Evaluate again for the point.
 */
#include "platform/Tweening/TweenPath.h"

#include <algorithm>

#include "platform/Core/Errors.h"

namespace Platform::Tweening {

using Engine::Vector3;

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(std::max(1, resolution)) {
    if (points_.empty())
        throw InvalidArgumentError("A path needs a start point.", "points");
    if (type_ == PathType::CubicBezier) {
        // Seven points are a start and two groups of three, so two segments.
        if ((points_.size() - 1) % 3 != 0)
            throw InvalidArgumentError("A Bezier path takes a waypoint and two control points at a time.",
                                       "points");
        segments_ = (points_.size() - 1) / 3;
    } else {
        segments_ = points_.size() - 1;
    }
    // Entry i is the length up to sample i, so two segments at resolution 10 give 21 entries, the
    // first of them 0.
    cumulative_.push_back(0);
    Vector3 previous = points_.front();
    for (std::size_t s = 0; s < segments_; ++s)
        for (int k = 1; k <= resolution_; ++k) {
            Vector3 p = Evaluate(s, static_cast<float>(k) / resolution_);
            length_ += (p - previous).Magnitude();
            cumulative_.push_back(length_);
            previous = p;
        }
}

Vector3 TweenPath::Evaluate(std::size_t segment, float t) const {
    if (type_ == PathType::CubicBezier) {
        // Segment 1 has its group at index 4 and starts from the previous waypoint at index 1.
        const std::size_t group = 1 + segment * 3;
        const Vector3& p0 = points_[segment == 0 ? 0 : group - 3];
        const Vector3& w = points_[group];
        const Vector3& c1 = points_[group + 1];
        const Vector3& c2 = points_[group + 2];
        float u = 1 - t;
        return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + w * (t * t * t);
    }
    const std::size_t last = points_.size() - 1;
    // The outer neighbours are clamped at both ends of the list; the curve runs from p1 at t = 0
    // to p2 at t = 1.
    const Vector3& p0 = points_[segment == 0 ? 0 : segment - 1];
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    const Vector3& p3 = points_[std::min(segment + 2, last)];
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (segments_ == 0)
        return points_.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // A Bezier list ends with a control point, so its last waypoint is two before the end: index 4
    // of 0 to 6 for two segments.
    if (fraction >= 1)
        return type_ == PathType::CubicBezier ? points_[segments_ * 3 - 2] : points_.back();
    float wanted = fraction * length_;
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), wanted);
    // The wanted length lies between entries sample - 1 and sample. The lower bound of 1 keeps the
    // first index valid, and the cap below handles a search that runs off the end.
    std::size_t sample = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - cumulative_.begin()));
    sample = std::min(sample, cumulative_.size() - 1);
    float before = cumulative_[sample - 1], after = cumulative_[sample];
    float within = after > before ? (wanted - before) / (after - before) : 0;
    // At resolution 10, sample 14 is segment 1 with k = 3; a within of 0.5 then gives t = 0.35.
    std::size_t segment = (sample - 1) / resolution_;
    int k = static_cast<int>((sample - 1) % resolution_);
    return Evaluate(segment, (static_cast<float>(k) + within) / resolution_);
}

float TweenPath::FractionAtWaypoint(std::size_t segmentEnd) const {
    // A path of no length returns 0 here, which avoids dividing by zero below.
    if (length_ <= 0 || segmentEnd == 0)
        return 0;
    // A segmentEnd beyond the last segment is capped to the final entry and gives 1.
    std::size_t sample = std::min(segmentEnd * resolution_, cumulative_.size() - 1);
    return cumulative_[sample] / length_;
}

} // namespace Platform::Tweening
