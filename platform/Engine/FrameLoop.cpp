/*
 * Step drives one frame: it runs the hooks, moves time on, walks the components once per callback
 * kind and drains the scheduler between passes. World holds the component list and the inFrame
 * flag, which Step raises to refuse nested calls. The two hooks live in a function-local static
 * that the setters replace.
 */
#include "platform/Engine/FrameLoop.h"

#include "platform/Async/FrameScheduler.h"
#include "platform/Core/Errors.h"
#include "platform/Engine/Detail/World.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/Prefs.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/Time.h"

namespace Platform::Engine {

using Async::FramePhase;
using Async::FrameScheduler;
using Detail::World;

namespace {
struct State {
    std::function<void()> inputHook;
    std::function<void()> renderHook;
};
State& S() {
    static State state;
    return state;
}

// Components appended while a phase runs are past `count` and wait for the next frame.
template <class Fn> void ForEachComponent(World& world, Fn&& fn) {
    // Index access survives a callback that grows the list and moves its storage; the list must
    // not shrink during a pass, since count is read once.
    const std::size_t count = world.Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = world.Components()[i];
        if (c != nullptr)
            fn(*c);
    }
}

// Lowers the flag on each way out of Step; without it, an exception would make later calls throw
// as nested.
struct FrameGuard {
    World& world;
    ~FrameGuard() { world.inFrame = false; }
};
} // namespace

void FrameLoop::Step(double unscaledDelta) {
    World& world = World::Get();
    if (world.inFrame)
        throw InvalidOperationError("FrameLoop::Step cannot run inside a frame.");
    world.Compact();
    world.inFrame = true;
    FrameGuard guard{world};

    if (S().inputHook)
        S().inputHook();

    Time::Advance(unscaledDelta);
    // Filled after Time::Advance, so the scheduler and the component callbacks see the same clock.
    Async::FrameTime t;
    t.deltaTime = Time::deltaTime();
    t.unscaledDeltaTime = Time::unscaledDeltaTime();
    t.time = Time::timeAsDouble();
    t.unscaledTime = Time::unscaledTimeAsDouble();
    t.timeScale = Time::timeScale();
    t.frameCount = Time::frameCount();
    FrameScheduler::Main().BeginFrame(t);

    SceneManager::AdvanceAsyncLoads();

    ForEachComponent(world, [](Component& c) {
        if (!c.HasStarted() && c.IsActiveAndEnabled()) {
            World::MarkStarted(c);
            Detail::Guarded(c, "Start", &Component::Start);
        }
    });
    ForEachComponent(world, [](Component& c) {
        if (c.HasStarted() && c.IsActiveAndEnabled())
            Detail::Guarded(c, "Update", &Component::Update);
    });
    FrameScheduler::Main().Drain(FramePhase::Update);
    ForEachComponent(world, [](Component& c) {
        if (c.HasStarted() && c.IsActiveAndEnabled())
            Detail::Guarded(c, "LateUpdate", &Component::LateUpdate);
    });
    FrameScheduler::Main().Drain(FramePhase::LateUpdate);
    FrameScheduler::Main().Drain(FramePhase::EndOfFrame);
    // A kill after this frame keeps what it changed.
    Prefs::SaveIfChanged();

    // The flag is down during the flush, so InFrame() is false there, then raised again so that a
    // Step call from the render hook throws.
    world.inFrame = false;
    world.FlushDestroyed();
    world.inFrame = true;

    if (S().renderHook)
        S().renderHook();
    // Comes last, so the render hook still sees this frame's key and button edges.
    Input::EndFrame();
}

void FrameLoop::StepFrames(int frames, double unscaledDelta) {
    for (int i = 0; i < frames; ++i)
        Step(unscaledDelta);
}

bool FrameLoop::InFrame() {
    return World::Get().inFrame;
}

void FrameLoop::SetInputHook(std::function<void()> hook) {
    S().inputHook = std::move(hook);
}
void FrameLoop::SetRenderHook(std::function<void()> hook) {
    S().renderHook = std::move(hook);
}
void FrameLoop::ClearHooks() {
    S() = State{};
}

void FrameLoop::FlushDestroyed() {
    World::Get().FlushDestroyed();
}

} // namespace Platform::Engine
