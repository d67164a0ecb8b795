#pragma once
// A small scene that shows the platform working until the game's scenes exist: a world camera
// with a matchstick, a coloured panel, the title text and a button.
namespace Stickwright::App {

inline constexpr const char* TestSceneName = "PlatformTest";
void RegisterTestScene();

} // namespace Stickwright::App
