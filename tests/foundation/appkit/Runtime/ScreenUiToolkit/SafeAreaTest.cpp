/*
 * Drives a panel through safe-area, size and orientation changes and checks its anchors after each
 * stepped frame. Writing a marker value into the anchors between steps shows whether the component
 * applied anything during that frame. The first check comes before any step, so adding the
 * component must already fit the panel.
 */
#include <gtest/gtest.h>

#include "foundation/appkit/Runtime/ScreenUiToolkit/SafeArea.h"
#include "platform/Engine/Screen.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace {

using Platform::Engine::Rect;
using Platform::Engine::SceneObject;
using Platform::Engine::Screen;
using Platform::Engine::ScreenOrientation;
using Platform::Engine::Vector2;

class SafeAreaTest : public ToolkitTests::ToolkitFixture {};

TEST_F(SafeAreaTest, PanelFollowsSafeAreaChangesAndRotation) {
    Screen::SetSafeArea(Rect{0, 108, 1080, 1728});
    auto& panel = SceneObject::CreateUI("panel");
    panel.AddComponent<ScreenUiToolkit::SafeArea>();
    auto& rect = *panel.GetUIRect();
    // The anchors are the area's edges over the screen size: 108 / 1920 = 0.05625 and (108 + 1728)
    // / 1920 = 0.95625.
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 0.05625f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 0.95625f));
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect.OffsetMax(), Vector2(0, 0));

    // An unchanged area applies nothing: a hand-made change of the anchors survives a frame.
    rect.SetAnchorMin({0.2f, 0.2f});
    Step();
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.2f, 0.2f));

    Screen::SetSize(1920, 1080);
    Screen::SetSafeArea(Rect{96, 0, 1728, 1080});
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.05f, 0));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.95f, 1));

    // Area and size stay the same from here, so only the orientation change can overwrite this
    // marker.
    rect.SetAnchorMin({0.2f, 0.2f});
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Step();
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.05f, 0)) << "a rotation alone refreshes";
}

} // namespace
