#pragma once
// The host's scenes. "Host" holds the canvas with the UI root's five layers, the window manager
// and the tutorial blocker, and makes the root scope when there is none that works. "Away" is
// somewhere else to go: a scene without any of the framework's components, from which the
// surviving root scope can still be asked for a window.
namespace VantelleHost {

void RegisterHostScenes();

} // namespace VantelleHost
