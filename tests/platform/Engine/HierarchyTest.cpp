// Refs, safe enumeration while destroying, finders, and the transform and UI rect arithmetic.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "tests/platform/Engine/EngineFixture.h"

using namespace Platform::Engine;

namespace {

// Not derived from Component, so finding a component by this type or holding it in a Ref works
// across to a second base of Greeter.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct Greeter : Component, IGreeter {
    std::string Greet() const override { return "hi"; }
};
struct Plain : Component {};

class HierarchyTest : public EngineTests::EngineFixture {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(HierarchyTest, RefIsMissingOnceItsTargetIsDestroyed) {
    auto& obj = SceneObject::Create("A");
    auto& g = obj.AddComponent<Greeter>();
    Ref<SceneObject> objRef(obj);
    Ref<Greeter> gRef(g);
    Ref<IGreeter> iRef(static_cast<IGreeter*>(&g));
    Ref<Component> empty;
    EXPECT_TRUE(empty.IsMissing());
    EXPECT_TRUE(iRef);
    EXPECT_TRUE(gRef == iRef.As<Greeter>());
    EXPECT_EQ(iRef->Greet(), "hi");

    Destroy(obj);
    for (bool missing : {objRef.IsMissing(), gRef.IsMissing(), iRef.IsMissing()})
        EXPECT_TRUE(missing);
    EXPECT_EQ(gRef.Get(), nullptr);
    // A handle to a destroyed object equals one that was never set, so code can treat both as the
    // same empty state. Get gives null for it, while the arrow operator throws.
    EXPECT_TRUE(gRef == empty);
    EXPECT_THROW(gRef->Greet(), Platform::InvalidOperationError);
    FrameLoop::Step(0.1); // the memory goes; the handles stay safe
    EXPECT_TRUE(gRef.IsMissing());
    EXPECT_EQ(iRef.Get(), nullptr);
}

// Four of the five children are destroyed inside the loop over Children(). The counts drop at
// once, without a frame step, so the loop must not depend on the live list keeping its length.
TEST_F(HierarchyTest, EnumeratingChildrenWhileDestroyingThemIsSafe) {
    auto& parent = SceneObject::Create("P");
    for (int i = 0; i < 5; ++i)
        SceneObject::Create("c" + std::to_string(i), &parent).AddComponent<Plain>();
    for (SceneObject* child : parent.Children())
        if (child->Name() != "c2")
            Destroy(child);
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_EQ(parent.GetChild(0)->Name(), "c2");
    EXPECT_EQ(parent.GetComponentsInChildren<Plain>().size(), 1u);
    SceneObject::Create("fresh", &parent);
    EXPECT_EQ(parent.GetChild(1)->Name(), "fresh");
    EXPECT_EQ(parent.GetChild(1)->GetTransform().GetSiblingIndex(), 1);
    FrameLoop::Step(0.1);
    EXPECT_EQ(parent.ChildCount(), 2u);
}

TEST_F(HierarchyTest, UpdatesThatDestroyAndCreateOthersRunSafely) {
    struct Churn : Component {
        std::vector<Ref<SceneObject>>* all = nullptr;
        int* updates = nullptr;
        void Update() override {
            ++*updates;
            for (auto& r : *all)
                if (r && r.Get() != &Object())
                    Destroy(r.Get());
            // Were this object updated in the same frame, updates would go past 1 and it would
            // destroy the first object as well, since that one is still listed in all.
            auto& made = SceneObject::Create("made").AddComponent<Churn>();
            made.all = all;
            made.updates = updates;
        }
    };
    std::vector<Ref<SceneObject>> all;
    int updates = 0;
    for (int i = 0; i < 4; ++i) {
        auto& o = SceneObject::Create("o");
        auto& c = o.AddComponent<Churn>();
        c.all = &all;
        c.updates = &updates;
        all.emplace_back(o);
    }
    // Only the first runs its update: it destroys the other three before their turn, and the
    // one it makes waits for the next frame.
    EXPECT_NO_THROW(FrameLoop::Step(0.1));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto& r) { return !r.IsMissing(); }), 1);
}

// The tree is Root > A > B with a Greeter on B, beside an inactive Hidden and a separate Kept,
// each with its own Greeter. Component searches skip inactive objects unless true is passed: under
// Root that gives 1 or 2, over all objects 2 or 3, with Kept counted in both.
TEST_F(HierarchyTest, FindersMatchTypesAndInterfacesAndRespectInactive) {
    auto& root = SceneObject::Create("Root");
    auto& a = SceneObject::Create("A", &root);
    auto& b = SceneObject::Create("B", &a);
    auto& g = b.AddComponent<Greeter>();
    auto& hidden = SceneObject::Create("Hidden", &root);
    hidden.AddComponent<Greeter>();
    hidden.SetActive(false);
    auto& kept = SceneObject::Create("Kept");
    kept.AddComponent<Greeter>();
    DontDestroyOnLoad(kept);

    EXPECT_EQ(root.GetComponentInChildren<IGreeter>(), static_cast<IGreeter*>(&g));
    EXPECT_EQ(root.GetComponentsInChildren<IGreeter>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<IGreeter>(true).size(), 2u);
    EXPECT_EQ(b.GetComponentInParent<Greeter>(), &g);
    EXPECT_EQ(b.GetComponent<Plain>(), nullptr);
    EXPECT_EQ(b.GetComponent<Transform>(), &b.GetTransform());
    EXPECT_EQ(b.GetComponent<UIRect>(), nullptr);
    EXPECT_EQ(g.GetComponent<IGreeter>(), static_cast<IGreeter*>(&g));
    EXPECT_EQ(FindObjectsOfType<Greeter>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Greeter>(true).size(), 3u);
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);
    EXPECT_EQ(SceneObject::Find("B"), &b);
}

TEST_F(HierarchyTest, ActiveInHierarchyFollowsAncestorsAndReparenting) {
    auto& p = SceneObject::Create("P");
    auto& c = SceneObject::Create("C", &p);
    p.SetActive(false);
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
    // C's own flag stayed true while its parent was off, so leaving the parent is enough to make
    // it active again.
    c.SetParent(nullptr);
    EXPECT_TRUE(c.ActiveInHierarchy());
    EXPECT_THROW(p.SetParent(&p), Platform::InvalidArgumentError);
    // C has to be back under P first: then making P a child of C would close a loop, which is
    // refused like parenting an object to itself.
    c.SetParent(&p);
    EXPECT_THROW(p.SetParent(&c), Platform::InvalidArgumentError);
}

TEST_F(HierarchyTest, SiblingIndexMovesAnObjectAmongItsSiblings) {
    auto& p = SceneObject::Create("P");
    for (const char* n : {"a", "b", "c"})
        SceneObject::Create(n, &p);
    // From abc, moving index 2 to the front gives cab; index 1 is then a, and sending it last
    // gives cba.
    p.GetChild(2)->GetTransform().SetSiblingIndex(0);
    p.GetChild(1)->GetTransform().SetAsLastSibling();
    std::string order;
    for (SceneObject* c : p.Children())
        order += c->Name();
    EXPECT_EQ(order, "cba");
    EXPECT_THROW(p.GetChild(3), Platform::ArgumentOutOfRangeError);
}

TEST_F(HierarchyTest, ReparentingKeepsWorldOrLocalValues) {
    auto& parent = SceneObject::Create("P");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});

    auto& keepWorld = SceneObject::Create("W");
    keepWorld.GetTransform().SetPosition({5, 5, 1});
    keepWorld.GetTransform().SetParent(&parent.GetTransform(), true);
    // Undoing the parent step by step: (5, 5) minus (10, 0) is (-5, 5), turned back by 90 degrees
    // it is (5, 5), and halved it is (2.5, 2.5).
    ExpectNear(keepWorld.GetTransform().Position(), {5, 5, 1});
    // Back through the parent: 90 degrees about z, scale 2, offset 10.
    ExpectNear(keepWorld.GetTransform().LocalPosition(), {2.5f, 2.5f, 1});
    // The parent is turned by 90 degrees and the object must stay at 0 in the world, so its local
    // angle is -90, reported as 270. Its scale likewise becomes 1 / 2 = 0.5.
    EXPECT_NEAR(keepWorld.GetTransform().LocalEulerAngles().z, 270.0f, 1e-3f);
    ExpectNear(keepWorld.GetTransform().LocalScale(), {0.5f, 0.5f, 1});
    EXPECT_NEAR(keepWorld.GetTransform().EulerAngles().z, 0.0f, 1e-3f);

    auto& keepLocal = SceneObject::Create("L");
    keepLocal.GetTransform().SetPosition({1, 0, 0});
    keepLocal.GetTransform().SetParent(&parent.GetTransform(), false);
    ExpectNear(keepLocal.GetTransform().LocalPosition(), {1, 0, 0});
    // Local values are kept, so the parent now moves the object: (1, 0) scaled by 2 is (2, 0),
    // turned by 90 degrees (0, 2), offset by 10 (10, 2).
    ExpectNear(keepLocal.GetTransform().Position(), {10, 2, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST_F(HierarchyTest, UIRectFollowsTheAnchorArithmetic) {
    struct Case {
        const char* name;
        // The size is the part of the parent between the anchors plus sizeDelta. For "stretched
        // with margins" that is 200 - 20 = 180 by 100 - 10 = 90, and a pivot of 0.5 puts the
        // rect's corner at (-90, -45).
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;        // local rect
        Vector2 position; // local position in the parent
    };
    // The parent is 200 x 100 with its pivot in the middle: its rect is (-100, -50, 200, 100).
    const std::vector<Case> cases = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {40, 20},
         {0, 0},
         {-20, -10, 40, 20},
         {0, 0}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         {-90, -45, 180, 90},
         {0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 30}, {5, 5}, {0, 0, 30, 30}, {-95, -45}},
        {"top stripe, pivot top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 20}, {0, -4}, {-100, -20, 200, 20}, {0, 46}},
        {"right half", {0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 100, 100}, {100, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& canvas = SceneObject::CreateUI("Canvas");
        canvas.GetUIRect()->SetRootSize({200, 100});
        canvas.GetUIRect()->SetSizeDelta({200, 100});
        auto& item = SceneObject::CreateUI("Item", &canvas);
        UIRect& r = *item.GetUIRect();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(r.GetRect(), c.rect);
        // The position is the pivot's place between the anchors plus anchoredPosition. For the top
        // stripe both anchors sit at y = 50 in the parent, so -4 gives 46.
        ExpectNear(r.LocalPosition(), c.position);
        auto corners = r.GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right. Adding the local rect to the
        // position is enough because the canvas adds no offset, turn or scale of its own.
        ExpectNear(corners[0], Vector3(c.position.x + c.rect.xMin(), c.position.y + c.rect.yMin(), 0));
        ExpectNear(corners[2], Vector3(c.position.x + c.rect.xMax(), c.position.y + c.rect.yMax(), 0));
        DestroyImmediate(canvas);
    }
}

TEST_F(HierarchyTest, UIRectOffsetsAndSizeSettersKeepTheOtherEdge) {
    auto& canvas = SceneObject::CreateUI("Canvas");
    canvas.GetUIRect()->SetRootSize({200, 100});
    canvas.GetUIRect()->SetAnchors({0, 0}, {1, 1});
    canvas.GetUIRect()->SetSizeDelta({0, 0});
    auto& item = SceneObject::CreateUI("Item", &canvas);
    UIRect& r = *item.GetUIRect();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetPivot({0.25f, 0.5f});
    r.SetOffsetMin({10, 5});
    r.SetOffsetMax({-30, -15});
    EXPECT_EQ(r.OffsetMin(), Vector2(10, 5));
    EXPECT_EQ(r.OffsetMax(), Vector2(-30, -15));
    // The offsets are measured from the parent's edges: 200 - 10 - 30 = 160 and 100 - 5 - 15 = 80.
    // The uneven pivot of 0.25 changes neither the size nor the corners.
    EXPECT_EQ(r.GetRect().Size(), Vector2(160, 80));
    auto corners = r.GetWorldCorners();
    ExpectNear(corners[0], {-90, -45, 0});
    ExpectNear(corners[2], {70, 35, 0});

    // The anchors still span the full width, so the setter has to make up the difference:
    // sizeDelta.x becomes 50 - 200 = -150.
    r.SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(r.GetRect().width, 50);
    r.SetInsetAndSizeFromParentEdge(UIRect::Edge::Top, 10, 20);
    corners = r.GetWorldCorners();
    EXPECT_NEAR(corners[1].y, 40, 1e-4f); // 10 below the parent's top edge at 50
    EXPECT_NEAR(corners[0].y, 20, 1e-4f);

    // A root without a canvas-given size lays out in the screen.
    Screen::SetSize(300, 600);
    auto& loose = SceneObject::CreateUI("Loose");
    loose.GetUIRect()->SetAnchors({0, 0}, {1, 1});
    loose.GetUIRect()->SetSizeDelta({0, 0});
    EXPECT_EQ(loose.GetUIRect()->GetRect(), Rect(-150, -300, 300, 600));
}

TEST_F(HierarchyTest, EnsureUIRectKeepsThePlaceAndRetiresTheOldTransform) {
    auto& parent = SceneObject::CreateUI("Canvas");
    parent.GetUIRect()->SetRootSize({100, 100});
    auto& obj = SceneObject::Create("O", &parent);
    obj.GetTransform().SetLocalPosition({7, 3, 2});
    Ref<Transform> old(obj.GetTransform());
    // Replaces the object's Transform by a UIRect, so a reference to the old Transform taken
    // earlier must not be used afterwards. The Ref above shows this by going missing.
    UIRect& rect = obj.EnsureUIRect();
    EXPECT_TRUE(old.IsMissing());
    EXPECT_EQ(obj.GetUIRect(), &rect);
    ExpectNear(rect.LocalPosition(), {7, 3, 2});
    // A second call finds the UIRect in place and returns it, so callers need not check first.
    EXPECT_EQ(&obj.EnsureUIRect(), &rect);
}

} // namespace
