/*
 * Builds ready-made tweens for scene things and starts them through Tween::Play. Most shortcuts
 * are a getter, a setter and an end value passed to Animate, which wraps them in a ValueTweener;
 * the punch and the path have their own cores because their motion is not a straight blend between
 * two values. The cores made for scene objects reach them through a Ref, and carry an identity for
 * kills by target and a test of whether the object still exists. The punch and path cores take
 * their start state in Startup, and Apply works from that.
 */
#include "platform/Tweening/Shortcuts.h"

#include <cmath>
#include <numbers>

#include "platform/Engine/Ref.h"
#include "platform/Tweening/Detail/ValueTweener.h"
#include "platform/Tweening/Tween.h"

namespace Platform::Tweening {

using Engine::Color;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The address Tweens::Kill compares: the whole object, whichever base the caller holds.
template <class T> const void* Identity(T& thing) {
    // FadeTo holds an IAlphaTarget&, which may sit at an offset inside the real object.
    // dynamic_cast to void* gives the start of the complete object, so the address is the same
    // through whichever base it is taken. The cast compiles only for polymorphic types, hence the
    // constexpr branch.
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(&thing);
    else
        return &thing;
}

template <class T, class Thing>
TweenHandle Animate(Thing& thing, std::function<T(Thing&)> get, std::function<void(Thing&, T)> set, T end,
                    float duration, bool relative = false) {
    // The lambdas below capture this Ref by value, not the thing parameter, because they run on
    // later frames when the object may be gone.
    Ref<Thing> ref(thing);
    auto core = std::make_shared<Detail::ValueTweener<T>>([ref, get] { return get(*ref); },
                                                          [ref, set](T v) { set(*ref, v); }, end);
    // When relative is set, end is a change from the start value, as MoveBy passes it, and not a
    // final value.
    core->relative = relative;
    core->target = Identity(thing);
    core->targetAlive = [ref] { return !ref.IsMissing(); };
    return Tween::Play(core, duration);
}

class PunchTweener : public Detail::TweenCore {
public:
    PunchTweener(Ref<Transform> transform, Vector3 punch, int vibrato, float elasticity)
        : transform_(std::move(transform)), punch_(punch), vibrato_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
        // The swings are evenly spaced only if PunchOffset gets plain progress; an eased t would
        // bunch them together.
        ease = Ease::Linear;
    }

protected:
    // Apply adds its offset to this saved scale and not to the current one, so offsets do not pile
    // up from frame to frame.
    void Startup() override { start_ = transform_->LocalScale(); }
    void Apply(float eased, int) override {
        transform_->SetLocalScale(start_ + punch_ * PunchOffset(eased, vibrato_, elasticity_));
    }

private:
    Ref<Transform> transform_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_;
};

class PathTweener : public Detail::TweenCore {
public:
    PathTweener(Ref<Transform> transform, std::vector<Vector3> waypoints, PathType type, PathOptions options,
                float speed)
        : transform_(std::move(transform)), waypoints_(std::move(waypoints)), type_(type), options_(options),
          speed_(speed) {
        Build();
    }

protected:
    // The object may have moved since the constructor built the path, for instance during a delay,
    // so the curve and a speed-based duration are worked out again from where it is now.
    void Startup() override { Build(); }
    void Apply(float eased, int) override {
        transform_->SetPosition(path_.PointAt(eased));
        if (options_.mode != PathMode::TopDown2D || options_.lookAhead < 0)
            return;
        Vector3 here = path_.PointAt(eased);
        Vector3 ahead = path_.PointAt(eased + options_.lookAhead);
        // With eased at 0.95 and a lookAhead of 0.1 the sum is 1.05, past the end, so the heading
        // is taken from the points at 0.9 and 1.
        if (eased + options_.lookAhead >= 1 || (ahead - here).SqrMagnitude() < 1e-12f) {
            // At the end there is nothing ahead: keep facing along the last stretch.
            here = path_.PointAt(std::max(0.0f, 1 - std::max(options_.lookAhead, 0.01f)));
            ahead = path_.PointAt(1);
        }
        Vector3 d = ahead - here;
        // A zero direction has no angle: atan2 would give 0 and snap the object round, so its
        // rotation is left alone.
        if (d.SqrMagnitude() < 1e-12f)
            return;
        float degrees = std::atan2(d.y, d.x) * Engine::Mathf::Rad2Deg;
        transform_->SetEulerAngles({0, 0, degrees});
    }

private:
    void Build() {
        std::vector<Vector3> points;
        points.push_back(transform_->Position());
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        path_ = TweenPath(std::move(points), type_, options_.resolution);
        // A path of 12 units at speed 4 lasts 3 seconds; speed 0 gives a duration of 0 instead of
        // a division by zero.
        if (options_.speedBased)
            duration = speed_ > 0 ? path_.Length() / speed_ : 0;
    }
    Ref<Transform> transform_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    PathOptions options_;
    float speed_;
    TweenPath path_;
};

} // namespace

// With vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75 * 1 = 0.75, and t = 0.75 gives 0.25 *
// -0.5 = -0.125. The early return also covers t outside 0 to 1, which an overshooting ease can
// produce.
float PunchOffset(float t, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1)
        return 0;
    float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    if (wave < 0)
        wave *= elasticity;
    return (1 - t) * wave;
}

TweenHandle MoveTo(Transform& transform, Vector3 end, float duration) {
    return Animate<Vector3, Transform>(
        transform, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, end, duration);
}

TweenHandle LocalMoveTo(Transform& transform, Vector3 end, float duration) {
    return Animate<Vector3, Transform>(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, end, duration);
}

TweenHandle MoveBy(Transform& transform, Vector3 change, float duration) {
    return Animate<Vector3, Transform>(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, change, duration, true);
}

TweenHandle AnchorPosTo(Engine::UIRect& rect, Vector2 end, float duration) {
    return Animate<Vector2, Engine::UIRect>(
        rect, [](Engine::UIRect& r) { return r.AnchoredPosition(); },
        [](Engine::UIRect& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

TweenHandle ScaleTo(Transform& transform, Vector3 end, float duration) {
    return Animate<Vector3, Transform>(
        transform, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
}

TweenHandle ScaleTo(Transform& transform, float end, float duration) {
    return ScaleTo(transform, Vector3{end, end, end}, duration);
}

TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> ref(transform);
    auto core = std::make_shared<PunchTweener>(ref, punch, vibrato, elasticity);
    core->target = Identity(transform);
    core->targetAlive = [ref] { return !ref.IsMissing(); };
    return Tween::Play(core, duration);
}

TweenHandle FadeTo(IAlphaTarget& target, float end, float duration) {
    return Animate<float, IAlphaTarget>(
        target, [](IAlphaTarget& t) { return t.GetAlpha(); }, [](IAlphaTarget& t, float a) { t.SetAlpha(a); },
        end, duration);
}

TweenHandle ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration) {
    // Two functions name no object, so no target is set here; a caller who wants to kill by target
    // or tie the tween to an object uses SetTarget or SetLink on the handle.
    return Tween::To(std::move(getter), std::move(setter), end, duration);
}

TweenHandle PathTo(Transform& transform, std::vector<Vector3> waypoints, float durationOrSpeed, PathType type,
                   PathOptions options) {
    if (waypoints.empty())
        throw InvalidArgumentError("A path needs at least one waypoint.", "waypoints");
    // Written as a negated comparison so that NaN is refused too.
    if (!(durationOrSpeed >= 0))
        throw ArgumentOutOfRangeError("durationOrSpeed", "The duration or speed must be zero or positive.");
    Ref<Transform> ref(transform);
    // The constructor builds the path at once, so a Bezier list whose waypoint count is not a
    // multiple of three throws here, before anything is registered.
    auto core = std::make_shared<PathTweener>(ref, std::move(waypoints), type, options, durationOrSpeed);
    core->target = Identity(transform);
    core->targetAlive = [ref] { return !ref.IsMissing(); };
    // Tween::Play overwrites core->duration with its argument, so the length-based value from
    // Build has to be passed back in.
    float duration = options.speedBased ? core->duration : durationOrSpeed;
    return Tween::Play(core, duration);
}

} // namespace Platform::Tweening
