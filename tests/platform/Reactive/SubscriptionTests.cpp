/*
 * Checks how long a subscription lives and what ends it: its owner, a bag, a cancelled stop token
 * or an object with a destroy token. Most tests raise an event before and after the ending step,
 * and the second raise must change nothing. The last two cover sources that wrap something else, a
 * callback event and the frame scheduler's update phase. The scheduler is shared by the process,
 * so the test using it resets it at both ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/Async/FrameScheduler.h"
#include "platform/Reactive/EventStream.h"
#include "platform/Reactive/EveryUpdate.h"
#include "platform/Reactive/Observable.h"
#include "platform/Reactive/SubscriptionBag.h"

using namespace Platform::Reactive;
using Platform::Async::FramePhase;
using Platform::Async::FrameScheduler;
using Platform::Async::StopSource;

namespace {

TEST(Subscription, MovedSubscriptionEndsOnceFromItsNewOwner) {
    int disposed = 0;
    Subscription a = Subscription::Create([&] { ++disposed; });
    Subscription b = std::move(a);
    // The moved-from subscription no longer holds the action, so disposing it runs nothing and
    // leaves the new owner active.
    a.Dispose();
    EXPECT_EQ(disposed, 0);
    EXPECT_TRUE(b.Active());
    // Assigning an empty subscription ends the one held before, which is the single run of the
    // action.
    b = Subscription();
    EXPECT_EQ(disposed, 1);
}

TEST(SubscriptionBag, ClearKeepsTheBagUsableAndDisposeEndsLaterAdditions) {
    EventStream<int> stream;
    int calls = 0;
    SubscriptionBag bag;
    stream.Subscribe([&](const int&) { ++calls; }).AddTo(bag);
    bag.Clear();
    // The first handler ended with Clear, so the raise below counts 1 and not 2.
    stream.Subscribe([&](const int&) { ++calls; }).AddTo(bag);
    stream.Raise(1);
    EXPECT_EQ(calls, 1);
    bag.Dispose();
    // A disposed bag still accepts the call but ends the subscription on arrival and keeps
    // nothing, hence the count of 0.
    stream.Subscribe([&](const int&) { ++calls; }).AddTo(bag);
    stream.Raise(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(AddTo, CancelledTokenEndsTheSubscription) {
    EventStream<int> stream;
    std::vector<int> seen;
    StopSource source;
    stream.Subscribe([&](const int& v) { seen.push_back(v); }).AddTo(source.Token());
    stream.Raise(1);
    source.Cancel();
    stream.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(stream.SubscriberCount(), 0u);

    // A token cancelled already ends it at once.
    stream.Subscribe([&](const int& v) { seen.push_back(v); }).AddTo(source.Token());
    EXPECT_EQ(stream.SubscriberCount(), 0u);
}

// Anything with a destroy token takes subscriptions by AddTo(owner), as scene components do.
struct FakeOwner {
    StopSource destroyed;
    Platform::Async::StopToken DestroyToken() const { return destroyed.Token(); }
};

TEST(AddTo, OwnerDestructionEndsTheSubscription) {
    EventStream<> stream;
    int calls = 0;
    FakeOwner owner;
    stream.Subscribe([&] { ++calls; }).AddTo(owner);
    stream.Raise();
    owner.destroyed.Cancel();
    stream.Raise();
    EXPECT_EQ(calls, 1);
}

// A plain callback event: listeners by id.
struct CallbackEvent {
    std::map<int, std::function<void(const int&)>> listeners;
    int next = 1;
    int Add(std::function<void(const int&)> f) {
        // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
        // listener.
        listeners[next] = std::move(f);
        return next++;
    }
    void Remove(int id) { listeners.erase(id); }
    void Fire(int v) {
        // Calling from a copy lets a listener add or remove listeners while the event fires
        // without upsetting the loop. One removed during a fire is still called in that fire.
        auto copy = listeners;
        for (auto& [id, f] : copy)
            f(v);
    }
};

TEST(FromEvent, EachSubscriptionAttachesAndDetachesItsHandler) {
    CallbackEvent event;
    // In this form, attaching returns an id that is handed back to the detaching function; in the
    // next, attaching returns the function that detaches.
    auto byPair = FromEvent<int>([&](Handler<int> h) { return event.Add(std::move(h)); },
                                 [&](int id) { event.Remove(id); });
    auto byAttach = FromEvent<int>([&](Handler<int> h) {
        int id = event.Add(std::move(h));
        // The id is captured by value because it is a local that is gone by the time this runs.
        return [&event, id] { event.Remove(id); };
    });
    // The casts give the braced list one element type, so both forms run through the same checks.
    for (const IObservable<int>* observable :
         {static_cast<const IObservable<int>*>(&byPair), static_cast<const IObservable<int>*>(&byAttach)}) {
        std::vector<int> seen;
        auto sub = observable->Subscribe([&](const int& v) { seen.push_back(v); });
        EXPECT_EQ(event.listeners.size(), 1u);
        event.Fire(7);
        sub.Dispose();
        EXPECT_TRUE(event.listeners.empty());
        event.Fire(8);
        EXPECT_EQ(seen, (std::vector<int>{7}));
    }
}

TEST(EveryUpdate, FiresOncePerUpdateDrainWithTheFrameCountUntilDisposed) {
    auto& scheduler = FrameScheduler::Main();
    scheduler.Reset();
    std::vector<std::int64_t> frames;
    auto sub = EveryUpdate().Subscribe([&](const std::int64_t& f) { frames.push_back(f); });
    for (std::int64_t frame = 1; frame <= 3; ++frame) {
        scheduler.BeginFrame({.deltaTime = 0.02, .frameCount = frame});
        scheduler.Drain(FramePhase::Update);
        // The second drain must add nothing, or each frame number would appear twice.
        scheduler.Drain(FramePhase::LateUpdate);
        if (frame == 2)
            sub.Dispose();
    }
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
    scheduler.Reset();
}

} // namespace
