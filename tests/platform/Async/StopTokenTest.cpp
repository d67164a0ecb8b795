/*
 * Checks how cancellation travels from a StopSource through its tokens to registered callbacks and
 * linked sources. Cancel runs the callbacks inline, so each test can look at its journal directly
 * afterwards, without a scheduler or frames.
 */
#include <gtest/gtest.h>

#include "platform/Async/StopToken.h"

using namespace Platform::Async;

TEST(StopToken, NoneTokenCannotBeCancelled) {
    StopToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool called = false;
    // Registering on a token without a source is allowed; the callback just never runs.
    auto reg = none.Register([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

TEST(StopToken, CancelRunsCallbacksOnceInRegistrationOrder) {
    StopSource source;
    std::vector<int> journal;
    auto a = source.Token().Register([&] { journal.push_back(1); });
    auto b = source.Token().Register([&] { journal.push_back(2); });
    auto c = source.Token().Register([&] { journal.push_back(3); });
    b.Dispose();
    source.Cancel();
    // A repeated Cancel does nothing; otherwise the journal would read 1, 3, 1, 3.
    source.Cancel();
    EXPECT_EQ(journal, (std::vector<int>{1, 3}));
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCancelledError);
}

TEST(StopToken, RegistrationOnCancelledTokenRunsAtOnce) {
    StopSource source;
    source.Cancel();
    int calls = 0;
    auto reg = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(StopToken, DisposingALaterRegistrationDuringDispatchSkipsIt) {
    StopSource source;
    std::vector<int> journal;
    // Declared ahead of the first callback, which refers to it, but assigned after it, so that it
    // comes later in the dispatch order.
    StopRegistration second;
    auto first = source.Token().Register([&] {
        journal.push_back(1);
        second.Dispose();
    });
    second = source.Token().Register([&] { journal.push_back(2); });
    source.Cancel();
    EXPECT_EQ(journal, std::vector<int>{1});
}

TEST(StopToken, LinkedSourceFollowsEitherParent) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        StopSource a, b;
        auto linked = StopSource::CreateLinked({a.Token(), b.Token()});
        EXPECT_FALSE(linked.IsCancellationRequested());
        (which == 0 ? a : b).Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested());
    }
    // A parent that is cancelled beforehand makes the linked source start out cancelled.
    StopSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(StopSource::CreateLinked({cancelled.Token()}).IsCancellationRequested());
}

TEST(StopToken, DisposedLinkedSourceNoLongerFollowsItsParentButItsTokensStayValid) {
    StopSource parent;
    auto linked = StopSource::CreateLinked({parent.Token()});
    // Taken before the disposal: the token still counts as cancellable, though its parent no
    // longer reaches it.
    StopToken token = linked.Token();
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(token.CanBeCanceled());
}

TEST(StopToken, TokensCompareEqualBySource) {
    StopSource a, b;
    EXPECT_EQ(a.Token(), a.Token());
    EXPECT_FALSE(a.Token() == b.Token());
    EXPECT_EQ(StopToken{}, StopToken::None());
}
