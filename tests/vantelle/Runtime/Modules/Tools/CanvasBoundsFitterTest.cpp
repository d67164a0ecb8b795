/*
 * Checks that a fitted rect covers its root canvas whatever its parent's place, size and scale.
 * The tests compare world corners right after the component is added, and again one frame after
 * the parent moves or is replaced. Under a parent for which no fit can be worked out, the rect has
 * to keep its values.
 */
#include "vantelle/Runtime/Modules/Tools/CanvasBoundsFitter.h"

#include "platform/Engine/SceneObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRebuilder.h"
#include "tests/vantelle/Runtime/Modules/Transitions/FrameFixture.h"

namespace VantelleModuleTests {
namespace {

using namespace Platform;
using Engine::SceneObject;
using Engine::UIRect;
using Engine::Vector2;
using Engine::Vector3;
using Marrowfen::Vantelle::CanvasBoundsFitter;

class CanvasBoundsFitterTest : public FrameFixture {
protected:
    // A screen canvas with an off-centre, scaled panel in it.
    void SetUp() override {
        FrameFixture::SetUp();
        canvas = &SceneObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        // The canvas rect is laid out before anything is placed in it or measured against it.
        UI::LayoutRebuilder::RebuildAll();
        panel = &SceneObject::CreateUI("Panel", canvas);
        auto* rect = panel->GetUIRect();
        rect->SetSizeDelta({300, 200});
        rect->SetAnchoredPosition({120, -80});
        rect->SetLocalScale({0.5f, 0.5f, 1});
    }
    // World corners take in the parents' scales and offsets, so rects at different depths can be
    // compared. Only x and y count, to within 0.01.
    static void ExpectSameCorners(const UIRect& a, const UIRect& b) {
        const auto ca = a.GetWorldCorners();
        const auto cb = b.GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(ca[i].x, cb[i].x, 1e-2f) << "corner " << i;
            EXPECT_NEAR(ca[i].y, cb[i].y, 1e-2f) << "corner " << i;
        }
    }

    SceneObject* canvas = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(CanvasBoundsFitterTest, StretchesOverRootCanvasAndFollowsItsParent) {
    // Under the half-scale panel an unscaled backdrop needs twice the canvas size in local units:
    // 1000 units of canvas take 2000 here.
    auto& backdrop = SceneObject::CreateUI("Backdrop", panel);
    backdrop.AddComponent<CanvasBoundsFitter>();
    const auto* rect = backdrop.GetUIRect();
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    ExpectSameCorners(*rect, *canvas->GetUIRect());

    panel->GetUIRect()->SetAnchoredPosition({-200, 300});
    Frames(1);
    ExpectSameCorners(*rect, *canvas->GetUIRect());

    auto& other = SceneObject::CreateUI("Other", canvas);
    other.GetUIRect()->SetSizeDelta({40, 40});
    // The new parent is 40 x 40 and unscaled, so values worked out for the 300 x 200 panel no
    // longer fit.
    backdrop.SetParent(&other, false);
    Frames(1);
    ExpectSameCorners(*rect, *canvas->GetUIRect());
}

TEST_F(CanvasBoundsFitterTest, ChangesNothingWithoutRectParentOrCanvas) {
    struct Case {
        const char* name;
        bool rectParent;
    };
    const Case cases[] = {{"parent is not a UI rect", false}, {"no canvas above", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = c.rectParent ? SceneObject::CreateUI("Loose") : SceneObject::Create("Plain");
        auto& child = SceneObject::CreateUI("Child", &parent);
        child.AddComponent<CanvasBoundsFitter>();
        Frames(1);
        // These are the values the child had before the fitter was added.
        EXPECT_EQ(child.GetUIRect()->AnchorMin(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(child.GetUIRect()->SizeDelta(), Vector2(100, 100));
    }
}

} // namespace
} // namespace VantelleModuleTests
