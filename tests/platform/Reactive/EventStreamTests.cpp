/*
 * Checks what a stream does when its handlers interfere with it during a raise: unsubscribing,
 * subscribing, raising again, throwing, or destroying the stream. A fixture subscribes three
 * handlers in a fixed order, and the first runs an action supplied by the test, so the log shows
 * how that action affects the handlers after it. Separate tests cover lifetimes, payload-free
 * signals and the refusal of an empty handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Reactive/EventStream.h"
#include "platform/Reactive/SubscriptionBag.h"

using namespace Platform::Reactive;

namespace {

// Three handlers logging their name, with hooks to act during a raise.
struct RaiseFixture : ::testing::Test {
    EventStream<int> stream;
    std::vector<std::string> log;
    // Kept as members so that a handler can dispose its own or another subscription while a raise
    // is running.
    std::optional<Subscription> a, b, c, late;

    // The action runs after "a" has logged and before "b" and "c" get their turn. A null action
    // makes "a" a plain handler.
    void SubscribeAll(std::function<void()> duringA) {
        a = stream.Subscribe([this, duringA](const int& v) {
            log.push_back("a" + std::to_string(v));
            if (duringA)
                duringA();
        });
        b = stream.Subscribe([this](const int& v) { log.push_back("b" + std::to_string(v)); });
        c = stream.Subscribe([this](const int& v) { log.push_back("c" + std::to_string(v)); });
    }
};

TEST_F(RaiseFixture, HandlersRunInSubscriptionOrder) {
    SubscribeAll(nullptr);
    stream.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1"}));
}

TEST_F(RaiseFixture, HandlerUnsubscribingItselfRunsOnceAndKeepsOthers) {
    SubscribeAll([this] { a->Dispose(); });
    stream.Raise(1);
    stream.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "b2", "c2"}));
    EXPECT_EQ(stream.SubscriberCount(), 2u);
}

// Disposal takes effect within the running raise: "b" was subscribed when it began, yet is not
// called once "a" has removed it.
TEST_F(RaiseFixture, HandlerUnsubscribingALaterOneSkipsItAtOnce) {
    SubscribeAll([this] { b->Dispose(); });
    stream.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1"}));
}

TEST_F(RaiseFixture, SubscriberAddedDuringARaiseWaitsForTheNextRaise) {
    SubscribeAll([this] {
        // Without this check the second raise would subscribe again and replace the subscription
        // held here.
        if (!late)
            late = stream.Subscribe([this](const int& v) { log.push_back("late" + std::to_string(v)); });
    });
    stream.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1"}));
    log.clear();
    stream.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "c2", "late2"}));
}

TEST_F(RaiseFixture, NestedRaiseFromAHandlerReachesEveryone) {
    SubscribeAll([this] {
        // The log holds one line only when "a" runs for the first time. In the inner raise it
        // already holds "a1" and "a2", so the recursion stops there. The inner raise finishes for
        // all three before the outer one goes on to "b1" and "c1".
        if (log.size() == 1)
            stream.Raise(2);
    });
    stream.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "c2", "b1", "c1"}));
}

// The exception reaches the caller, and it leaves after "b" was disposed in mid-raise. The next
// raise must still work and honor both disposals, leaving only "c".
TEST_F(RaiseFixture, ThrowingHandlerLeavesTheStreamConsistent) {
    SubscribeAll([this] {
        b->Dispose();
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(stream.Raise(1), std::runtime_error);
    log.clear();
    a->Dispose();
    stream.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c2"}));
}

// The stream is gone at the end of the inner block, so the subscription must not reach back into
// it.
TEST(EventStream, SubscriptionOutlivingTheStreamDisposesSafely) {
    Subscription sub;
    {
        EventStream<int> stream;
        sub = stream.Subscribe([](const int&) {});
    }
    EXPECT_NO_FATAL_FAILURE(sub.Dispose());
}

TEST(EventStream, HandlerMayDestroyTheStreamItRunsOn) {
    auto stream = std::make_unique<EventStream<>>();
    int after = 0;
    // The handler destroys both the stream and the list it was called from, so the raise has to
    // keep its subscribers alive on its own until the second handler has run.
    auto first = stream->Subscribe([&] { stream.reset(); });
    auto second = stream->Subscribe([&] { ++after; });
    stream->Raise();
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(after, 1); // the raise that began finishes with its subscribers
}

TEST(EventStream, SignalWithoutPayload) {
    Signal signal;
    int calls = 0;
    SubscriptionBag bag;
    signal.Subscribe([&] { ++calls; }).AddTo(bag);
    signal.Raise();
    signal.OnNext();
    EXPECT_EQ(calls, 2);
    // Clearing the bag ends the subscriptions in it, so the third raise leaves the count at 2.
    bag.Clear();
    signal.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(signal.HasSubscribers());
}

TEST(EventStream, EmptyHandlerIsRefused) {
    EventStream<int> stream;
    EXPECT_THROW((void)stream.Subscribe(nullptr), Platform::ArgumentNullError);
}

} // namespace
