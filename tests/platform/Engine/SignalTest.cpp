// Handlers may change the list while a raise runs, even destroy the signal; what a raise calls is
// the live handlers it found when it started.
#include "platform/Engine/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Platform::Engine::Signal;

TEST(SignalTest, HandlersRunInOrderWithTheArguments) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> calls;
    signal.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    // The id is the only handle for removing the handler later.
    const auto b =
        signal.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    signal.Raise(1, "x");
    signal.Unsubscribe(b);
    signal.Unsubscribe(b); // a second time does nothing
    signal.Raise(2, "y");
    // The second raise reaches only the first handler, hence "a2y" without a "b2y".
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "a2y"}));
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(SignalTest, ChangesDuringARaiseTakeEffectAsTheySay) {
    using Ids = std::vector<Signal<>::Id>;
    // The two lists separate what a change does to the raise in progress from what it does to the
    // next one.
    struct Case {
        const char* name;
        // What the first handler does to the list during the first raise; ids of handlers 0, 1, 2.
        std::function<void(Signal<>&, const Ids&, std::vector<int>&)> change;
        std::vector<int> firstRaise;
        std::vector<int> secondRaise;
    };
    const std::vector<Case> cases = {
        {"removes itself",
         [](Signal<>& s, const Ids& ids, auto&) { s.Unsubscribe(ids[0]); },
         {0, 1, 2},
         {1, 2}},
        {"removes a later one",
         [](Signal<>& s, const Ids& ids, auto&) { s.Unsubscribe(ids[2]); },
         {0, 1},
         {0, 1}},
        {"adds one",
         [](Signal<>& s, const Ids&, std::vector<int>& calls) {
             // The new handler waits for the next raise: 3 is missing from the first list and ends
             // the second.
             s.Subscribe([&calls] { calls.push_back(3); });
         },
         {0, 1, 2},
         {0, 1, 2, 3}},
        {"clears the list", [](Signal<>& s, const Ids&, auto&) { s.Clear(); }, {0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal<> signal;
        std::vector<int> calls;
        Ids ids;
        bool changed = false;
        // Captures ids by reference, because the list is still being filled here and holds all
        // three by the time of the raise.
        ids.push_back(signal.Subscribe([&] {
            calls.push_back(0);
            // std::exchange returns the old value, so the change is made in the first raise only.
            // Otherwise "adds one" would add again in the second raise and leave five handlers
            // instead of four.
            if (!std::exchange(changed, true))
                c.change(signal, ids, calls);
        }));
        ids.push_back(signal.Subscribe([&] { calls.push_back(1); }));
        ids.push_back(signal.Subscribe([&] { calls.push_back(2); }));
        signal.Raise();
        EXPECT_EQ(calls, c.firstRaise);
        calls.clear();
        signal.Raise();
        EXPECT_EQ(calls, c.secondRaise);
        EXPECT_EQ(signal.Count(), c.secondRaise.size());
    }
}

TEST(SignalTest, ARaiseOutlivesTheSignalItsHandlerDestroys) {
    auto signal = std::make_unique<Signal<>>();
    std::vector<int> calls;
    // Destroys the signal from inside its own raise. Handler 1 is still called, unlike after
    // Clear, so the raise must keep what it needs alive independently of the signal object.
    signal->Subscribe([&] {
        calls.push_back(0);
        signal.reset();
    });
    signal->Subscribe([&] { calls.push_back(1); });
    signal->Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    EXPECT_EQ(signal, nullptr);
}

TEST(SignalTest, AFailingHandlerEndsTheRaiseAndLeavesTheListUsable) {
    Signal<> signal;
    std::vector<int> calls;
    const auto first = signal.Subscribe([&] {
        calls.push_back(0);
        throw std::runtime_error("handler failed");
    });
    signal.Subscribe([&] { calls.push_back(1); });
    // The exception reaches the caller and handler 1 is not run, so calls holds just 0 at this
    // point.
    EXPECT_THROW(signal.Raise(), std::runtime_error);
    // Removes the throwing handler, so the next raise gets through to handler 1 and adds the 1.
    signal.Unsubscribe(first);
    signal.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(SignalTest, ACopyCallsTheSameHandlersFromAListOfItsOwn) {
    Signal<> original;
    int calls = 0;
    original.Subscribe([&] { ++calls; });
    Signal<> copy = original;
    // Goes into the copy's list only: raising the original adds 1, raising the copy adds 1 + 10,
    // which makes 12.
    copy.Subscribe([&] { calls += 10; });
    original.Raise();
    EXPECT_EQ(calls, 1);
    copy.Raise();
    EXPECT_EQ(calls, 12);
    // The move takes both handlers along, so one more raise adds 11 and gives 23.
    Signal<> moved = std::move(copy);
    moved.Raise();
    EXPECT_EQ(calls, 23);
    EXPECT_EQ(Signal<>().Count(), 0u);
}

} // namespace
