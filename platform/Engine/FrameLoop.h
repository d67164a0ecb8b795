#pragma once
// FrameLoop: one frame in fixed phases.
//   1. input hook (the presentation layer feeds Input);
//   2. time advance and FrameScheduler::Main().BeginFrame;
//   3. asynchronous scene loads advance;
//   4. Start for components that have not started;
//   5. Update, then FrameScheduler Drain(Update);
//   6. LateUpdate, then Drain(LateUpdate);
//   7. Drain(EndOfFrame), then Prefs are saved when a key changed;
//   8. deferred destructions (OnDisable, OnDestroy, memory);
//   9. render hook; then the frame's input edges (keys down, buttons up) are cleared.
// Objects may be created, destroyed, enabled or disabled from any callback. A component
// created during Update starts and updates from the next frame.
#include <functional>

namespace Platform::Engine {

class FrameLoop {
public:
    static void Step(double unscaledDelta);
    static void StepFrames(int frames, double unscaledDelta);
    static bool InFrame();

    static void SetInputHook(std::function<void()> hook);
    static void SetRenderHook(std::function<void()> hook);
    static void ClearHooks();

    // Runs the deferred destructions now (the loop calls it in phase 8).
    static void FlushDestroyed();
};

} // namespace Platform::Engine
