/*
 * Checks how an observable value reports to its handlers: once on subscribing, then on each
 * change, and on demand when a notification is forced. The tests record what handlers receive and
 * compare the whole sequence, so a missing, extra or reordered call fails. They also cover
 * disposal, setting the value from inside a handler, types without equality, and moving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Reactive/ReactiveValue.h"

using namespace Platform::Reactive;

namespace {

TEST(ReactiveValue, SubscribeReportsCurrentValueThenOnlyChanges) {
    ReactiveValue<int> value{5};
    std::vector<int> seen;
    auto sub = value.Subscribe([&](const int& v) { seen.push_back(v); });

    struct Step {
        int set;
        std::vector<int> expected;
    };
    // The steps share one value and one log, so their order matters: setting 5 over 5 adds
    // nothing, 6 adds one entry, and going back to 5 counts as a change again.
    std::vector<Step> steps = {{5, {5}}, {6, {5, 6}}, {6, {5, 6}}, {5, {5, 6, 5}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.set);
        value.SetValue(step.set);
        EXPECT_EQ(seen, step.expected);
    }
    value.ForceNotify();
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 5, 5}));
    value.SetValueAndForceNotify(5);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(value.Value(), 5);
}

TEST(ReactiveValue, DisposedSubscriptionStopsAndReadOnlyViewObserves) {
    ReactiveValue<std::string> text;
    const ReadOnlyReactiveValue<std::string>& view = text;
    std::vector<std::string> seen;
    auto sub = view.Subscribe([&](const std::string& v) { seen.push_back(v); });
    text.SetValue("a");
    sub.Dispose();
    EXPECT_FALSE(sub.Active());
    text.SetValue("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(view.Value(), "b");
    EXPECT_EQ(text.SubscriberCount(), 0u);
}

TEST(ReactiveValue, HandlerThatSetsTheValueLeavesLaterHandlersTheirSnapshot) {
    ReactiveValue<int> value{0};
    std::vector<int> second;
    // This handler must subscribe before the logging one, since the expected order relies on it
    // running first and setting 10 while 20 is still being handed out.
    auto clamp = value.Subscribe([&](const int& v) {
        if (v > 10)
            value.SetValue(10);
    });
    auto log = value.Subscribe([&](const int& v) { second.push_back(v); });
    value.SetValue(20);
    // The nested set reports 10 first; the outer raise then hands on its own snapshot, 20.
    EXPECT_EQ(second, (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(value.Value(), 10);
}

struct NoEquality {
    int n = 0;
};

TEST(ReactiveValue, TypeWithoutEqualityNotifiesOnEverySet) {
    ReactiveValue<NoEquality> value;
    int calls = 0;
    auto sub = value.Subscribe([&](const NoEquality&) { ++calls; });
    value.SetValue({});
    value.SetValue({});
    // One call comes from subscribing and two from the sets, though both set the same contents.
    EXPECT_EQ(calls, 3);
}

TEST(ReactiveValue, MovedValueKeepsSubscribersAndSourceStaysUsable) {
    ReactiveValue<int> a{1};
    int last = 0;
    auto sub = a.Subscribe([&](const int& v) { last = v; });
    ReactiveValue<int> b = std::move(a);
    b.SetValue(2);
    EXPECT_EQ(last, 2);
    a.SetValue(3); // no subscribers left there
    EXPECT_EQ(last, 2);
    EXPECT_EQ(b.SubscriberCount(), 1u);
}

} // namespace
