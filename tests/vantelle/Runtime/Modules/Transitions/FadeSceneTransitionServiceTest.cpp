/*
 * Checks a service that covers the screen with a black overlay around scene changes, by stepping
 * frames by hand and reading the overlay's alpha, active flag and input flags. A fade starts
 * inside the call, moves on with the frames the test steps, and reports its end through the
 * returned task. Fades and runs share one gate, so some tests finish by starting another fade,
 * which can only complete if the earlier one let go of it.
 */
#include "vantelle/Runtime/Modules/Transitions/FadeSceneTransitionService.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/Async/FrameTaskSource.h"
#include "platform/Core/Errors.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/Image.h"
#include "tests/vantelle/Runtime/Modules/Transitions/FrameFixture.h"

namespace VantelleModuleTests {
namespace {

using namespace Platform;
using Async::FrameTask;
using Async::FrameTaskSource;
using Async::StopSource;
using Async::StopToken;
using Marrowfen::Vantelle::Transitions::FadeSceneTransitionService;

class FadeSceneTransitionServiceTest : public FrameFixture {
protected:
    void TearDown() override {
        // The service goes first, while the engine and the tween engine are still up, and before
        // the base class checks that no unobserved failure was recorded.
        service.reset();
        FrameFixture::TearDown();
    }
    // Needs a built overlay: OverlayObject() is null before the first fade or SetBlackImmediate()
    // and again after Dispose(), so none of the helpers that read it may be called then.
    UI::GroupAlpha& Group() const { return *service->OverlayObject()->GetComponent<UI::GroupAlpha>(); }
    float Alpha() const { return Group().alpha; }
    bool Up() const { return service->OverlayObject()->ActiveSelf(); }
    bool Blocking() const { return Group().blocksRaycasts && Group().interactable; }

    // Frames until the task ends, at most limit; the number stepped.
    template <class T> static int RunUntilDone(const FrameTask<T>& task, int limit = 120) {
        // A task that has already ended gives 0. At the default limit of 120 frames, 2 s, the loop
        // gives up on a stuck task instead of hanging the test.
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<FadeSceneTransitionService> service = std::make_unique<FadeSceneTransitionService>();
};

TEST_F(FadeSceneTransitionServiceTest, BuildsOneOverlayOnTopThatCatchesInputOnlyWhileUp) {
    EXPECT_EQ(service->OverlayObject(), nullptr) << "built on first use";
    service->SetBlackImmediate();
    auto* overlay = service->OverlayObject();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Name(), "[Vantelle] SceneTransitionOverlay");
    EXPECT_EQ(overlay->Parent(), nullptr);
    auto* canvas = overlay->GetComponent<UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, UI::Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder, 32767);
    EXPECT_NE(overlay->GetComponent<UI::GraphicRaycaster>(), nullptr);
    ASSERT_EQ(overlay->ChildCount(), 1u);
    auto* fade = overlay->GetChild(0);
    EXPECT_EQ(fade->Name(), "Fade");
    EXPECT_EQ(fade->GetUIRect()->AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(fade->GetUIRect()->AnchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(fade->GetUIRect()->OffsetMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(fade->GetUIRect()->OffsetMax(), Engine::Vector2(0, 0));
    auto* image = fade->GetComponent<UI::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color, Engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_TRUE(Up());
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(Blocking());

    // No frame is stepped here, so a zero duration must clear and hide the overlay before the call
    // returns.
    auto back = service->FadeFromBlackAsync(0);
    EXPECT_TRUE(back.IsSucceeded());
    EXPECT_EQ(service->OverlayObject(), overlay) << "built once";
    EXPECT_FALSE(Up());
    EXPECT_FALSE(Blocking());
}

TEST_F(FadeSceneTransitionServiceTest, RunFadesToBlackRunsOperationAfterEndOfFrameFadesBackAndHides) {
    int calls = 0;
    float alphaAtOperation = -1;
    // This frame gives the engine a real delta of 1/60 s, and the fade takes its first step inside
    // the call: (1/60) / 0.2 = 1/12.
    Frames(1);
    auto run = service->RunWithFadeAsync([&](StopToken) {
        ++calls;
        alphaAtOperation = Alpha();
        return FrameTask<>::CompletedTask();
    });
    EXPECT_TRUE(Up());
    EXPECT_TRUE(Blocking());
    EXPECT_NEAR(Alpha(), 1.0f / 12, 1e-4f) << "one frame of 0.2 s";
    Frames(6);
    EXPECT_NEAR(Alpha(), 7.0f / 12, 1e-4f);
    EXPECT_EQ(calls, 0);

    // Of the 12 fade-in frames 7 are done, so 5 remain, then the wait for the end of the frame and
    // 12 frames out: about 18, with 2 to spare.
    const int frames = RunUntilDone(run);
    EXPECT_TRUE(run.IsSucceeded());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(alphaAtOperation, 1);
    EXPECT_NEAR(frames, 18, 2) << "the rest of 0.2 s in, then 0.2 s out";
    EXPECT_FALSE(Up());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Blocking());
}

TEST_F(FadeSceneTransitionServiceTest, FirstFrameWithNoDeltaStillMovesTheFade) {
    // No frame has run yet: the unscaled delta is 0.
    auto fade = service->FadeToBlackAsync(0.2f);
    // With a delta of 0 the first step would leave alpha at 0; the service counts it as a 1/60 s
    // frame instead, giving about 0.083.
    EXPECT_NEAR(Alpha(), (1.0f / 60) / 0.2f, 1e-5f);
    RunUntilDone(fade);
}

TEST_F(FadeSceneTransitionServiceTest, ConcurrentRunsTakeTurnsAndSecondStartsFromClear) {
    FrameTaskSource<> firstOperation;
    std::vector<std::string> order;
    float secondStartAlpha = -1;
    auto first = service->RunWithFadeAsync([&](StopToken) {
        order.push_back("first");
        return firstOperation.Task();
    });
    auto second = service->RunWithFadeAsync([&](StopToken) {
        order.push_back("second");
        return FrameTask<>::CompletedTask();
    });
    Seconds(1);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_EQ(Alpha(), 1);

    firstOperation.TrySetResult();
    // Stops on the very frame the first run ends, because alpha is read right after: one step of
    // the second fade is about 0.083, while two more frames would make 0.25 and miss the 0.2
    // bound.
    while (!first.IsCompleted())
        Frames(1);
    EXPECT_TRUE(first.IsSucceeded());
    // The second run took the gate inside the first one's release and made its first step.
    secondStartAlpha = Alpha();
    EXPECT_LT(secondStartAlpha, 0.2f);
    EXPECT_TRUE(Up());
    RunUntilDone(second);
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FadeSceneTransitionServiceTest, FadeToBlackStaysUpUntilFadeFromBlack) {
    auto toBlack = service->FadeToBlackAsync();
    RunUntilDone(toBlack);
    ASSERT_TRUE(toBlack.IsSucceeded());
    Seconds(1);
    EXPECT_TRUE(Up());
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(Blocking());

    // Black is held without holding the gate; otherwise this fade would wait until RunUntilDone()
    // gave up.
    auto back = service->FadeFromBlackAsync();
    RunUntilDone(back);
    EXPECT_TRUE(back.IsSucceeded());
    EXPECT_FALSE(Up());
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(FadeSceneTransitionServiceTest, ZeroDurationSetsAlphaAtOnce) {
    struct Case {
        const char* name;
        bool toBlack;
        float alpha;
        bool up;
    };
    // The order matters: the first case builds the overlay and turns it black, so the second has
    // something to clear.
    const Case cases[] = {{"to black", true, 1, true}, {"from black", false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = c.toBlack ? service->FadeToBlackAsync(0) : service->FadeFromBlackAsync(0);
        EXPECT_TRUE(task.IsSucceeded());
        EXPECT_EQ(Alpha(), c.alpha);
        EXPECT_EQ(Up(), c.up);
    }
}

// All three blocks use the same service, so the last one succeeds only if both the failed and the
// cancelled run gave the gate back.
TEST_F(FadeSceneTransitionServiceTest, FailingOrCancelledRunHidesOverlayReleasesGateAndPassesFailureOn) {
    {
        SCOPED_TRACE("the operation fails");
        auto run = service->RunWithFadeAsync(
            [](StopToken) { return FrameTask<>::FromException(std::runtime_error("load failed")); });
        RunUntilDone(run);
        ASSERT_TRUE(run.IsFaulted());
        EXPECT_THROW(run.Result(), std::runtime_error);
        EXPECT_FALSE(Up());
        EXPECT_EQ(Alpha(), 0);
    }
    {
        SCOPED_TRACE("the caller cancels mid-fade");
        StopSource cancel;
        auto run =
            service->RunWithFadeAsync([](StopToken) { return FrameTask<>::CompletedTask(); }, cancel.Token());
        // Three of the 12 fade-in frames, so the operation is not reached. No frame follows
        // Cancel(): the task must end and the overlay be cleared inside that call.
        Frames(3);
        cancel.Cancel();
        EXPECT_TRUE(run.IsCanceled());
        EXPECT_FALSE(Up());
        EXPECT_EQ(Alpha(), 0);
    }
    {
        SCOPED_TRACE("the gate is free again");
        auto run = service->RunWithFadeAsync([](StopToken) { return FrameTask<>::CompletedTask(); });
        RunUntilDone(run);
        EXPECT_TRUE(run.IsSucceeded());
    }
}

TEST_F(FadeSceneTransitionServiceTest, CancelledFadeToBlackLeavesOverlayWhereItStopped) {
    StopSource cancel;
    auto fade = service->FadeToBlackAsync(0.2f, cancel.Token());
    Frames(3);
    cancel.Cancel();
    EXPECT_TRUE(fade.IsCanceled());
    EXPECT_TRUE(Up());
    // About 4/12 by now. Unlike a cancelled run, a cancelled fade does not clear the screen, so
    // the caller has to fade back itself.
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    auto back = service->FadeFromBlackAsync(0);
    EXPECT_TRUE(back.IsSucceeded()) << "the gate was released";
}

TEST_F(FadeSceneTransitionServiceTest, MissingOperationFailsNamingIt) {
    auto run = service->RunWithFadeAsync(nullptr);
    // The missing operation is reported through the task, not thrown by the call, and is found
    // before any overlay is built.
    ASSERT_TRUE(run.IsFaulted());
    try {
        run.Result();
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_NE(std::string(e.what()).find("transitionOperation"), std::string::npos);
    }
    EXPECT_EQ(service->OverlayObject(), nullptr);
}

TEST_F(FadeSceneTransitionServiceTest, DisposeDestroysOverlayAndRefusesLaterFades) {
    service->SetBlackImmediate();
    Engine::Ref<Engine::SceneObject> overlay = service->OverlayObject();
    // TearDown() later destroys this service as well, so its destructor has to cope with an
    // earlier Dispose().
    service->Dispose();
    EXPECT_TRUE(overlay.IsMissing());
    EXPECT_EQ(service->OverlayObject(), nullptr);
    EXPECT_THROW(service->FadeToBlackAsync().Result(), ObjectDisposedError);
    EXPECT_THROW(service->RunWithFadeAsync([](StopToken) { return FrameTask<>::CompletedTask(); }).Result(),
                 ObjectDisposedError);
}

} // namespace
} // namespace VantelleModuleTests
