// The offscreen back end: what is drawn lands on the expected pixels, missing sprites are
// visible, and the PNG written is the frame.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/Core/Log.h"
#include "platform/Render/OffscreenRenderer.h"
#include "tests/support/TempDir.h"

using namespace Platform::Render;
using Platform::Engine::Color;
using Platform::Engine::Rect;

namespace {

// Opens a 64 by 48 target and starts a black frame, so a test can draw at once. Tests that read
// pixels or save the frame call EndFrame first.
struct OffscreenFixture : ::testing::Test {
    void SetUp() override {
        Platform::Log::SetStderrEnabled(false);
        renderer = OffscreenRenderer::Create(64, 48);
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null
        // renderer.
        ASSERT_NE(renderer, nullptr);
        renderer->BeginFrame(Color::Black());
    }
    std::unique_ptr<OffscreenRenderer> renderer;
};

} // namespace

TEST_F(OffscreenFixture, FilledRectCoversExactlyItsPixels) {
    renderer->FillRect(Rect(10, 5, 20, 10), Color::Red());
    renderer->EndFrame();
    struct Case {
        int x, y;
        Rgba expected;
    };
    // The rectangle covers x from 10 to 29 and y from 5 to 14: the far edges, 10 + 20 = 30 and 5 +
    // 10 = 15, are outside. The cases take two opposite corners and a pixel just beyond each side.
    const Case cases[] = {
        {10, 5, {255, 0, 0, 255}}, {29, 14, {255, 0, 0, 255}}, {9, 5, {0, 0, 0, 255}},
        {30, 14, {0, 0, 0, 255}},  {10, 15, {0, 0, 0, 255}},   {10, 4, {0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(renderer->ReadPixel(c.x, c.y), c.expected);
    }
}

TEST_F(OffscreenFixture, ClipKeepsDrawingInsideTheRectangle) {
    // The clip admits x from 0 to 15, so of the two pixels read below, 8 is painted and 20 keeps
    // the black clear.
    renderer->SetClip(Rect(0, 0, 16, 48));
    renderer->FillRect(Rect(0, 0, 64, 48), Color::Green());
    renderer->SetClip(std::nullopt);
    renderer->EndFrame();
    EXPECT_EQ(renderer->ReadPixel(8, 20).g, 255);
    EXPECT_EQ(renderer->ReadPixel(20, 20).g, 0);
}

TEST_F(OffscreenFixture, MissingSpriteDrawsMagentaAndWarnsOnce) {
    Platform::Log::Capture log;
    TextureId first = renderer->LoadTexture("no_such_sprite");
    TextureId again = renderer->LoadTexture("no_such_sprite");
    // A missing name gets a usable id that stays the same on later loads, so the second request
    // neither warns again nor makes another placeholder id.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, NoTexture);
    EXPECT_EQ(log.Texts(Platform::Log::Level::Warning).size(), 1u);
    DrawQuad(*renderer, first, Rect(0, 0, 64, 48), Rect(0, 0, 1, 1), Color::White());
    renderer->EndFrame();
    EXPECT_EQ(renderer->ReadPixel(1, 1), (Rgba{255, 0, 255, 255}));
}

TEST_F(OffscreenFixture, PathsOutsideTheSpritesFolderAreNotRead) {
    Platform::Log::Capture log;
    // The path climbs out of the folder and comes back to a sprite that other tests load by its
    // plain name. It must be refused all the same.
    TextureId id = renderer->LoadTexture("../Sprites/white");
    EXPECT_EQ(renderer->TextureSize(id), (Platform::Engine::Vector2{16, 16})); // the placeholder
    EXPECT_TRUE(log.ContainsSubstring("not found"));
}

TEST_F(OffscreenFixture, ShippedSpriteLoadsWithItsSize) {
    TextureId id = renderer->LoadTexture("matchstick");
    Platform::Engine::Vector2 size = renderer->TextureSize(id);
    // The placeholder is 16 by 16, so a greater width shows that the real sprite was loaded.
    EXPECT_GT(size.x, 16);
    EXPECT_GT(size.y, 0);
}

TEST_F(OffscreenFixture, SavedPngHoldsTheFrame) {
    renderer->FillRect(Rect(0, 0, 32, 48), Color::Blue());
    renderer->EndFrame();
    TestSupport::TempDir dir;
    auto file = dir / "frame.png";
    ASSERT_TRUE(renderer->SavePng(file));
    // SDL_image reads the file back apart from the renderer. The surface belongs to the caller,
    // which has to free it.
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 48);
    SDL_FreeSurface(loaded);
}

TEST_F(OffscreenFixture, TextLinePutsInkWhereItIsDrawn) {
    TextureId text = renderer->TextTexture("Hello", {24, false});
    ASSERT_NE(text, NoTexture);
    auto size = renderer->TextureSize(text);
    // The quad has the texture's own size, so the text is drawn unscaled with its corner at 2,2.
    DrawQuad(*renderer, text, Rect(2, 2, size.x, size.y), Rect(0, 0, 1, 1), Color::White());
    renderer->EndFrame();
    int ink = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            if (renderer->ReadPixel(x, y).r > 128) {
                ++ink;
                // White text on black gives bright red channels. Pixels at or below 128, such as
                // faint glyph edges, are not counted, and counted ones may not pass the quad's
                // right or bottom edge.
                EXPECT_LT(x, 2 + size.x);
                EXPECT_LT(y, 2 + size.y);
            }
    EXPECT_GT(ink, 20);
}

TEST_F(OffscreenFixture, QueuedDrawingKeepsItsOrderAndJoinsRunsOfOneTexture) {
    // Overlapping quads: each later one must cover the earlier ones where they overlap, whether
    // it joins the queued run (same texture) or starts a new one.
    TextureId white = renderer->LoadTexture("white");
    TextureId stick = renderer->LoadTexture("matchstick");
    // The counter is not reset here, so the test compares it with this starting value.
    const auto calls = renderer->GeometryCalls();
    DrawQuad(*renderer, white, Rect(0, 0, 40, 40), Rect(0, 0, 1, 1), Color::Red());
    const Vertex stray[3] = {
        {{0, 0}, Color::White(), {}}, {{9, 0}, Color::White(), {}}, {{0, 9}, Color::White(), {}}};
    // Index 100 lies beyond the three vertices. If the refused call also ended the queued run, red
    // and green would need separate calls and the count below would be higher.
    const int outOfRange[3] = {0, 1, 100};
    renderer->DrawGeometry(white, stray, outOfRange); // refused on its own
    DrawQuad(*renderer, white, Rect(10, 0, 40, 40), Rect(0, 0, 1, 1), Color::Green());
    DrawQuad(*renderer, NoTexture, Rect(20, 0, 40, 40), Rect(0, 0, 1, 1), Color::Blue());
    DrawQuad(*renderer, white, Rect(30, 0, 40, 40), Rect(0, 0, 1, 1), Color(1, 1, 0, 1));
    DrawQuad(*renderer, white, Rect(0, 30, 64, 18), Rect(0, 0, 1, 1), Color(1, 1, 1, 0.5f)); // blended
    renderer->EndFrame();
    EXPECT_EQ(renderer->GeometryCalls() - calls, 4u); // red and green share one call
    struct Case {
        int x;
        Rgba expected;
    };
    // The quads start at x 0, 10, 20 and 30 and are each 40 wide, so every sample lies in one more
    // quad than the last. At x 35 all four overlap and the latest, yellow, must win. Row 10 is
    // above the blended band, which starts at 30.
    for (const Case& c : {Case{5, {255, 0, 0, 255}}, Case{15, {0, 255, 0, 255}}, Case{25, {0, 0, 255, 255}},
                          Case{35, {255, 255, 0, 255}}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(renderer->ReadPixel(c.x, 10), c.expected);
    }
    // Only red lies under the band here, as the other quads start at x 10 or later. Red stays 255,
    // and green becomes half of 255, about 128.
    const Rgba half = renderer->ReadPixel(5, 35); // white at half over red
    EXPECT_NEAR(half.r, 255, 1);
    EXPECT_NEAR(half.g, 128, 1);
    EXPECT_TRUE(renderer->IsOpaque(white));
    EXPECT_FALSE(renderer->IsOpaque(stick));
    EXPECT_FALSE(renderer->IsOpaque(renderer->TextTexture("Text", {20, false})));
}

// A clear may be dropped only when the drawing hides all of it. If it were dropped wrongly, the
// far corner would not show this frame's red, so pixel 63,47 is the one that tells.
TEST_F(OffscreenFixture, FrameClearGivesWayOnlyToWhatCoversTheWholeTarget) {
    struct Case {
        const char* name;
        Rect cover;
        bool textured;
        Rgba corner; // pixel 63,47
    };
    const Rgba green{0, 255, 0, 255};
    const Rgba red{255, 0, 0, 255};
    // A width of 63.5 leaves the last column partly covered, which is not enough. The quad from
    // -2,-2 reaches 68,58 and covers everything, while the one of 63 by 47 ends at pixel 62,46.
    const Case cases[] = {
        {"fill over all", Rect(0, 0, 64, 48), false, green},
        {"fill short by a fraction", Rect(0, 0, 63.5f, 48), false, red},
        {"opaque quad over all", Rect(-2, -2, 70, 60), true, green},
        {"opaque quad short of a corner", Rect(0, 0, 63, 47), true, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->BeginFrame(Color::Red());
        if (c.textured)
            DrawQuad(*renderer, renderer->LoadTexture("white"), c.cover, Rect(0, 0, 1, 1), Color::Green());
        else
            renderer->FillRect(c.cover, Color::Green());
        renderer->EndFrame();
        EXPECT_EQ(renderer->ReadPixel(0, 0), green);
        EXPECT_EQ(renderer->ReadPixel(63, 47), c.corner);
    }
    // With a clip, the clear still reaches what the clip hides.
    renderer->BeginFrame(Color::Red());
    renderer->SetClip(Rect(0, 0, 32, 48));
    // The fill is as large as the target but the clip cuts it at x 32, so it must not replace the
    // clear: pixel 50 has to be red.
    renderer->FillRect(Rect(0, 0, 64, 48), Color::Green());
    renderer->SetClip(std::nullopt);
    renderer->EndFrame();
    EXPECT_EQ(renderer->ReadPixel(10, 10), green);
    EXPECT_EQ(renderer->ReadPixel(50, 10), red);
}
