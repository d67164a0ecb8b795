// The slider's pages, counts, indicators and layout: the pool shows the current page with its
// neighbours, requests are clamped to the pages, counts below one give one page, indicators are
// tinted or customized, a new width is laid out at once, and a page asked for before the slider
// has started is where it opens.
#include <algorithm>
#include <functional>
#include <string>

#include "platform/Engine/Time.h"
#include "tests/vantelle/Runtime/Modules/HorizontalPageSlider/SliderFixture.h"

namespace SliderTests {

TEST_F(SliderFixture, PoolShowsTheCurrentPageAndItsNeighbours) {
    struct Case {
        const char* name;
        int pages;
        int pool;
        int page;
        // The page expected in each pool slot, in pool order, with -1 for an inactive slot.
        std::vector<int> slots;
    };
    // The window starts one page before the current one, but not before page 0: page 4 with a pool
    // of 3 gives 3, 4, 5. At page 7 the third slot would be page 8, which does not exist, so it is
    // switched off. When the pool can hold all pages the window stays at 0, so page 2 of 3 still
    // gives 0, 1, 2.
    const Case cases[] = {
        {"first page", 8, 3, 0, {0, 1, 2}},
        {"second page keeps the window", 8, 3, 1, {0, 1, 2}},
        {"middle page", 8, 3, 4, {3, 4, 5}},
        {"last page leaves the third slot empty", 8, 3, 7, {6, 7, -1}},
        {"fewer pages than the pool", 2, 3, 1, {0, 1}},
        {"as many pages as the pool", 3, 3, 2, {0, 1, 2}},
        {"a pool of one shows the current page", 5, 1, 3, {3}},
        {"a pool of two", 8, 2, 7, {6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider = Build({.pages = c.pages, .pool = c.pool});
        Step();
        ASSERT_TRUE(slider.IsInitialized());
        slider.GoToPage(c.page, false);
        EXPECT_EQ(SlotPages(), c.slots);
        // Inactive slots remain children, so the count is the pool size, limited by the number of
        // pages.
        EXPECT_EQ(Content().Object().ChildCount(), c.slots.size());
        EXPECT_FLOAT_EQ(ContentX(), -PageWidth * static_cast<float>(c.page));
        // The content is as wide as all pages together, not just the pooled ones: 8 pages give
        // 1600.
        EXPECT_FLOAT_EQ(Content().SizeDelta().x, PageWidth * static_cast<float>(c.pages));
    }
}

TEST_F(SliderFixture, PagesAreRecustomizedOnlyWhenTheWindowMoves) {
    HorizontalPageSlider& slider = Build();
    Step();
    EXPECT_EQ(customized, (std::vector<int>{0, 1, 2}));
    customized.clear();
    // Pages 0 and 1 share the window 0 to 2, so no slot gets a new page.
    slider.GoToPage(1, false);
    EXPECT_TRUE(customized.empty());
    // The ease passes pages 2 to 5, but they must not be customized on the way; only the final
    // window counts, and its third slot is empty.
    slider.GoToPage(7, true);
    Settle();
    EXPECT_FLOAT_EQ(ContentX(), -7 * PageWidth);
    EXPECT_EQ(customized, (std::vector<int>{6, 7})) << "once for the whole animation";
    customized.clear();
    // A refresh customizes the shown pages again although the window has not moved, and reuses the
    // pooled objects instead of adding more.
    slider.RefreshPages();
    EXPECT_EQ(customized, (std::vector<int>{6, 7}));
    EXPECT_EQ(Content().Object().ChildCount(), 3u);
}

TEST_F(SliderFixture, GoToPageClampsAndRaisesOnlyRealChanges) {
    struct Case {
        const char* name;
        int start;
        int request;
        int expected;
        std::vector<int> events;
    };
    const Case cases[] = {
        {"past the last page", 0, 99, 7, {7}},
        {"below the first page", 3, -5, 0, {0}},
        {"inside the pages", 0, 5, 5, {5}},
        {"the current page", 3, 3, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider = Build();
        Step();
        slider.GoToPage(c.start, false);
        pageChanges.clear();
        // The index and the event change within this call, while the content starts to move only
        // with the next frame.
        slider.GoToPage(c.request, true);
        EXPECT_EQ(slider.CurrentPageIndex(), c.expected);
        EXPECT_EQ(pageChanges, c.events);
        EXPECT_FLOAT_EQ(ContentX(), -PageWidth * static_cast<float>(c.start)) << "eases from where it was";
        Settle();
        EXPECT_FLOAT_EQ(ContentX(), -PageWidth * static_cast<float>(c.expected));
        // Checked a second time because arriving at the page must not raise another event.
        EXPECT_EQ(pageChanges, c.events);
    }
}

TEST_F(SliderFixture, PageTurnsEaseOnUnscaledTimeOrJump) {
    struct Case {
        const char* name;
        bool animate;
        bool useAnimation;
        float timeScale;
        bool jumps;
    };
    // An ease needs both flags; with either one off, the content is put in place within the call.
    const Case cases[] = {
        {"animated", true, true, 1, false},
        {"animated while the game is paused", true, true, 0, false},
        {"not animated", false, true, 1, true},
        {"animation switched off", true, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider = Build();
        slider.useAnimation = c.useAnimation;
        Step();
        Engine::Time::SetTimeScale(c.timeScale);
        slider.GoToPage(2, c.animate);
        // Compared exactly and before a frame runs: a jump is already at -400, an ease is still at
        // 0.
        EXPECT_EQ(ContentX() == -2 * PageWidth, c.jumps);
        // The paused row has to move in this frame too, which it can do only on unscaled time.
        Step();
        if (!c.jumps) {
            // One frame of 1/60 s at speed 10 covers a sixth of the way.
            EXPECT_NEAR(ContentX(), -2 * PageWidth / 6, 0.01f);
            Settle();
        }
        EXPECT_FLOAT_EQ(ContentX(), -2 * PageWidth);
        EXPECT_EQ(SlotPages(), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(SliderFixture, NextAndPreviousStopAtTheEnds) {
    HorizontalPageSlider& slider = Build({.pages = 3});
    Step();
    // This call at page 0 and the third NextPage at page 2 of 3 change nothing and raise no event,
    // so five calls leave three events.
    slider.PreviousPage();
    slider.NextPage();
    slider.NextPage();
    slider.NextPage();
    EXPECT_EQ(slider.CurrentPageIndex(), 2);
    slider.PreviousPage();
    EXPECT_EQ(pageChanges, (std::vector<int>{1, 2, 1}));
}

TEST_F(SliderFixture, SetTotalPageCountRebuildsPoolContentAndIndicators) {
    struct Case {
        const char* name;
        int startPages;
        int startPage;
        int count;
        int pages;
        int page;
        std::vector<int> slots;
        std::vector<int> events;
    };
    // The count is raised to at least 1 and the current page is then clamped to it. Cutting 8
    // pages to 2 at page 7 gives page 1 and one event; growing from 8 to 22 at page 5 keeps the
    // page and raises none.
    const Case cases[] = {
        {"shrinking below the current page", 8, 7, 2, 2, 1, {0, 1}, {1}},
        {"zero gives one page", 8, 3, 0, 1, 0, {0}, {0}},
        {"a negative count gives one page", 8, 3, -4, 1, 0, {0}, {0}},
        {"growing from one page fills the pool", 1, 0, 22, 22, 0, {0, 1, 2}, {}},
        {"growing keeps the current page", 8, 5, 22, 22, 5, {4, 5, 6}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider = Build({.pages = c.startPages});
        Step();
        slider.GoToPage(c.startPage, false);
        customized.clear();
        pageChanges.clear();
        slider.SetTotalPageCount(c.count);
        EXPECT_EQ(slider.TotalPageCount(), c.pages);
        EXPECT_EQ(slider.CurrentPageIndex(), c.page);
        EXPECT_EQ(pageChanges, c.events);
        EXPECT_FLOAT_EQ(Content().SizeDelta().x, PageWidth * static_cast<float>(c.pages));
        EXPECT_FLOAT_EQ(ContentX(), -PageWidth * static_cast<float>(c.page));
        EXPECT_EQ(SlotPages(), c.slots); // also every page still one page wide
        EXPECT_EQ(Content().Object().ChildCount(), c.slots.size());
        // A set, because the order of the customizer calls and repeats among them do not matter
        // here.
        std::set<int> shown(c.slots.begin(), c.slots.end());
        EXPECT_EQ(Customized(), shown) << "every placed page is customized again, no other";
        EXPECT_EQ(slider.PageIndicators().size(), static_cast<std::size_t>(c.pages));
        // The container is counted as well as the list, so old indicators left behind in the scene
        // would show up.
        EXPECT_EQ(slider.pageIndicatorContainer->ChildCount(), static_cast<std::size_t>(c.pages));
    }
}

TEST_F(SliderFixture, GrowingThePoolNeverCustomizesPastTheLastPage) {
    HorizontalPageSlider& slider = Build();
    Step();
    slider.GoToPage(7, false);
    customized.clear();
    slider.visiblePageCount = 5; // the new slots would start at page 6 + 3 = 9
    // The count stays at 8; the call is made because it rebuilds the pool to the new
    // visiblePageCount.
    slider.SetTotalPageCount(8);
    EXPECT_EQ(SlotPages(), (std::vector<int>{6, 7, -1, -1, -1}));
    // Looks at the calls themselves: a slot customized with page 9 and then switched off would go
    // unnoticed in SlotPages.
    EXPECT_TRUE(std::all_of(customized.begin(), customized.end(), [](int p) { return p >= 0 && p < 8; }));
    // From page 0 the window holds five existing pages, so the slots that were off must come back
    // on.
    slider.GoToPage(0, false);
    EXPECT_EQ(SlotPages(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(std::all_of(customized.begin(), customized.end(), [](int p) { return p >= 0 && p < 8; }));
}

TEST_F(SliderFixture, APoolShrunkToNothingLeavesNoStalePageForTheNextWidth) {
    HorizontalPageSlider& slider = Build();
    Step();
    slider.GoToPage(4, false);
    // With no slots left, the slider still has to keep its current page, 4, for the layout below.
    slider.visiblePageCount = 0;
    slider.SetTotalPageCount(8);
    EXPECT_TRUE(SlotPages().empty());
    UIRect& own = *slider.Object().GetUIRect();
    own.SetSizeDelta({300, own.SizeDelta().y}); // a width change lays out the page map
    Step();
    EXPECT_FLOAT_EQ(slider.PageWidth(), 300);
    // Page 4 at the new width of 300 rests at -1200, even though no page object is there to show
    // it.
    EXPECT_FLOAT_EQ(ContentX(), -1200);
    slider.visiblePageCount = 3; // and the pool comes back whole
    slider.SetTotalPageCount(8);
    EXPECT_EQ(SlotPages(), (std::vector<int>{3, 4, 5}));
}

TEST_F(SliderFixture, IndicatorsAreTintedOrCustomized) {
    struct Case {
        const char* name;
        bool image;
        bool customizer;
    };
    // When an indicator has both an image and a customizer, the image wins and the customizer is
    // not called.
    const Case cases[] = {
        {"image indicators are tinted", true, false},
        {"indicators without an image are customized", false, true},
        {"an image indicator is only tinted", true, true},
    };
    // Build sets no indicator colours, so these are the values the slider brings along itself.
    const Color active{1, 1, 1, 1};
    const Color inactive{0.5f, 0.5f, 0.5f, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider =
            Build({.pages = 4, .indicatorImage = c.image, .indicatorCustomizer = c.customizer});
        Step();
        slider.GoToPage(2, false);
        ASSERT_EQ(slider.PageIndicators().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("indicator " + std::to_string(i));
            SceneObject& indicator = *slider.PageIndicators()[static_cast<std::size_t>(i)];
            if (auto* image = indicator.GetComponent<UI::Image>()) {
                EXPECT_EQ(image->color, i == 2 ? active : inactive);
            }
            if (auto* recorder = indicator.GetComponent<RecordingIndicator>()) {
                if (c.image) {
                    EXPECT_TRUE(recorder->calls.empty());
                } else {
                    ASSERT_FALSE(recorder->calls.empty());
                    // Only the last call counts, since the indicators may have been set up for
                    // page 0 before GoToPage moved the mark to page 2.
                    EXPECT_EQ(recorder->calls.back(), i == 2);
                }
            }
        }
    }
}

TEST_F(SliderFixture, TappingAnIndicatorTurnsToItsPage) {
    HorizontalPageSlider& slider = Build({.pages = 5, .indicatorButton = true});
    Step();
    // ScreenCentre runs a layout pass first, so the tap lands where the row has really placed the
    // indicator.
    Tap(ScreenCentre(*slider.PageIndicators()[3]));
    EXPECT_EQ(slider.CurrentPageIndex(), 3);
    EXPECT_EQ(pageChanges, (std::vector<int>{3}));
    // The content moves left from 0 towards -600, so a larger value means that it is still on its
    // way.
    EXPECT_GT(ContentX(), -3 * PageWidth) << "animated";
    Settle();
    EXPECT_FLOAT_EQ(ContentX(), -3 * PageWidth);
}

TEST_F(SliderFixture, NewWidthIsLaidOutInTheNextFrameWithoutAnimation) {
    HorizontalPageSlider& slider = Build();
    Step();
    slider.GoToPage(2, false);
    UIRect& own = *slider.Object().GetUIRect();
    own.SetSizeDelta({300, own.SizeDelta().y}); // the screen turned
    Step();
    EXPECT_FLOAT_EQ(slider.PageWidth(), 300);
    // Page 2 at 300 per page, reached in a single frame; an ease from -400 would still be short of
    // it.
    EXPECT_FLOAT_EQ(ContentX(), -600);
    EXPECT_FLOAT_EQ(Content().SizeDelta().x, 8 * 300);
    EXPECT_EQ(SlotPages(), (std::vector<int>{1, 2, 3})); // at 300 * page, 300 wide
    // Later turns must use the new width as well: page 3 rests at -900.
    slider.NextPage();
    Settle();
    EXPECT_FLOAT_EQ(ContentX(), -900);
}

TEST_F(SliderFixture, PageRequestedBeforeTheFirstStartIsWhereTheSliderOpens) {
    struct Case {
        const char* name;
        // Runs between Build and the first frame, while the slider is not yet initialized.
        std::function<void(HorizontalPageSlider&)> before;
        int pages;
        int page;
        std::vector<int> events;
    };
    // An early request is kept until the start, a later one replaces it, and the result is clamped
    // to the page count: 99 of 8 pages opens page 7. At most one event follows, and none when the
    // slider opens on page 0, as with a count of zero, where a request for page 1 is clamped to 0.
    const Case cases[] = {
        {"no request opens on the first page", [](HorizontalPageSlider&) {}, 8, 0, {}},
        {"the level list's count and page",
         [](HorizontalPageSlider& s) {
             s.SetTotalPageCount(22);
             s.GoToPage(5, true);
         },
         22,
         5,
         {5}},
        {"the last request wins",
         [](HorizontalPageSlider& s) {
             s.GoToPage(2, true);
             s.GoToPage(4, true);
         },
         8,
         4,
         {4}},
        {"clamped to the pages at start", [](HorizontalPageSlider& s) { s.GoToPage(99, true); }, 8, 7, {7}},
        {"a count of zero gives one page",
         [](HorizontalPageSlider& s) {
             s.SetTotalPageCount(0);
             s.GoToPage(1, true);
         },
         1,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorizontalPageSlider& slider = Build();
        c.before(slider);
        EXPECT_FALSE(slider.IsInitialized());
        EXPECT_TRUE(pageChanges.empty());
        Step();
        ASSERT_TRUE(slider.IsInitialized());
        EXPECT_EQ(slider.TotalPageCount(), c.pages);
        EXPECT_EQ(slider.CurrentPageIndex(), c.page);
        EXPECT_FLOAT_EQ(ContentX(), -PageWidth * static_cast<float>(c.page)) << "without animation";
        EXPECT_EQ(pageChanges, c.events);
        std::vector<int> slots = SlotPages();
        // The opening page must also be held by a pool slot, not just be the current index.
        EXPECT_NE(std::find(slots.begin(), slots.end(), c.page), slots.end());
        // Set-up must not customize a page beyond the final count, even if the count was lowered
        // before the start.
        EXPECT_TRUE(std::all_of(customized.begin(), customized.end(), [&c](int p) { return p < c.pages; }));
    }
}

TEST_F(SliderFixture, SliderWithoutAWidthWaitsForLayoutAndKeepsTheRequest) {
    // Page positions are multiples of the width, so with a width of 0 there is nothing to lay out
    // yet.
    HorizontalPageSlider& slider = Build({.width = 0});
    slider.GoToPage(3, true);
    Step(2);
    EXPECT_FALSE(slider.IsInitialized());
    EXPECT_TRUE(slider.IsWaitingForLayout());
    // No pool is built while waiting, so no page is customized for a layout that does not exist.
    EXPECT_EQ(Content().Object().ChildCount(), 0u);
    UIRect& own = *slider.Object().GetUIRect();
    own.SetSizeDelta({PageWidth, own.SizeDelta().y});
    // One frame after the width arrives the slider starts and opens directly on the remembered
    // page 3, at -600.
    Step();
    ASSERT_TRUE(slider.IsInitialized());
    EXPECT_FALSE(slider.IsWaitingForLayout());
    EXPECT_EQ(slider.CurrentPageIndex(), 3);
    EXPECT_FLOAT_EQ(ContentX(), -3 * PageWidth);
    EXPECT_EQ(SlotPages(), (std::vector<int>{2, 3, 4}));
}

TEST_F(SliderFixture, SetUpClearsTheContentAndStopsHorizontalScrolling) {
    HorizontalPageSlider& slider = Build();
    auto* scroll = slider.GetComponent<UI::ScrollArea>();
    // Put into the content before the first frame, like a placeholder left in a scene; set-up has
    // to remove it.
    SceneObject::CreateUI("Leftover", &scroll->content->Object());
    Step();
    // The slider positions the content itself, so the scroll area must not move it sideways as
    // well.
    EXPECT_FALSE(scroll->horizontal);
    // Exactly the three pool slots: a surviving leftover would make four.
    EXPECT_EQ(Content().Object().ChildCount(), 3u);
    EXPECT_EQ(Content().Object().Children().front()->Name(), "Page(Clone)");
}

} // namespace SliderTests
