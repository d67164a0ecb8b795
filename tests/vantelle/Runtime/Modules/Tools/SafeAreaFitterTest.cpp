/*
 * Checks that a rect's anchors follow the screen's safe area as fractions of the screen size. The
 * area is applied when the component is added and on a later frame if it has changed, so the tests
 * set the Screen values before they add the fitter. While the screen has no size there is nothing
 * to divide by, and the anchors stay as they were.
 */
#include "vantelle/Runtime/Modules/Tools/SafeAreaFitter.h"

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "tests/vantelle/Runtime/Modules/Transitions/FrameFixture.h"

namespace VantelleModuleTests {
namespace {

using namespace Platform;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Screen;
using Engine::Vector2;
using Marrowfen::Vantelle::SafeAreaFitter;

class SafeAreaFitterTest : public FrameFixture {};

TEST_F(SafeAreaFitterTest, AnchorsToSafeAreaAtCreationAndAgainOnlyWhenItChanges) {
    Screen::SetSize(1000, 2000);
    Screen::SetSafeArea(Rect(0, 100, 1000, 1800));
    auto& object = SceneObject::CreateUI("Panel");
    auto* rect = object.GetUIRect();
    rect->SetOffsetMin({5, 5});
    object.AddComponent<SafeAreaFitter>();
    // The area spans y from 100 to 1900 of 2000, hence 0.05 and 0.95.
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0.05f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 0.95f));
    EXPECT_EQ(rect->OffsetMin(), Vector2(5, 5)) << "offsets are the designer's";

    // Hand-set anchors act as a marker: another pass would bring back 0.05 and 0.95.
    rect->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    Frames(2);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.2f, 0.2f)) << "the same area is not applied again";

    Screen::SetSafeArea(Rect(50, 0, 900, 2000));
    Frames(1);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.05f, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.95f, 1));
}

TEST_F(SafeAreaFitterTest, ScreenWithoutSizeLeavesAnchorsAlone) {
    Screen::SetSize(0, 0);
    Screen::SetSafeArea(Rect(0, 0, 10, 10));
    auto& object = SceneObject::CreateUI("Panel");
    object.AddComponent<SafeAreaFitter>();
    const auto* rect = object.GetUIRect();
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.5f, 0.5f));

    Screen::SetSize(100, 100);
    // This is the same area as at zero size, so the skipped one must not count as applied; 10 /
    // 100 gives 0.1.
    Screen::SetSafeArea(Rect(0, 0, 10, 10));
    Frames(1);
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.1f, 0.1f)) << "applied once the screen has a size";
}

} // namespace
} // namespace VantelleModuleTests
