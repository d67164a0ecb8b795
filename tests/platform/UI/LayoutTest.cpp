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
    // The child needs a parent with a UIRect; neither pointer is checked.
    auto* parent = child.Object().Parent()->GetUIRect();
    Engine::Rect p = parent->GetRect();
    Engine::Rect r = child.GetRect();
    Engine::Vector3 pos = child.LocalPosition();
    // GetRect is measured from the rect's own pivot, and LocalPosition is where that pivot lies in
    // the parent's space, so their sum is an edge in the parent's space. With a 100 x 100 parent
    // at (-50, -50) and a 90 x 20 child at (-45, -10) whose pivot is at (0, 30), x is 0 - 45 + 50
    // = 5 and top is 50 - (30 + 10) = 10.
    float x = pos.x + r.x - p.x;
    float top = p.yMax() - (pos.y + r.yMax());
    return {x, top, r.width, r.height};
}

// The size delta equals the child's size only while its anchors coincide. A layout group that
// controls an axis replaces it there.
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
    // Left, right, top, bottom. The children start at x 5 and y 10 and get 100 - 5 - 5 = 90 of
    // width.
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
    // A starts at the top padding, and B at 10 + 20 + 4 = 34. The heights stay 20 and 30, since
    // the group neither expands the children nor hands out the space left over.
    const Case cases[] = {{&a, {5, 10, 90, 20}}, {&b, {5, 34, 90, 30}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.child->Name());
        Engine::Rect r = FromTopLeft(*k.child->GetUIRect());
        EXPECT_NEAR(r.x, k.expected.x, 1e-3);
        EXPECT_NEAR(r.y, k.expected.y, 1e-3);
        EXPECT_NEAR(r.width, k.expected.width, 1e-3);
        EXPECT_NEAR(r.height, k.expected.height, 1e-3);
    }
    // Just A and B count. The inactive child and the ignored one add neither height nor another
    // gap.
    EXPECT_NEAR(group.PreferredHeight(), 10 + 20 + 4 + 30, 1e-3);
    EXPECT_EQ(c.GetUIRect()->SizeDelta(), (Vector2{10, 15})); // ignored: left as it was
}

// The preferred widths add up to 50 + 20 = 70, which leaves 130 of the 200. Only Flex has a
// flexible width, so it takes all of that: 20 + 130 = 150, starting at x 50 where Fixed ends. The
// children start at size 0, so every size checked here comes from the layout.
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
    // Four columns would fit into the width of 200 (4 + 4 * 40 + 3 * 10 = 194), so cell 3 starts
    // the second row only because of this count.
    group.constraintCount = 3;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Child(grid, "Cell", 1, 1));
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid.GetUIRect());
    struct Case {
        int index;
        float x, y;
    };
    // Columns are 40 + 10 = 50 apart and rows 30 + 5 = 35. Cell 4 is in the second column of the
    // second row: x 4 + 50 = 54, y 2 + 35 = 37.
    for (const Case c : {Case{0, 4, 2}, Case{1, 54, 2}, Case{2, 104, 2}, Case{3, 4, 37}, Case{4, 54, 37}}) {
        SCOPED_TRACE(c.index);
        Engine::Rect r = FromTopLeft(*cells[c.index]->GetUIRect());
        EXPECT_NEAR(r.x, c.x, 1e-3);
        EXPECT_NEAR(r.y, c.y, 1e-3);
        EXPECT_NEAR(r.width, 40, 1e-3);
        EXPECT_NEAR(r.height, 30, 1e-3);
    }
    // Gaps lie only between cells: two for three columns, and one for the two rows that five cells
    // need.
    EXPECT_NEAR(group.PreferredWidth(), 4 + 3 * 40 + 2 * 10, 1e-3);
    EXPECT_NEAR(group.PreferredHeight(), 2 + 2 * 30 + 5, 1e-3);
}

TEST_F(UIFixture, ContentSizeFitterSizesItsRectToItsContent) {
    SceneObject& canvas = MakeCanvas();
    // The list starts 10 high, far from the 106 its rows need, so the height checked below can
    // only come from the fitter.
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
    // Keeps the words on one line; wrapping would break them at the width of 10 that the rect
    // starts with.
    text.horizontalOverflow = UI::Text::HorizontalOverflow::Overflow;
    auto& labelFitter = label.AddComponent<UI::ContentSizeFitter>();
    labelFitter.horizontalFit = UI::ContentSizeFitter::FitMode::PreferredSize;
    labelFitter.verticalFit = UI::ContentSizeFitter::FitMode::PreferredSize;
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*label.GetUIRect());
    Engine::Rect r = label.GetUIRect()->GetRect();
    // Ranges and not exact sizes, because the extent of the words depends on the font's metrics.
    EXPECT_GT(r.width, 60);
    EXPECT_LT(r.width, 200);
    EXPECT_GT(r.height, 18);
    EXPECT_LT(r.height, 40);
}

namespace {
// Counts its passes and reads nothing it could describe.
class CountingController : public Engine::Component, public UI::ILayoutController {
public:
    // Counts the horizontal call only, so a pass over both axes adds one.
    int passes = 0;
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
};

// A column of two rows under a fitter, with a label whose text sizes the second row.
struct Column {
    // Borrowed pointers into the current scene. A test that resets the engine makes a new Column
    // afterwards and doesn't keep the old one.
    SceneObject* column;
    UI::VerticalLayoutGroup* group;
    SceneObject* first;
    UI::LayoutElement* firstSize;
    SceneObject* second;
    UI::Text* label;
};

// Both rows start 10 high, but the group controls their height, so the first gets 30 from its
// element and the second what its text asks for. The fitter then makes the column as high as its
// contents need, so a change in either row also shows in the column.
Column MakeColumn(SceneObject& canvas) {
    SceneObject& column = SceneObject::CreateUI("Column", &canvas);
    auto& group = column.AddComponent<UI::VerticalLayoutGroup>();
    group.childControlHeight = true;
    group.childForceExpandHeight = false;
    column.AddComponent<UI::ContentSizeFitter>().verticalFit = UI::ContentSizeFitter::FitMode::PreferredSize;
    SceneObject& first = Child(column, "First", 100, 10);
    auto& firstSize = first.AddComponent<UI::LayoutElement>();
    firstSize.preferredHeight = 30;
    SceneObject& second = Child(column, "Second", 100, 10);
    auto& label = second.AddComponent<UI::Text>();
    label.SetText("One line");
    label.fontSize = 20;
    return {&column, &group, &first, &firstSize, &second, &label};
}

// Six numbers for each of the three objects, in a fixed order, so that two layouts can be compared
// with ==. A row added later isn't listed itself, but it shows in the column's height.
std::vector<float> Rects(const Column& c) {
    std::vector<float> out;
    for (SceneObject* o : {c.column, c.first, c.second}) {
        Engine::Rect r = o->GetUIRect()->GetRect();
        Engine::Vector3 p = o->GetUIRect()->LocalPosition();
        out.insert(out.end(), {r.x, r.y, r.width, r.height, p.x, p.y});
    }
    return out;
}
} // namespace

// Each case settles the layout, makes one change and expects exactly one more pass, or none
// without a change. The result must equal a forced layout of the same scene, and a further
// RebuildAll must find nothing left to do.
TEST_F(UIFixture, LayoutRunsOnlyWhenWhatItReadsChanged) {
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda without captures converts to. It is null for
        // the case that changes nothing.
        void (*change)(Column&);
    };
    const Case cases[] = {
        {"nothing", nullptr},
        {"an element's preferred size", [](Column& c) { c.firstSize->preferredHeight = 45; }},
        {"a group's spacing", [](Column& c) { c.group->spacing = 7; }},
        {"a group's padding", [](Column& c) { c.group->padding.top = 12; }},
        {"a text's string", [](Column& c) { c.label->SetText("Two\nlines"); }},
        {"a text's size", [](Column& c) { c.label->fontSize = 34; }},
        {"a child switched off", [](Column& c) { c.first->SetActive(false); }},
        {"a child added",
         [](Column& c) {
             Child(*c.column, "Third", 100, 20).AddComponent<UI::LayoutElement>().preferredHeight = 5;
         }},
        {"a child moved first", [](Column& c) { c.second->GetTransform().SetAsFirstSibling(); }},
        {"a rect moved by hand",
         [](Column& c) {
             // The group sets this position itself, so the move has to be noticed and undone by
             // the next pass.
             c.first->GetUIRect()->SetAnchoredPosition({3, 99});
         }},
        {"an element switched off", [](Column& c) { c.firstSize->SetEnabled(false); }},
        {"an element ignoring layout", [](Column& c) { c.firstSize->ignoreLayout = true; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Engine::ResetForTests();
        Resize(200, 100);
        SceneObject& canvas = MakeCanvas();
        Column column = MakeColumn(canvas);
        UI::LayoutRebuilder::RebuildAll();
        // Read after the first rebuild, so that laying out the new scene isn't counted as an
        // effect of the change.
        const auto passes = UI::LayoutRebuilder::Passes();
        if (k.change != nullptr)
            k.change(column);
        UI::LayoutRebuilder::RebuildAll();
        EXPECT_EQ(UI::LayoutRebuilder::Passes() - passes, k.change != nullptr ? 1u : 0u);
        // What a pass from scratch gives.
        const auto laidOut = Rects(column);
        UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas.GetUIRect());
        // An exact comparison of floats: the pass after a change has to end on the very same
        // numbers as a full one.
        EXPECT_EQ(laidOut, Rects(column));
        UI::LayoutRebuilder::RebuildAll();
        // The count is still measured from the same start, so neither the forced layout nor this
        // last rebuild may add to it.
        EXPECT_EQ(UI::LayoutRebuilder::Passes() - passes, k.change != nullptr ? 1u : 0u) << "settled";
    }
}

TEST_F(UIFixture, LayoutFollowsTheScreenAndControllersThatCannotDescribeTheirInputs) {
    SceneObject& canvas = MakeCanvas();
    Column column = MakeColumn(canvas);
    column.column->GetUIRect()->SetAnchors({0, 0}, {1, 0}); // as wide as the screen
    UI::LayoutRebuilder::RebuildAll();
    auto passes = UI::LayoutRebuilder::Passes();
    UI::LayoutRebuilder::RebuildAll();
    EXPECT_EQ(UI::LayoutRebuilder::Passes(), passes);
    // Nothing in the column itself is touched. The new screen width reaches it only through its
    // stretched anchors, and that must cause one pass.
    Resize(300, 100);
    UI::LayoutRebuilder::RebuildAll();
    EXPECT_EQ(UI::LayoutRebuilder::Passes(), passes + 1);
    EXPECT_NEAR(column.column->GetUIRect()->GetRect().width, 300 + 100,
                1e-3); // stretched, plus its own size delta

    // This controller offers no way to tell whether its inputs changed, so it has to run at each
    // rebuild. Two rebuilds with no change between them still give two passes.
    auto& counting = column.second->AddComponent<CountingController>();
    UI::LayoutRebuilder::RebuildAll();
    UI::LayoutRebuilder::RebuildAll();
    EXPECT_EQ(counting.passes, 2);
}

} // namespace UITests
