// Layout groups place their children and fitters size their rects, before anything is drawn.
#include "platform/UI/ContentSizeFitter.h"
#include "platform/UI/LayoutElement.h"
#include "platform/UI/LayoutGroup.h"
#include "platform/UI/LayoutRebuilder.h"
#include "platform/UI/Text.h"
#include "tests/platform/UI/UIFixture.h"

namespace UITests {

namespace {
// The child's rect in its parent's space, from the parent's top-left corner: x right, y down.
Engine::Rect FromTopLeft(const UIRect& child) {
    auto* parent = child.Object().Parent()->GetUIRect();
    Engine::Rect p = parent->GetRect();
    Engine::Rect r = child.GetRect();
    Engine::Vector3 pos = child.LocalPosition();
    float x = pos.x + r.x - p.x;
    float top = p.yMax() - (pos.y + r.yMax());
    return {x, top, r.width, r.height};
}

SceneObject& Child(SceneObject& parent, const char* name, float w, float h) {
    SceneObject& o = SceneObject::CreateUI(name, &parent);
    o.GetUIRect()->SetSizeDelta({w, h});
    return o;
}
} // namespace

TEST_F(UIFixture, VerticalGroupStacksChildrenFromTheTop) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& column = MakeRect("Column", canvas, 0, 0, 100, 100);
    auto& group = column.AddComponent<UI::VerticalLayoutGroup>();
    group.padding = {5, 5, 10, 0};
    group.spacing = 4;
    group.childForceExpandHeight = false;
    group.childControlWidth = true;
    SceneObject& a = Child(column, "A", 10, 20);
    SceneObject& b = Child(column, "B", 10, 30);
    SceneObject& hidden = Child(column, "Hidden", 10, 30);
    hidden.SetActive(false);
    SceneObject& c = Child(column, "C", 10, 15);
    c.AddComponent<UI::LayoutElement>().ignoreLayout = true;
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*column.GetUIRect());
    struct Case {
        SceneObject* child;
        Engine::Rect expected;
    };
    const Case cases[] = {{&a, {5, 10, 90, 20}}, {&b, {5, 34, 90, 30}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.child->Name());
        Engine::Rect r = FromTopLeft(*k.child->GetUIRect());
        EXPECT_NEAR(r.x, k.expected.x, 1e-3);
        EXPECT_NEAR(r.y, k.expected.y, 1e-3);
        EXPECT_NEAR(r.width, k.expected.width, 1e-3);
        EXPECT_NEAR(r.height, k.expected.height, 1e-3);
    }
    EXPECT_NEAR(group.PreferredHeight(), 10 + 20 + 4 + 30, 1e-3);
    EXPECT_EQ(c.GetUIRect()->SizeDelta(), (Vector2{10, 15})); // ignored: left as it was
}

TEST_F(UIFixture, HorizontalGroupSharesSurplusByFlexibleWidth) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& row = MakeRect("Row", canvas, 0, 0, 200, 50);
    auto& group = row.AddComponent<UI::HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = false;
    SceneObject& fixed = Child(row, "Fixed", 0, 0);
    fixed.AddComponent<UI::LayoutElement>().preferredWidth = 50;
    SceneObject& flex = Child(row, "Flex", 0, 0);
    auto& e = flex.AddComponent<UI::LayoutElement>();
    e.preferredWidth = 20;
    e.flexibleWidth = 1;
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*row.GetUIRect());
    EXPECT_NEAR(FromTopLeft(*fixed.GetUIRect()).width, 50, 1e-3);
    EXPECT_NEAR(FromTopLeft(*flex.GetUIRect()).x, 50, 1e-3);
    EXPECT_NEAR(FromTopLeft(*flex.GetUIRect()).width, 150, 1e-3);
    EXPECT_NEAR(FromTopLeft(*flex.GetUIRect()).height, 50, 1e-3);
}

TEST_F(UIFixture, GridPlacesCellsInRowsFromTheUpperLeft) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& grid = MakeRect("Grid", canvas, 0, 0, 200, 100);
    auto& group = grid.AddComponent<UI::GridLayoutGroup>();
    group.cellSize = {40, 30};
    group.spacing = {10, 5};
    group.padding = {4, 0, 2, 0};
    group.constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
    group.constraintCount = 3;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Child(grid, "Cell", 1, 1));
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid.GetUIRect());
    struct Case {
        int index;
        float x, y;
    };
    for (const Case c : {Case{0, 4, 2}, Case{1, 54, 2}, Case{2, 104, 2}, Case{3, 4, 37}, Case{4, 54, 37}}) {
        SCOPED_TRACE(c.index);
        Engine::Rect r = FromTopLeft(*cells[c.index]->GetUIRect());
        EXPECT_NEAR(r.x, c.x, 1e-3);
        EXPECT_NEAR(r.y, c.y, 1e-3);
        EXPECT_NEAR(r.width, 40, 1e-3);
        EXPECT_NEAR(r.height, 30, 1e-3);
    }
    EXPECT_NEAR(group.PreferredWidth(), 4 + 3 * 40 + 2 * 10, 1e-3);
    EXPECT_NEAR(group.PreferredHeight(), 2 + 2 * 30 + 5, 1e-3);
}

TEST_F(UIFixture, ContentSizeFitterSizesItsRectToItsContent) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& list = MakeRect("List", canvas, 0, 0, 100, 10);
    auto& group = list.AddComponent<UI::VerticalLayoutGroup>();
    group.spacing = 2;
    group.childForceExpandHeight = false;
    auto& fitter = list.AddComponent<UI::ContentSizeFitter>();
    fitter.verticalFit = UI::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        Child(list, "Row", 100, 25);
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*list.GetUIRect());
    EXPECT_NEAR(list.GetUIRect()->GetRect().height, 4 * 25 + 3 * 2, 1e-3);
    EXPECT_NEAR(list.GetUIRect()->GetRect().width, 100, 1e-3); // unconstrained axis untouched

    // A text label grows to its words.
    SceneObject& label = MakeRect("Label", canvas, 0, 0, 10, 10);
    auto& text = label.AddComponent<UI::Text>();
    text.SetText("Stickwright");
    text.fontSize = 20;
    text.horizontalOverflow = UI::Text::HorizontalOverflow::Overflow;
    auto& labelFitter = label.AddComponent<UI::ContentSizeFitter>();
    labelFitter.horizontalFit = UI::ContentSizeFitter::FitMode::PreferredSize;
    labelFitter.verticalFit = UI::ContentSizeFitter::FitMode::PreferredSize;
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*label.GetUIRect());
    Engine::Rect r = label.GetUIRect()->GetRect();
    EXPECT_GT(r.width, 60);
    EXPECT_LT(r.width, 200);
    EXPECT_GT(r.height, 18);
    EXPECT_LT(r.height, 40);
}

} // namespace UITests
