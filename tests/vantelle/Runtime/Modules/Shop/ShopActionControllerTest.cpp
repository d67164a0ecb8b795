/*
 * Tests the shop action controller against an executor whose attempts stay open until the test
 * settles them. A request goes through ExecuteAsync or TryRequest to the executor; settling the
 * stored source ends the attempt at once, without a frame step, and the controller then updates
 * its in-flight offers and last results and raises its signals. The fixture writes both signals as
 * text lines into one vector, which makes their relative order checkable. The final tests cover
 * the argument checks of the records and the registration in a scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Modules/Shop/ShopActionController.h"
#include "vantelle/Runtime/Modules/Shop/ShopInstaller.h"

namespace {

using namespace Marrowfen::Vantelle::Modules::Shop;
using Platform::Async::FrameTask;
using Platform::Async::FrameTaskSource;
using Platform::Async::StopRegistration;
using Platform::Async::StopSource;
using Platform::Async::StopToken;

// Every attempt waits until the test settles it; cancelling its token cancels it.
class ScriptedExecutor : public IShopActionExecutor {
public:
    // Holds what a test needs to steer one attempt. The registration sits in a shared_ptr, so
    // copies of a Call share it and it lives as long as the stored call.
    struct Call {
        ShopActionAttempt attempt;
        StopToken token;
        FrameTaskSource<ShopActionOutcome> source;
        std::shared_ptr<StopRegistration> registration;
    };

    FrameTask<ShopActionOutcome> ExecuteAsync(ShopActionAttempt attempt, StopToken token) override {
        Call call{attempt, token, {}, {}};
        // Copies of a source refer to the same task, so settling the one in calls completes the
        // task returned here. The callback captures a copy of its own, because a reference to the
        // element in calls would dangle once the vector grows.
        auto source = call.source;
        call.registration = std::make_shared<StopRegistration>(
            token.Register([source, token]() mutable { source.TrySetCanceled(token); }));
        calls.push_back(call);
        return call.source.Task();
    }

    // In order of arrival: with a single controller, attempt n sits at index n - 1.
    std::vector<Call> calls;
};

ShopActionRequestPtr Request(const std::string& offer, const std::string& action = "buy") {
    return std::make_shared<ShopActionRequest>(offer, action);
}

class ShopActionControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A line such as "state gems #1 1" gives the offer, the attempt and the numeric status, so
        // renumbering the status enum breaks the expected strings.
        controller->StateChanged().Subscribe([this](const ShopActionStateChange& change) {
            events.push_back("state " + change.Request->OfferId() + " #" + std::to_string(change.AttemptId) +
                             " " + std::to_string(static_cast<int>(change.Status)) +
                             (change.Outcome ? " with outcome" : ""));
        });
        controller->Completed().Subscribe([this](const ShopActionResult& result) {
            events.push_back("completed " + result.Request->OfferId() + " #" +
                             std::to_string(result.AttemptId));
        });
    }
    void TearDown() override { EXPECT_TRUE(failures.Empty()); }

    // The order of these members matters: the recorder is there before the controller and outlives
    // it, and the executor has to exist before the controller's initializer uses it.
    Platform::Async::UnobservedFailureRecorder failures;
    std::shared_ptr<ScriptedExecutor> executor = std::make_shared<ScriptedExecutor>();
    std::shared_ptr<ShopActionController> controller = std::make_shared<ShopActionController>(executor);
    std::vector<std::string> events;
};

TEST_F(ShopActionControllerTest, NumbersAttemptsAndAnnouncesTheirStates) {
    // The offer id is trimmed, so the lookups and event lines below say "gems".
    auto first = controller->ExecuteAsync(Request(" gems "));
    auto second = controller->ExecuteAsync(Request("coins"));
    ASSERT_EQ(executor->calls.size(), 2u);
    // Attempt numbers run on across offers instead of starting anew for each.
    EXPECT_EQ(executor->calls[0].attempt.AttemptId, 1);
    EXPECT_EQ(executor->calls[1].attempt.AttemptId, 2);
    EXPECT_TRUE(controller->IsInFlight("gems"));
    EXPECT_FALSE(first.IsCompleted());

    executor->calls[0].source.TrySetResult(ShopActionOutcome::Success("tx-1", "receipt"));
    ASSERT_TRUE(first.IsSucceeded());
    EXPECT_EQ(first.Result().AttemptId, 1);
    EXPECT_EQ(first.Result().Outcome.TransactionId(), "tx-1");
    EXPECT_FALSE(controller->IsInFlight("gems"));
    EXPECT_TRUE(controller->IsInFlight("coins"));
    // The state change with the outcome comes before the completion, and both are raised within
    // TrySetResult.
    EXPECT_EQ(events, (std::vector<std::string>{"state gems #1 1", "state coins #2 1",
                                                "state gems #1 2 with outcome", "completed gems #1"}));

    ShopActionResult last;
    ASSERT_TRUE(controller->TryGetLastResult("gems", last));
    EXPECT_TRUE(last.Outcome.IsSuccess());

    // A new attempt forgets the previous result until it ends.
    auto third = controller->ExecuteAsync(Request("gems"));
    EXPECT_EQ(executor->calls.back().attempt.AttemptId, 3);
    EXPECT_FALSE(controller->TryGetLastResult("gems", last));
    // A hand-off and a deferral end an attempt too: they free the offer, and the deferral is kept
    // as the last result for gems.
    executor->calls[1].source.TrySetResult(ShopActionOutcome::HandedOff());
    executor->calls[2].source.TrySetResult(ShopActionOutcome::Deferred("later"));
    EXPECT_TRUE(controller->TryGetLastResult("gems", last));
    EXPECT_EQ(last.Outcome.Status(), ShopActionStatus::Deferred);
    EXPECT_FALSE(controller->IsInFlight("coins"));
}

TEST_F(ShopActionControllerTest, TurnsWhateverTheExecutorDoesIntoATerminalOutcome) {
    struct Case {
        const char* name;
        std::function<void(ScriptedExecutor::Call&, StopSource&)> settle;
        ShopActionStatus status;
        ShopActionErrorCode code;
        std::string message;
    };
    // An outcome built by default is not terminal and becomes InvalidOutcome. An exception becomes
    // Unknown with its what() text. The caller's cancellation reaches the executor through the
    // token and comes back as Canceled. A failure the executor reports itself passes through
    // unchanged.
    const Case cases[] = {
        {"uninitialized outcome", [](auto& call, auto&) { call.source.TrySetResult(ShopActionOutcome()); },
         ShopActionStatus::Failed, ShopActionErrorCode::InvalidOutcome,
         "Action executor returned a non-terminal status."},
        {"failure",
         [](auto& call, auto&) { call.source.TrySetException(std::runtime_error("store offline")); },
         ShopActionStatus::Failed, ShopActionErrorCode::Unknown, "store offline"},
        {"caller cancels", [](auto&, auto& caller) { caller.Cancel(); }, ShopActionStatus::Canceled,
         ShopActionErrorCode::None, ""},
        {"executor's own outcome",
         [](auto& call, auto&) {
             call.source.TrySetResult(
                 ShopActionOutcome::Fail(ShopActionErrorCode::InsufficientFunds, "poor"));
         },
         ShopActionStatus::Failed, ShopActionErrorCode::InsufficientFunds, "poor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopSource caller;
        auto task = controller->ExecuteAsync(Request(c.name), caller.Token());
        c.settle(executor->calls.back(), caller);
        // The task succeeds even where the action failed, since the failure is reported in the
        // outcome and not as a faulted task.
        ASSERT_TRUE(task.IsSucceeded());
        const ShopActionOutcome& outcome = task.Result().Outcome;
        EXPECT_EQ(outcome.Status(), c.status);
        EXPECT_EQ(outcome.ErrorCode(), c.code);
        EXPECT_EQ(outcome.ErrorMessage(), c.message);
        EXPECT_FALSE(controller->IsInFlight(c.name));
        // The number is taken from the result because one controller serves the whole table and
        // keeps counting.
        EXPECT_EQ(events.back(),
                  "completed " + std::string(c.name) + " #" + std::to_string(task.Result().AttemptId));
    }
}

TEST_F(ShopActionControllerTest, RefusesASecondRequestForABusyOffer) {
    auto running = controller->ExecuteAsync(Request("gems"));
    events.clear();
    // The action differs, but an offer is busy as a whole. The refusal is a finished task with
    // attempt number 0, without events or a call to the executor.
    auto refused = controller->ExecuteAsync(Request("gems", "watch"));
    ASSERT_TRUE(refused.IsSucceeded());
    EXPECT_EQ(refused.Result().AttemptId, 0);
    EXPECT_EQ(refused.Result().Outcome.ErrorCode(), ShopActionErrorCode::AlreadyInProgress);
    EXPECT_FALSE(controller->TryRequest(Request("gems")));
    // A null request is turned down with false, not with an exception.
    EXPECT_FALSE(controller->TryRequest(nullptr));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(executor->calls.size(), 1u);

    EXPECT_TRUE(controller->TryRequest(Request("coins")));
    EXPECT_EQ(executor->calls.size(), 2u);
}

TEST_F(ShopActionControllerTest, DisposeCancelsRunningExecutorsAndSilencesThem) {
    auto task = controller->ExecuteAsync(Request("gems"));
    events.clear();
    // The waiting caller is not left hanging: its task ends with a Canceled outcome, while the
    // subscribers hear nothing more.
    controller->Dispose();
    EXPECT_TRUE(executor->calls[0].token.IsCancellationRequested());
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result().Outcome.Status(), ShopActionStatus::Canceled);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(controller->IsInFlight("gems"));
    EXPECT_FALSE(controller->TryRequest(Request("gems")));

    // After disposal TryRequest answers false, whereas ExecuteAsync hands back a faulted task
    // whose exception appears when the result is read.
    auto late = controller->ExecuteAsync(Request("gems"));
    EXPECT_TRUE(late.IsFaulted());
    EXPECT_THROW(late.Result(), Platform::ObjectDisposedError);
    controller->Dispose(); // idempotent
}

TEST_F(ShopActionControllerTest, ControllerMayGoWhileAnExecutorStillRuns) {
    auto task = controller->ExecuteAsync(Request("gems"));
    // Gives up the fixture's pointer. The open attempt must neither keep the controller alive nor
    // leave its task pending.
    controller.reset();
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result().Outcome.Status(), ShopActionStatus::Canceled);
}

TEST_F(ShopActionControllerTest, FailingHandlerEndsTheTaskAndFreesTheOffer) {
    // Throws on the first state change. Unlike a failure of the executor, this one faults the
    // task. The offer has to be released all the same, or later requests for it would be refused
    // as already in progress.
    controller->StateChanged().Subscribe(
        [](const ShopActionStateChange&) { throw std::logic_error("handler"); });
    auto task = controller->ExecuteAsync(Request("gems"));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(controller->IsInFlight("gems"));
}

TEST(ShopActionRecordsTest, ConstructorsCheckTheirArguments) {
    // Returns "name: message" for an invalid argument and the bare parameter name for a range or
    // null error.
    auto parameter = [](auto&& make) -> std::string {
        try {
            make();
        } catch (const Platform::InvalidArgumentError& e) {
            return e.Parameter() + ": " + e.Message();
        } catch (const Platform::ArgumentOutOfRangeError& e) {
            return e.Parameter();
        } catch (const Platform::ArgumentNullError& e) {
            return e.Parameter();
        }
        return "no failure";
    };
    EXPECT_EQ(parameter([] { ShopActionRequest(" ", "buy"); }), "offerId: Shop offer identity is required.");
    EXPECT_EQ(parameter([] { ShopActionRequest("gems", "\t"); }),
              "actionId: Shop action identity is required.");
    // An outcome describes how an attempt ended, so InProgress is refused as its status.
    EXPECT_EQ(parameter([] { ShopActionOutcome(ShopActionStatus::InProgress); }), "status");
    // Attempts count from 1; the result of a refused request has 0.
    EXPECT_EQ(parameter([] { ShopActionAttempt(0, Request("gems")); }), "attemptId");
    EXPECT_EQ(parameter([] { ShopActionAttempt(1, nullptr); }), "request");
    EXPECT_EQ(parameter([] { ShopActionResult(1, nullptr, ShopActionOutcome::HandedOff()); }), "request");

    ShopActionRequest request("  gems ", " buy", " sku ");
    EXPECT_EQ(request.OfferId(), "gems");
    EXPECT_EQ(request.ActionId(), "buy");
    // The product id keeps its spaces, while the offer and action ids are trimmed.
    EXPECT_EQ(request.ProductId(), " sku ");
}

TEST(ShopInstallerTest, RegistersTheControllerOverTheHostsExecutor) {
    Platform::DI::ScopeBuilder builder;
    ShopInstaller<ScriptedExecutor> installer;
    installer.Install(builder);
    auto resolver = builder.Build();
    auto controller = resolver->Resolve<IShopActionController>();
    // Sharing one instance matters because the controller tracks the offers in flight; with two,
    // the same offer could run twice at once.
    EXPECT_EQ(controller, resolver->Resolve<IShopActionController>());
    EXPECT_TRUE(controller->TryRequest(Request("gems")));
    EXPECT_TRUE(controller->IsInFlight("gems"));
    resolver->Dispose();
}

} // namespace
