/*
 * Clears the engine's global state one part after another, starting with the world, so that one
 * test can't see what another left behind.
 */
#include "platform/Engine/ResetForTests.h"

#include "platform/Async/FrameScheduler.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/Detail/World.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/Prefs.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Time.h"

namespace Platform::Engine {

void ResetForTests() {
    // The world goes first, so OnDestroy callbacks still find the test's templates, hooks and time
    // in place.
    Detail::World::Get().Reset();
    Detail::ResetSceneManager();
    Resources::ClearTemplates();
    Resources::ClearRoot();
    FrameLoop::ClearHooks();
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    Application::ResetForTests();
    Prefs::ResetForTests();
    Async::FrameScheduler::Main().Reset();
}

} // namespace Platform::Engine
