// What a player sees of a slider of five coloured pages: mid-swipe two neighbouring pages share
// the view; after the swipe the next page fills it and its indicator is the bright one. Both frames
// are written as PNG files next to the build for a look by eye.
#include <filesystem>

#include "tests/vantelle/Runtime/Modules/HorizontalPageSlider/SliderFixture.h"

namespace SliderTests {

namespace {

UITests::Rgba ToRgba(Color c) {
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// Screen points (origin bottom-left) to the frame's pixels (origin top-left).
UITests::Rgba PixelAt(const Render::OffscreenRenderer& frame, Vector2 screen) {
    return frame.ReadPixel(static_cast<int>(screen.x), 299 - static_cast<int>(screen.y));
}

} // namespace

TEST_F(SliderFixture, FivePagesAfterASwipeShowTheSecondPageAndItsIndicator) {
    HorizontalPageSlider& slider = Build({.pages = 5, .indicatorButton = true});
    Step();
    const std::filesystem::path dir = SW_BINARY_DIR;

    DragBy(SliderCentre, -0.35f * PageWidth, false); // held: the content is 70 px to the left
    Draw();
    ASSERT_TRUE(renderer->SavePng(dir / "slider-mid-swipe.png"));
    EXPECT_TRUE(UITests::Near(PixelAt(*renderer, {150, 175}), ToRgba(PageColor(0))));
    EXPECT_TRUE(UITests::Near(PixelAt(*renderer, {290, 175}), ToRgba(PageColor(1))));

    Release();
    Settle();
    ASSERT_EQ(slider.CurrentPageIndex(), 1);
    Draw();
    ASSERT_TRUE(renderer->SavePng(dir / "slider-after-swipe.png"));
    for (Vector2 p : {Vector2{101, 101}, SliderCentre, Vector2{298, 248}})
        EXPECT_TRUE(UITests::Near(PixelAt(*renderer, p), ToRgba(PageColor(1)))) << p.x << "," << p.y;
    EXPECT_TRUE(UITests::Near(PixelAt(*renderer, {99, 175}), UITests::Black)) << "clipped to the slider";
    EXPECT_TRUE(UITests::Near(PixelAt(*renderer, {301, 175}), UITests::Black)) << "clipped to the slider";
    const UITests::Rgba dim{64, 64, 64, 255}; // half grey at half alpha over black
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        UITests::Rgba seen =
            PixelAt(*renderer, ScreenCentre(*slider.PageIndicators()[static_cast<std::size_t>(i)]));
        EXPECT_TRUE(UITests::Near(seen, i == 1 ? UITests::White : dim, 4)) << seen;
    }
}

} // namespace SliderTests
