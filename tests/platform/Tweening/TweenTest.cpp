/*
 * Covers single tweens from start to end: delays, loops, kills, lookup by id or target, links to
 * scene objects, awaiting and paths. Most tests create a tween, step the engine by fixed amounts
 * and compare the value with one worked out by hand. FloatTween drives the fixture's value member,
 * and callbacks append to its journal, so the order of events can be compared as a list. Several
 * tests destroy objects or kill tweens while others are still running, where the engine must
 * neither write to a dead target nor skip the right callbacks.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/Async/Awaiters.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Transform.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/Tween.h"
#include "platform/Tweening/Tweens.h"

using namespace Platform::Tweening;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;

namespace {

class TweenTest : public TweenTesting::TweenFixture {
protected:
    TweenHandle FloatTween(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    float value = 0;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, AFloatTweenRunsFromTheValueAtItsStartAfterTheDelay) {
    auto tween = FloatTween(10, 1).SetDelay(0.5f);
    Step(0.25);
    value = 2; // the start value is read when the delay is over
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 2);
    Step(0.25, 2);
    // Half of the duration has passed since the delay ended, so the value is 2 + (10 - 2) * 0.5 =
    // 6.
    EXPECT_FLOAT_EQ(value, 6);
    Step(0.25, 2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.HasCompleted());
}

TEST_F(TweenTest, CompletionCallsOnCompleteThenOnKillAndAnEarlyKillOnlyOnKill) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle&)> end;
        std::vector<std::string> expected;
        float value;
    };
    // Each row ends a tween that is halfway, at 2. An early kill leaves the value there, while
    // every way of completing moves it to 4. The lambdas capture nothing, so Step must stay
    // callable without a fixture object.
    std::vector<Case> cases = {
        {"played out", [](TweenHandle&) { Step(0.5, 3); }, {"complete", "kill"}, 4},
        {"killed early", [](TweenHandle& t) { t.Kill(); }, {"kill"}, 2},
        {"killed completing", [](TweenHandle& t) { t.Kill(true); }, {"complete", "kill"}, 4},
        {"completed", [](TweenHandle& t) { t.Complete(); }, {"complete", "kill"}, 4},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal and the value belong to the fixture and would otherwise carry over from the
        // previous row.
        journal.clear();
        value = 0;
        auto tween = FloatTween(4, 1).OnComplete([this] { journal.push_back("complete"); }).OnKill([this] {
            journal.push_back("kill");
        });
        Step(0.5);
        c.end(tween);
        tween.Kill(); // a second end does nothing
        Step(0.5);
        EXPECT_EQ(journal, c.expected);
        EXPECT_FLOAT_EQ(value, c.value);
    }
}

TEST_F(TweenTest, AYoyoLoopGoesThereAndBackAtQuarterPoints) {
    auto& object = SceneObject::Create("mover");
    auto& transform = object.GetTransform();
    // The returned handle is dropped, and the tween must go on without it. Two loops of one second
    // take the eight quarter steps below.
    LocalMoveTo(transform, {8, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        Step(0.25);
        xs.push_back(transform.LocalPosition().x);
    }
    std::vector<float> expected = {2, 4, 6, 8, 6, 4, 2, 0};
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], expected[i], 1e-4) << "quarter " << i + 1;
    EXPECT_FALSE(Tweens::IsTweening(&transform));
}

TEST_F(TweenTest, ADestroyedLinkedObjectKillsItsTween) {
    auto& object = SceneObject::Create("linked");
    auto tween =
        FloatTween(1, 1).SetLink(object).OnKill([this] { journal.push_back("kill"); }).OnComplete([this] {
            journal.push_back("complete");
        });
    Step(0.25);
    float before = value;
    Platform::Engine::Destroy(object);
    Step(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, before);
    // Losing the linked object counts as a kill and not as a completion, and the value keeps what
    // it had before.
    EXPECT_EQ(journal, std::vector<std::string>{"kill"});
}

TEST_F(TweenTest, AShortcutStopsWithoutWritingOnceItsObjectIsDestroyed) {
    auto& object = SceneObject::Create("gone");
    // No SetLink here: the shortcut itself has to notice that the object behind the transform is
    // gone.
    auto tween = ScaleTo(object.GetTransform(), 3, 1);
    Step(0.1);
    Platform::Engine::Destroy(object);
    Step(0.1, 3); // the object's memory goes at the end of the frame: the tween must not touch it
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PunchScaleSwingsAndEndsExactlyAtTheStartScale) {
    auto& object = SceneObject::Create("punched");
    auto& transform = object.GetTransform();
    transform.SetLocalScale({2, 2, 1});
    PunchScale(transform, {1, 1, 0}, 0.6f, 1, 1);
    Step(0.1);
    // 0.1 of 0.6 seconds is one sixth of the way, and the offset is added to the starting scale of
    // 2.
    EXPECT_NEAR(transform.LocalScale().x, 2 + PunchOffset(1.0f / 6, 1, 1), 1e-4);
    EXPECT_GT(transform.LocalScale().x, 2.5f);
    Step(0.3);
    EXPECT_LT(transform.LocalScale().x, 2.0f); // the swing back past the start
    Step(0.1, 3);
    // The steps add up to 0.7 and so pass the end at 0.6. The comparison is exact, so no rounding
    // left over from the swings may remain in the final scale.
    EXPECT_EQ(transform.LocalScale(), (Vector3{2, 2, 1}));
}

TEST_F(TweenTest, KillAndQueryByIdAndByTarget) {
    int target = 0;
    auto byId = FloatTween(1, 1).SetId("fx");
    // The address serves only as a key for the lookup; the tween writes to value, not to target.
    auto byTarget = FloatTween(1, 1).SetTarget(&target);
    auto unique = TweenId::Unique();
    auto other = FloatTween(1, 1).SetId(unique);
    EXPECT_TRUE(Tweens::IsTweening("fx"));
    EXPECT_TRUE(Tweens::IsTweening(&target));
    EXPECT_FALSE(Tweens::IsTweening(TweenId::Unique()));
    EXPECT_EQ(Tweens::Kill("fx"), 1);
    EXPECT_EQ(Tweens::Kill(&target), 1);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("fx"));
    // Passing true completes the tween on the way out, which is why HasCompleted holds afterwards.
    EXPECT_EQ(Tweens::Kill(unique, true), 1);
    EXPECT_TRUE(other.HasCompleted());
}

TEST_F(TweenTest, CallbacksMayKillOtherTweensAndDestroyObjectsDuringTheStep) {
    auto& object = SceneObject::Create("victim");
    float other = 0;
    // Declared before the first tween because its callback captures them by reference; they are
    // filled in below, before any step runs.
    TweenHandle second, third;
    // Created first, so it is updated first and its callback runs before second has had its turn.
    // The callback kills one tween, destroys another's object and adds a new tween while the
    // engine is still working through the step.
    FloatTween(1, 0.1f).OnComplete([&] {
        second.Kill();
        Platform::Engine::Destroy(object);
        FloatTween(5, 1); // made inside the step: moves from the next one
    });
    second = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(Ease::Linear);
    third = ScaleTo(object.GetTransform(), 2, 1);
    Step(0.1);
    EXPECT_FALSE(second.IsActive());
    EXPECT_FLOAT_EQ(other, 0.0f) << "killed before its turn in the same step";
    Step(0.1);
    EXPECT_FALSE(third.IsActive());
    // Only the tween made inside the callback is left: the first completed, second was killed and
    // third lost its object.
    EXPECT_EQ(TweenEngine::Main().ActiveCount(), 1u);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Platform::Engine::Time::SetTimeScale(0);
    Step(0.25, 2);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Platform::Engine::Time::SetTimeScale(1);
}

// The handle and the token are taken by value because the coroutine outlives the call that starts
// it. The journal is a reference and must live until the wait ends.
Platform::Async::FrameTask<> AwaitTween(TweenHandle tween, Platform::Async::StopToken token,
                                        std::vector<std::string>& journal) {
    try {
        co_await tween.ToFrameTask(token);
        journal.push_back("done");
    } catch (const Platform::Async::OperationCancelledError&) {
        journal.push_back("cancelled");
    }
}

TEST_F(TweenTest, ToFrameTaskCompletesOnCompletionAndIsCancelledByKillOrToken) {
    Platform::Async::StopSource stop;
    auto completes = FloatTween(1, 0.2f);
    auto killed = FloatTween(1, 1);
    auto running = FloatTween(1, 1);
    AwaitTween(completes, {}, journal);
    AwaitTween(killed, {}, journal);
    AwaitTween(running, stop.Token(), journal);
    Step(0.1, 2);
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
    // No step follows before the check, so a kill and a cancelled token must both resume their
    // waiters at once.
    killed.Kill();
    stop.Cancel();
    EXPECT_EQ(journal, (std::vector<std::string>{"done", "cancelled", "cancelled"}));
    EXPECT_TRUE(running.IsActive()) << "the token cancels the wait, not the tween";
    // A task asked for after the tween has ended reports the outcome straight away.
    EXPECT_TRUE(completes.ToFrameTask().IsSucceeded());
    EXPECT_TRUE(killed.ToFrameTask().IsCanceled());
}

TEST_F(TweenTest, ACatmullRomPathPassesThroughItsWaypoints) {
    auto& object = SceneObject::Create("flyer");
    auto& transform = object.GetTransform();
    transform.SetPosition({0, 0, -12});
    std::vector<Vector3> waypoints = {{100, 50, -12}, {200, -30, -12}, {300, 0, -12}};
    TweenPath path({{0, 0, -12}, waypoints[0], waypoints[1], waypoints[2]}, PathType::CatmullRom, 10);
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        SCOPED_TRACE(i);
        // The path was given its starting point as point 0, so waypoints[i] is point i + 1.
        Vector3 p = path.PointAt(path.FractionAtWaypoint(i + 1));
        EXPECT_NEAR(p.x, waypoints[i].x, 1e-3);
        EXPECT_NEAR(p.y, waypoints[i].y, 1e-3);
    }
    // Played as a tween: every waypoint is met on the way, and the flight ends on the last.
    PathTo(transform, waypoints, 1, PathType::CatmullRom, {PathMode::TopDown2D, 0.1f, 10, false})
        .SetEase(Ease::Linear);
    // Smallest distance seen so far to each waypoint, starting far above any real one.
    std::vector<float> closest(waypoints.size(), 1e9f);
    for (int i = 0; i < 1000; ++i) {
        Step(0.001);
        for (std::size_t w = 0; w < waypoints.size(); ++w)
            closest[w] = std::min(closest[w], (transform.Position() - waypoints[w]).Magnitude());
    }
    // The flight is sampled 1000 times over a path of a few hundred units, so a step covers a
    // fraction of a unit and a sample can just miss a waypoint.
    for (float d : closest)
        EXPECT_LT(d, 0.6f);
    EXPECT_EQ(transform.Position(), waypoints.back());
    EXPECT_NEAR(transform.Position().z, -12, 1e-6);
}

TEST_F(TweenTest, ABezierPathEndsAtItsTargetAndASpeedBasedOneTakesLengthOverSpeed) {
    auto& object = SceneObject::Create("bezier");
    auto& transform = object.GetTransform();
    // A group of three gives the end point first, followed by two control points; the flight
    // therefore ends at 90.
    std::vector<Vector3> group = {{0, 90, 0}, {0, 60, 0}, {0, 30, 0}}; // straight up: length 90
    // With the last option true, the 30 is a speed and not a duration: 90 / 30 = 3 seconds.
    auto tween = PathTo(transform, group, 30, PathType::CubicBezier, {PathMode::Full3D, -1, 10, true});
    EXPECT_NEAR(tween.Duration(), 3.0, 1e-3);
    Step(0.5, 7);
    EXPECT_EQ(transform.Position(), (Vector3{0, 90, 0}));
    // A start and one further point do not make up a full group of three.
    EXPECT_THROW(TweenPath({{0, 0, 0}, {1, 1, 1}}, PathType::CubicBezier), Platform::InvalidArgumentError);
}

} // namespace
