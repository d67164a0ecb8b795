#pragma once
// Returns the engine to its starting state between tests: every scene and object is destroyed
// (with callbacks), scene builders, templates, hooks, time, input, screen, application flags and
// the Prefs in memory are reset, and the main frame scheduler is cleared. Instance ids keep
// counting. Resources and the data directory overrides are cleared too.
namespace Platform::Engine {

void ResetForTests();

} // namespace Platform::Engine
