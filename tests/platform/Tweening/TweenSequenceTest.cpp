/*
 * Plays sequences in steps of 0.1 and compares a journal of callbacks, each stamped with its
 * frame, against the expected timeline. Journaled builds tweens that write their own value and
 * note their start and completion, and StepAndClock moves the test's clock and the engine
 * together. Because the journal is an ordered list, the order of callbacks within one frame is
 * checked as well as their time.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/Tweening/Tween.h"
#include "platform/Tweening/TweenSequence.h"

using namespace Platform::Tweening;

namespace {

class TweenSequenceTest : public TweenTesting::TweenFixture {
protected:
    // A linear tween of its own value that journals its start and completion.
    TweenHandle Journaled(const std::string& name, float duration) {
        // The lambdas may keep this reference because inserting other names into a std::map does
        // not move its elements.
        auto& v = values[name];
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " complete"); });
    }
    void Note(const std::string& what) {
        // Rounded and not cut off: eight additions of 0.1 come to slightly less than 0.8, which
        // would otherwise be noted as frame 7.
        journal.push_back(what + " @" + std::to_string(static_cast<int>(std::lround(clock * 10))));
    }
    void StepAndClock(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so callbacks run during the step are stamped with the time
            // the step reaches.
            clock += 0.1;
            Step(0.1);
        }
    }
    std::map<std::string, float> values;
    std::vector<std::string> journal;
    double clock = 0;
};

TEST_F(TweenSequenceTest, TheTimelineOfAppendJoinInsertIntervalAndCallback) {
    auto sequence = Tween::Sequence();
    sequence.OnStart([this] { Note("sequence start"); })
        .Append(Journaled("a", 0.2f))                 // 0.0 - 0.2
        .Join(Journaled("b", 0.4f))                   // 0.0 - 0.4
        .AppendInterval(0.2)                          // end 0.6
        .AppendCallback([this] { Note("callback"); }) // at 0.6
        .Append(Journaled("c", 0.2f))                 // 0.6 - 0.8
        .Insert(0.3, Journaled("d", 0.1f))            // 0.3 - 0.4
        .OnComplete([this] { Note("sequence complete"); })
        .OnKill([this] { Note("sequence kill"); });
    // a ends at 0.2, the joined b at 0.4, the interval moves the end to 0.6 and c to 0.8. The
    // inserted d falls inside and adds nothing.
    EXPECT_NEAR(sequence.TimelineDuration(), 0.8, 1e-6);
    StepAndClock(10);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "sequence start @1", "a start @1", "b start @1", "a complete @2", "d start @3",
                           "b complete @4", "d complete @4", "callback @6", "c start @6", "c complete @8",
                           "sequence complete @8", "sequence kill @8"}));
    for (auto& [name, v] : values)
        EXPECT_FLOAT_EQ(v, 1) << name;
}

TEST_F(TweenSequenceTest, KillingASequenceEndsItsTweensAndItsDelayAppliesToTheWholeTimeline) {
    auto sequence = Tween::Sequence();
    auto a = Journaled("a", 0.2f).OnKill([this] { Note("a kill"); });
    sequence.Append(a).SetDelay(0.2f);
    a.Kill(); // a tween in a sequence lives and dies with it
    EXPECT_TRUE(a.IsActive());
    StepAndClock(1);
    EXPECT_EQ(journal, std::vector<std::string>{});
    StepAndClock(1);
    EXPECT_EQ(journal, std::vector<std::string>{"a start @2"});
    // Takes effect within the call: a's OnKill is noted at frame 2 without another step.
    sequence.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(journal.back(), "a kill @2");
}

TEST_F(TweenSequenceTest, ASequenceSetToUnscaledTimePlaysItsTweensAtTimeScaleZero) {
    auto sequence = Tween::Sequence();
    // Only the sequence is set to unscaled time; the tween inside keeps its own setting and still
    // has to move.
    sequence.Append(Journaled("a", 0.2f)).SetUpdate(true);
    Platform::Engine::Time::SetTimeScale(0);
    StepAndClock(2);
    // The time scale is engine-wide, so it is put back before the test ends.
    Platform::Engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(values["a"], 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, ATweenJoinsOneSequenceOnlyAndOnlyBeforeItPlays) {
    auto a = Journaled("a", 0.2f);
    auto first = Tween::Sequence();
    first.Append(a);
    auto second = Tween::Sequence();
    EXPECT_THROW(second.Append(a), Platform::InvalidOperationError);
    // One step is enough to start the first sequence, which from then on accepts no more tweens.
    StepAndClock(1);
    EXPECT_THROW(first.Append(Journaled("b", 0.1f)), Platform::InvalidOperationError);
}

TEST_F(TweenSequenceTest, AYoyoSequenceRunsItsTweensBackwards) {
    auto sequence = Tween::Sequence();
    sequence.Append(Journaled("a", 0.4f)).SetLoops(2, LoopType::Yoyo);
    StepAndClock(2);
    EXPECT_NEAR(values["a"], 0.5f, 1e-5);
    // Two loops of 0.4 last 8 frames. Frame 6 is 0.2 into the way back, hence 0.5 again, and frame
    // 8 ends at the start value.
    StepAndClock(4);
    EXPECT_NEAR(values["a"], 0.5f, 1e-5);
    StepAndClock(2);
    EXPECT_NEAR(values["a"], 0.0f, 1e-5);
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace
