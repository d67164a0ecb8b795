// Swipes through the event system: a drag past the threshold turns one page, a shorter one settles
// on the nearest page, the content follows the pointer with a rubber band beyond the ends, and an
// input area elsewhere drives the slider the same way.
#include "tests/vantelle/Runtime/Modules/HorizontalPageSlider/SliderFixture.h"

namespace SliderTests {

TEST_F(SliderFixture, ReleasedDragTurnsOrSettlesOnTheNearestPage) {
    struct Case {
        const char* name;
        int start;
        float share; // of the page width, negative to the left
        float threshold;
        int expected;
    };
    // A share of -0.3 is 60 px on a 200 px page, more than the 40 px that a threshold of 0.2 asks
    // for, so the page turns; exactly 40 px does not. With 0.9 none of the drags reaches the
    // threshold and the nearest page decides: position 0.7 goes to 1, and the halves 0.5 and 1.5
    // go to the even pages 0 and 2.
    const Case cases[] = {
        {"30% left turns to the next page", 0, -0.3f, 0.2f, 1},
        {"10% left snaps back", 0, -0.1f, 0.2f, 0},
        {"30% right turns to the previous page", 3, 0.3f, 0.2f, 2},
        {"exactly the threshold does not turn", 3, -0.2f, 0.2f, 3},
        {"right on the first page stays", 0, 0.5f, 0.2f, 0},
        {"left on the last page stays", 7, -0.5f, 0.2f, 7},
        {"below the threshold goes to the nearest page", 0, -0.7f, 0.9f, 1},
        {"half way rounds to the even page 0", 0, -0.5f, 0.9f, 0},
        {"half way rounds to the even page 2", 1, -0.5f, 0.9f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider = Build();
        slider.swipeThreshold = c.threshold;
        Step();
        slider.GoToPage(c.start, false);
        // Drops the event of the move to the start page, so that only the drag's own events are
        // compared.
        pageChanges.clear();
        DragBy(SliderCentre, c.share * PageWidth);
        EXPECT_FALSE(slider.IsDragging());
        // The index is final as soon as the pointer is released; the content arrives only after
        // Settle.
        EXPECT_EQ(slider.CurrentPageIndex(), c.expected);
        Settle();
        EXPECT_FLOAT_EQ(ContentX(), -PageWidth * static_cast<float>(c.expected));
        EXPECT_EQ(pageChanges, c.expected == c.start ? std::vector<int>{} : std::vector<int>{c.expected});
    }
}

TEST_F(SliderFixture, DraggedContentFollowsThePointerWithARubberBandAtTheEnds) {
    struct Case {
        const char* name;
        int start;
        float dx;
        bool restrict;
        float during;
        int settled;
    };
    // Page 3 rests at -600, so 60 px to the left gives -660. Page 7 rests at -1400 and is the
    // last, so only half of the 60 px counts, giving -1430.
    const Case cases[] = {
        {"inside the pages it follows the pointer", 3, -60, true, -660, 4},
        {"right of the first page it moves half the distance", 0, 60, true, 30, 0},
        {"left of the last page it moves half the distance past it", 7, -60, true, -1430, 7},
        {"unrestricted it follows past the first page", 0, 60, false, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider = Build();
        slider.restrictDragToPageBoundaries = c.restrict;
        Step();
        slider.GoToPage(c.start, false);
        // The pointer stays pressed, so the position can be read before any settling starts.
        DragBy(SliderCentre, c.dx, false);
        EXPECT_TRUE(slider.IsDragging());
        EXPECT_FLOAT_EQ(ContentX(), c.during);
        EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, 0);
        Step(10);
        EXPECT_FLOAT_EQ(ContentX(), c.during) << "no easing while held";
        Release();
        float target = -PageWidth * static_cast<float>(c.settled);
        // Release steps one frame, in which the content may move towards its target but must not
        // reach it.
        EXPECT_NE(ContentX(), target) << "eases, does not jump";
        Settle();
        EXPECT_FLOAT_EQ(ContentX(), target);
    }
}

TEST_F(SliderFixture, InputAreaForwardsItsDragsToTheSlider) {
    struct Case {
        const char* name;
        bool linked;
        int expected;
    };
    for (const Case& c : {Case{"linked", true, 1}, Case{"without a slider", false, 0}}) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider = Build();
        SceneObject& canvas = *slider.Object().Parent();
        // The area covers y 0 to 50, below both the indicators and the slider, so a drag from
        // (200, 25) can reach the slider only through the area.
        auto& area = MakeImage("SwipeArea", canvas, 0, 0, 400, 50, Color::Black())
                         .Object()
                         .AddComponent<HorizontalPageSliderInputArea>();
        if (c.linked)
            area.pageSlider = &slider;
        Step();
        DragBy({200, 25}, -0.3f * PageWidth);
        EXPECT_EQ(slider.CurrentPageIndex(), c.expected);
        // An area without an assigned slider does not find one by itself: PageSlider() stays null
        // and the drag changes nothing.
        EXPECT_EQ(area.PageSlider() != nullptr, c.linked);
        Settle();
        EXPECT_FLOAT_EQ(ContentX(), -PageWidth * static_cast<float>(c.expected));
    }
}

} // namespace SliderTests
