/*
 * Checks which notifications an observable map and a notifying list send for each change, and that
 * refused operations send none. Handlers turn every event into a line of text, so the tests
 * compare whole logs and thereby also catch extra or misordered events. A subscription bag holds
 * the subscriptions for the length of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Reactive/NotifyingList.h"
#include "platform/Reactive/ObservableMap.h"
#include "platform/Reactive/SubscriptionBag.h"

using namespace Platform::Reactive;

namespace {

// Records every notification of a map as one line.
struct MapFixture : ::testing::Test {
    ObservableMap<int, std::string> map;
    std::vector<std::string> log;
    // Declared last, so the subscriptions end before the map and the log that the handlers use are
    // destroyed.
    SubscriptionBag bag;

    void SetUp() override {
        map.ObserveAdd()
            .Subscribe(
                [this](const auto& e) { log.push_back("add " + std::to_string(e.Key) + "=" + e.Value); })
            .AddTo(bag);
        map.ObserveRemove()
            .Subscribe(
                [this](const auto& e) { log.push_back("remove " + std::to_string(e.Key) + "=" + e.Value); })
            .AddTo(bag);
        map.ObserveReplace()
            .Subscribe([this](const auto& e) {
                log.push_back("replace " + std::to_string(e.Key) + "=" + e.OldValue + "->" + e.NewValue);
            })
            .AddTo(bag);
        map.ObserveReset().Subscribe([this] { log.push_back("reset"); }).AddTo(bag);
    }
};

// The steps form one sequence on the same map: only the log is cleared between them, so each case
// depends on those before it and cannot be moved alone.
TEST_F(MapFixture, EachOperationNotifiesWithKeyAndValues) {
    struct Case {
        std::function<void(ObservableMap<int, std::string>&)> op;
        std::vector<std::string> expected;
        std::size_t count;
    };
    // Assigning through the index adds when the key is absent and replaces when it is present. Set
    // reports a replacement even for an equal value, as "A->A" shows. Removing an absent key
    // returns false in silence, and Clear sends one reset instead of a removal for the entry that
    // was left.
    std::vector<Case> cases = {
        {[](auto& m) { m.Add(2, "b"); }, {"add 2=b"}, 1},
        {[](auto& m) { m[1] = "a"; }, {"add 1=a"}, 2},
        {[](auto& m) { m[1] = "A"; }, {"replace 1=a->A"}, 2},
        {[](auto& m) { m.Set(1, "A"); }, {"replace 1=A->A"}, 2},
        {[](auto& m) { EXPECT_TRUE(m.Remove(2)); }, {"remove 2=b"}, 1},
        {[](auto& m) { EXPECT_FALSE(m.Remove(2)); }, {}, 1},
        {[](auto& m) { m.Clear(); }, {"reset"}, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        log.clear();
        cases[i].op(map);
        EXPECT_EQ(log, cases[i].expected);
        EXPECT_EQ(map.Count(), cases[i].count);
    }
}

// The throw must come before any change: the old value "a" stays and no handler hears of the
// attempt.
TEST_F(MapFixture, AddOfAPresentKeyFailsWithoutNotifying) {
    map.Add(1, "a");
    log.clear();
    EXPECT_THROW(map.Add(1, "z"), Platform::InvalidArgumentError);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(map.At(1), "a");
}

TEST_F(MapFixture, ReadsAndKeyOrderedIteration) {
    map.Add(3, "c");
    map.Add(1, "a");
    map.Add(2, "b");
    std::string value;
    EXPECT_TRUE(map.TryGetValue(2, value));
    EXPECT_EQ(value, "b");
    EXPECT_FALSE(map.TryGetValue(9, value));
    EXPECT_EQ(map.Find(9), nullptr);
    // A missing key has three outcomes by the way it is asked for: false from TryGetValue, null
    // from Find, and an exception from At.
    EXPECT_THROW((void)map.At(9), Platform::KeyNotFoundError);
    std::string order;
    for (const auto& [k, v] : map)
        order += v;
    EXPECT_EQ(order, "abc");
    // Since assignment through the index notifies, the index cannot simply give out a string
    // reference. This checks that its result still reads as a string.
    const std::string& viaSlot = map[3];
    EXPECT_EQ(viaSlot, "c");
}

// The notification follows the insertion, so a handler may look up the key it was told about.
TEST_F(MapFixture, HandlerSeesTheMapAlreadyChanged) {
    bool presentDuringAdd = false;
    auto sub = map.ObserveAdd().Subscribe([&](const auto& e) { presentDuringAdd = map.ContainsKey(e.Key); });
    map.Add(5, "e");
    EXPECT_TRUE(presentDuringAdd);
}

// Each index is the position at the time of the event. Inserting "b" at 1 moves "c" from 1 to 2,
// so its removal reports 2. The failed removal of "zz" leaves no line.
TEST(NotifyingList, AddInsertRemoveAndClearNotifyWithIndex) {
    NotifyingList<std::string> list;
    std::vector<std::string> log;
    SubscriptionBag bag;
    list.ObserveAdd()
        .Subscribe([&](const auto& e) { log.push_back("add " + std::to_string(e.Index) + " " + e.Value); })
        .AddTo(bag);
    list.ObserveRemove()
        .Subscribe([&](const auto& e) { log.push_back("remove " + std::to_string(e.Index) + " " + e.Value); })
        .AddTo(bag);
    list.ObserveReset().Subscribe([&] { log.push_back("reset"); }).AddTo(bag);

    list.Add("a");
    list.Add("c");
    list.Insert(1, "b");
    EXPECT_TRUE(list.Remove("c"));
    EXPECT_FALSE(list.Remove("zz"));
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0], "b");
    list.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add 0 a", "add 1 c", "add 1 b", "remove 2 c", "remove 0 a",
                                             "reset"}));
}

// With one element, index 1 equals the count and is already out of range for reading and removing.
// The count afterwards shows that the failed calls changed nothing.
TEST(NotifyingList, OutOfRangeIndexFails) {
    NotifyingList<int> list;
    list.Add(1);
    EXPECT_THROW(list.Insert(3, 0), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(list.RemoveAt(1), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW((void)list[1], Platform::ArgumentOutOfRangeError);
    EXPECT_EQ(list.Count(), 1u);
}

} // namespace
