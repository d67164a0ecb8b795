/*
 * Tests that GetOrAddComponent returns the component already on an object and adds one only when
 * no live one is there.
 */
#include "vantelle/Runtime/Utils/SceneObjectUtils.h"

#include "platform/Engine/FrameLoop.h"
#include "platform/UI/GroupAlpha.h"
#include "tests/platform/Engine/EngineFixture.h"

namespace {

using namespace Platform;
using Marrowfen::Vantelle::Utils::SceneObjectUtils;

class SceneObjectUtilsTest : public EngineTests::EngineFixture {};

TEST_F(SceneObjectUtilsTest, GetOrAddComponentAddsOnlyWhenNoLiveOneIsPresent) {
    auto& object = Engine::SceneObject::CreateUI("Panel");
    auto& added = SceneObjectUtils::GetOrAddComponent<UI::GroupAlpha>(object);
    EXPECT_EQ(&SceneObjectUtils::GetOrAddComponent<UI::GroupAlpha>(object), &added);
    EXPECT_EQ(object.GetComponents<UI::GroupAlpha>().size(), 1u);

    // The destroyed component is not removed until the frame ends, so for a while it sits beside
    // its replacement; after the step only the replacement is left.
    Engine::Destroy(added);
    auto& replacement = SceneObjectUtils::GetOrAddComponent<UI::GroupAlpha>(object);
    EXPECT_FALSE(replacement.IsDestroyed()) << "a destroyed component does not count";
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(object.GetComponents<UI::GroupAlpha>().size(), 1u);
}

} // namespace
