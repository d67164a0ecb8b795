// What a player sees: UI and world drawn offscreen land on the expected pixels.
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/Text.h"
#include "tests/platform/UI/UIFixture.h"

namespace UITests {

namespace {
// Pixels count from the top left with y down, while UI rects and screen points have y up. On a
// target 100 high, a rect at y 20..60 covers the rows 40..79.
struct PixelCase {
    int x, y;
    Rgba expected;
};
// Colours are compared with Near and not exactly. A mismatch doesn't stop the loop, so one run
// reports every wrong pixel in the list.
void ExpectPixels(const Render::OffscreenRenderer& r, std::initializer_list<PixelCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pixel " << c.x << "," << c.y);
        EXPECT_TRUE(Near(r.ReadPixel(c.x, c.y), c.expected)) << r.ReadPixel(c.x, c.y);
    }
}
} // namespace

TEST_F(UIFixture, ColouredImageCoversItsRectExactly) {
    SceneObject& canvas = MakeCanvas();
    MakeImage("Red", canvas, 10, 20, 30, 40, Color::Red()); // screen x 10..40, y 20..60 from the bottom
    Draw();
    // The red pixels are the first and the last inside the rect, at opposite corners. The black
    // ones lie one pixel beyond its left, right, top and bottom edges, so a shift or a size wrong
    // by a single pixel fails.
    ExpectPixels(
        *renderer,
        {{10, 40, Red}, {39, 79, Red}, {9, 50, Black}, {40, 50, Black}, {20, 39, Black}, {20, 80, Black}});
}

TEST_F(UIFixture, BorderedRectLandsOnItsPixelsOnEveryWindowShape) {
    // A 200 x 100 reference rect centred on the canvas with a border 2 reference units wide; at
    // half scale the border is one pixel. The 1280 x 960 window letterboxes the 9:16 reference.
    struct Case {
        int w, h;
    };
    // The smaller ratio sets the scale, and both windows come to one half: 540 / 1080 and 960 /
    // 1920 in the first, and in the second 960 / 1920 again, because 1280 / 1080 is larger. The
    // frame is therefore 100 x 50 px in both.
    for (const Case& c : {Case{540, 960}, Case{1280, 960}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        Engine::ResetForTests();
        Resize(c.w, c.h);
        SceneObject& canvas = MakeCanvas("Canvas", 0, true);
        SceneObject& frame = SceneObject::CreateUI("Frame", &canvas);
        frame.GetUIRect()->SetSizeDelta({200, 100}); // centred anchors and pivot
        frame.AddComponent<UI::Image>().color = Color::White();
        SceneObject& inner = SceneObject::CreateUI("Inner", &frame);
        // Stretched over the frame and 4 units smaller on each axis, which leaves 2 units, or one
        // pixel, on every side.
        inner.GetUIRect()->SetAnchors({0, 0}, {1, 1});
        inner.GetUIRect()->SetSizeDelta({-4, -4});
        inner.AddComponent<UI::Image>().color = Color::Black();
        Draw();
        // Both sizes are even, so the centre falls on the edge between two pixels. That is why the
        // last white column is cx + 49 while the first is cx - 50.
        int cx = c.w / 2;
        int cy = c.h / 2;
        // Frame: x cx-50..cx+50, y cy-25..cy+25; its border is the outermost pixel ring.
        ExpectPixels(*renderer, {{cx - 50, cy, White},
                                 {cx + 49, cy, White},
                                 {cx, cy - 25, White},
                                 {cx, cy + 24, White},
                                 {cx - 49, cy, Black},
                                 {cx + 48, cy, Black},
                                 {cx - 51, cy, Black},
                                 {cx + 50, cy, Black},
                                 {cx, cy + 25, Black}});
    }
}

TEST_F(UIFixture, ReferenceIsLetterboxedInAWideWindow) {
    Engine::ResetForTests();
    // The height limits the scale here, since 180 / 1920 is less than 320 / 1080, so the empty
    // bars are on the left and right.
    Resize(320, 180);
    SceneObject& canvas = MakeCanvas("Canvas", 0, true);
    SceneObject& full = SceneObject::CreateUI("Full", &canvas);
    Stretch(full);
    full.AddComponent<UI::Image>().color = Color::Red();
    Draw();
    // Scale 180 / 1920: the reference is 101.25 px wide, from x 109.4 to 210.6.
    ExpectPixels(*renderer, {{160, 90, Red},
                             {111, 1, Red},
                             {208, 178, Red},
                             {105, 90, Black},
                             {215, 90, Black},
                             {0, 0, Black},
                             {319, 179, Black}});
    // The canvas keeps its size in reference units; only the scale to the screen depends on the
    // window.
    auto& rect = *canvas.GetUIRect();
    EXPECT_FLOAT_EQ(rect.GetRect().width, 1080);
    EXPECT_FLOAT_EQ(rect.GetRect().height, 1920);
}

// White over black leaves alpha * 255 in each channel: 0.5 gives 128, and 0.5 for both image and
// group multiplies to 0.25, which gives 64. The tolerance of 3 leaves room for rounding.
TEST_F(UIFixture, HalfTransparentImagesBlendWithWhatIsBelow) {
    struct Case {
        const char* name;
        float imageAlpha;
        float groupAlpha;
        int expected;
    };
    const Case cases[] = {
        {"image alpha", 0.5f, 1, 128}, {"group alpha", 1, 0.5f, 128}, {"both", 0.5f, 0.5f, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        Resize(200, 100);
        SceneObject& canvas = MakeCanvas();
        MakeImage("Back", canvas, 0, 0, 200, 100, Color::Black());
        auto& front = MakeImage("Front", canvas, 50, 0, 100, 100, Color(1, 1, 1, c.imageAlpha));
        front.Object().AddComponent<UI::GroupAlpha>().alpha = c.groupAlpha;
        Draw();
        Rgba p = Px(100, 50);
        EXPECT_NEAR(p.r, c.expected, 3);
        // Front covers x 50..150 only, so this pixel shows the backdrop untouched.
        EXPECT_EQ(Px(10, 50).r, 0);
    }
}

TEST_F(UIFixture, TextPutsInkInsideItsRectAndNoneOutside) {
    struct Case {
        const char* text;
        UI::TextAnchor alignment;
    };
    // One short line, a text too long for one line, and tags with a larger size and Cyrillic
    // letters. Each has its own alignment, so the ink is pushed towards different edges of the
    // rect.
    const Case cases[] = {{"Stickwright", UI::TextAnchor::UpperLeft},
                          {"Stickwright puzzles wrap onto lines", UI::TextAnchor::MiddleCenter},
                          {"<b>Bold</b> <size=30>big</size> Спички", UI::TextAnchor::LowerRight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::ResetForTests();
        Resize(200, 100);
        SceneObject& canvas = MakeCanvas();
        SceneObject& label = MakeRect("Label", canvas, 20, 10, 160, 80);
        auto& text = label.AddComponent<UI::Text>();
        text.SetText(c.text);
        text.fontSize = 20;
        text.alignment = c.alignment;
        Draw();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                // Skips the background and the faint pixels at the edges of glyphs.
                if (Px(x, y).r < 100)
                    continue;
                // The label lies 10 px from both the top and the bottom of the screen, so these
                // bounds hold whichever way y runs.
                bool in = x >= 20 && x < 180 && y >= 10 && y < 90;
                (in ? inside : outside)++;
            }
        // Without this, a label that draws nothing at all would pass the check for ink outside.
        EXPECT_GT(inside, 50);
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(UIFixture, RichTextColourTagTintsItsWords) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& label = MakeRect("Label", canvas, 0, 0, 200, 100);
    auto& text = label.AddComponent<UI::Text>();
    text.SetText("<color=#00ff00>GREEN</color>");
    text.fontSize = 40;
    Draw();
    int green = 0;
    int other = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Rgba p = Px(x, y);
            // Fully green pixels count as ink. The dim green ones at glyph edges fall into neither
            // group, while red or blue above 60 means that something was drawn without the tint.
            if (p.g > 200 && p.r < 30)
                ++green;
            else if (p.r > 60 || p.b > 60)
                ++other;
        }
    EXPECT_GT(green, 100);
    EXPECT_EQ(other, 0);
}

class WorldFixture : public UIFixture {
protected:
    // The size is half the visible height in world units: 5 on a screen 100 px high shows 10
    // units, so one unit is 10 px. The camera needs a z in front of the sprites, which lie at z 0.
    Render::Camera& MakeCamera(Engine::Vector3 position, float size) {
        SceneObject& o = SceneObject::Create("Camera");
        o.GetTransform().SetPosition(position);
        auto& camera = o.AddComponent<Render::Camera>();
        camera.orthographicSize = size;
        camera.backgroundColor = Color::Black();
        return camera;
    }
    // A white square sprite of the given world size.
    static Render::SpriteRenderer& MakeSprite(const char* name, Engine::Vector2 size) {
        SceneObject& o = SceneObject::Create(name);
        auto& s = o.AddComponent<Render::SpriteRenderer>();
        s.sprite = Render::Sprite::Load("white", 16);
        // In this mode the sprite is drawn at the size field's extent, whatever the pixel size of
        // its image.
        s.drawMode = Render::SpriteRenderer::DrawMode::Sliced;
        s.size = size;
        return s;
    }
};

TEST_F(WorldFixture, CameraPlacesWorldSpriteAtItsScreenPixel) {
    // 200 x 100 screen, size 5: 10 px per unit, the camera at (2, 1) sees x -8..12, y -4..6.
    auto& camera = MakeCamera({2, 1, -10}, 5);
    auto& sprite = MakeSprite("Dot", {1, 1});
    sprite.GetTransform().SetPosition({5, 3, 0});
    Draw();
    Engine::Vector3 screen = camera.WorldToScreenPoint({5, 3, 0});
    // (5 + 8) * 10 = 130 and (3 + 4) * 10 = 70, with y up. In the target, y 70 is row 100 - 70 =
    // 30. The sprite is 10 px wide, so it covers x 125..135 and rows 25..35, and the black pixels
    // below are 2 px or more outside it.
    EXPECT_FLOAT_EQ(screen.x, 130);
    EXPECT_FLOAT_EQ(screen.y, 70);
    ExpectPixels(*renderer, {{130, 30, White},
                             {126, 26, White},
                             {133, 33, White},
                             {137, 30, Black},
                             {130, 37, Black},
                             {123, 30, Black}});
    // The way back must lead to the sprite's own position, so the two conversions are checked
    // against each other.
    Engine::Vector3 back = camera.ScreenToWorldPoint({130, 70, 0});
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 3, 1e-4);
}

TEST_F(WorldFixture, RotatedSpriteKeepsItsCentreAndTurnsItsTip) {
    Engine::ResetForTests();
    Resize(200, 200);
    MakeCamera({0, 0, -10}, 5);               // 20 px per unit
    auto& bar = MakeSprite("Bar", {4, 0.5f}); // 80 x 10 px
    bar.GetTransform().SetEulerAngles({0, 0, 90});
    Draw();
    // Upright now: x 95..105, y 60..140 in target pixels.
    ExpectPixels(*renderer, {{100, 100, White},
                             {100, 62, White},
                             {100, 138, White},
                             {100, 56, Black},
                             {130, 100, Black},
                             {70, 100, Black}});
    // The end of the bar is now 40 * 0.707 = 28 px right of the centre and 28 px above it, near
    // pixel (128, 72), and (126, 74) lies just inside. (135, 100) would be white if the bar still
    // lay flat, because it would then cover x 60..140.
    bar.GetTransform().SetEulerAngles({0, 0, 45});
    Draw();
    // The tip at 45 degrees: 40 px along the diagonal up and to the right.
    ExpectPixels(*renderer, {{100, 100, White}, {126, 74, White}, {135, 100, Black}});
}

// Both squares lie on the origin and cover the screen's centre. Top is made first, so only its
// higher sorting order can put red over blue; once the orders are equal, blue wins.
TEST_F(WorldFixture, SpritesDrawBySortingOrderThenHierarchy) {
    MakeCamera({0, 0, -10}, 5);
    auto& top = MakeSprite("Top", {2, 2});
    top.color = Color::Red();
    top.sortingOrder = 1;
    auto& below = MakeSprite("Below", {2, 2});
    below.color = Color::Blue();
    Draw();
    EXPECT_TRUE(Near(Px(100, 50), Red));
    top.sortingOrder = 0; // same order: the later object draws on top
    Draw();
    EXPECT_TRUE(Near(Px(100, 50), (Rgba{0, 0, 255, 255})));
}

} // namespace UITests

namespace UITests {

TEST_F(UIFixture, SlicedPanelHasNoSeamAtFractionalUiScales) {
    // A plain tinted panel over black: every pixel inside it is the tint, unless a slice falls
    // short of its neighbour and lets the black through. The reference canvas is fitted, so 720
    // and 1536 wide windows put edges on fractions of a pixel.
    const Color tint{0.9f, 0.6f, 0.2f, 1};
    // The tint in bytes: 0.9 * 255 = 229.5 rounds to 230, 0.6 * 255 = 153 and 0.2 * 255 = 51.
    const Rgba panel{230, 153, 51, 255};
    // The borders of 5 cut the sprite into nine slices. The image is plain white, so all of them
    // should come out in the same tint and any difference is a seam.
    auto plain = Render::Sprite::Create("white", Engine::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100, {5, 5, 5, 5});
    struct Case {
        int w, h;
        float x, y, width, height; // reference units from the bottom-left
    };
    // The scale is 720 / 1080 = 0.667 for the first window and 2048 / 1920 = 1.067 for the second.
    // An edge at x 157 then lands on 104.67 px, or on 167.47 px plus the 192 px bar at the left.
    const Case cases[] = {
        {720, 1280, 157, 820, 611, 200},
        {720, 1280, 100.6f, 300.2f, 401.3f, 133.7f},
        {720, 1280, 33.3f, 1500.1f, 777.7f, 90.4f},
        {1536, 2048, 157, 820, 611, 200},
        {1536, 2048, 100.6f, 300.2f, 401.3f, 133.7f},
        {1536, 2048, 33.3f, 1500.1f, 777.7f, 90.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
        Engine::ResetForTests();
        Resize(c.w, c.h);
        SceneObject& canvas = MakeCanvas("Canvas", 0, true);
        SceneObject& back = SceneObject::CreateUI("Back", &canvas);
        Stretch(back);
        back.AddComponent<UI::Image>().color = Color::Black();
        auto& image = MakeImage("Panel", canvas, c.x, c.y, c.width, c.height, tint);
        image.sprite = plain;
        image.type = UI::Image::Type::Sliced;
        Draw();
        const Engine::Rect r = UI::ScreenRectOf(image.RectTransform());
        int seams = 0;
        // Leaves out 2 px on each side, since an outer edge on a fraction of a pixel blends with
        // the backdrop and would count as a seam.
        for (int y = static_cast<int>(r.yMin()) + 2; y < static_cast<int>(r.yMax()) - 2; ++y)
            for (int x = static_cast<int>(r.xMin()) + 2; x < static_cast<int>(r.xMax()) - 2; ++x) {
                // The screen rect has y up and Px has y down, so the row is flipped: in a window
                // 1280 high, y 0 is row 1279.
                Rgba p = Px(x, c.h - 1 - y);
                // The backdrop is black, so a gap can only make a pixel darker. There is no
                // tolerance, so even a slight darkening in one channel counts.
                if (p.r < panel.r || p.g < panel.g || p.b < panel.b)
                    ++seams;
            }
        EXPECT_EQ(seams, 0);
    }
}

} // namespace UITests

namespace UITests {

namespace {
// Copies the picture row by row, pixel (x, y) at index y * w + x, so that whole frames can be
// compared with == and kept while the renderer draws the next one.
std::vector<Rgba> Frame(const Render::OffscreenRenderer& r, int w, int h) {
    std::vector<Rgba> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(r.ReadPixel(x, y));
    return out;
}
} // namespace

TEST_F(UIFixture, ChangedTextDrawsAsAFreshTextWould) {
    // A label drawn once keeps its layout; after each change it must draw what a label made
    // with the new settings draws.
    struct Case {
        const char* name;
        void (*change)(UI::Text&);
    };
    const Case cases[] = {
        {"string", [](UI::Text& t) { t.SetText("Other words here"); }},
        {"size", [](UI::Text& t) { t.fontSize = 28; }},
        {"bold", [](UI::Text& t) { t.bold = true; }},
        {"colour", [](UI::Text& t) { t.color = Color(0, 1, 0, 1); }},
        {"rect", [](UI::Text& t) { t.RectTransform().SetSizeDelta({90, 80}); }},
        {"alignment", [](UI::Text& t) { t.alignment = UI::TextAnchor::LowerRight; }},
        {"type-out", [](UI::Text& t) { t.maxVisibleCharacters = 5; }},
        {"line spacing", [](UI::Text& t) { t.lineSpacing = 1.6f; }},
    };
    // Each call resets the engine, so a Text returned earlier must not be used after the next
    // call. The change is applied before anything is drawn, which means the label has no layout
    // from an earlier draw to keep.
    auto build = [&](void (*change)(UI::Text&)) -> UI::Text& {
        Engine::ResetForTests();
        Resize(200, 100);
        SceneObject& canvas = MakeCanvas();
        SceneObject& label = MakeRect("Label", canvas, 10, 10, 180, 80);
        auto& text = label.AddComponent<UI::Text>();
        // Long enough to wrap in a width of 180 and with a coloured word in the middle, so that
        // the changes above have line breaks and tags to deal with.
        text.SetText("Stickwright <color=#ff0000>red</color> wraps");
        text.fontSize = 20;
        if (change != nullptr)
            change(text);
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI::Text& changed = build(nullptr);
        Draw();
        const auto before = Frame(*renderer, 200, 100);
        // The change is made on a label that has already been drawn, so any part of its layout
        // that is kept by mistake shows up in the next frame.
        c.change(changed);
        Draw();
        const auto after = Frame(*renderer, 200, 100);
        // The same change on a label that was never drawn gives the picture to compare with. From
        // here on, the label made first is no longer used.
        build(c.change);
        Draw();
        const auto fresh = Frame(*renderer, 200, 100);
        // The change has to be visible. If it altered no pixel, the comparison with the fresh
        // label would prove nothing.
        EXPECT_NE(after, before);
        // All 200 x 100 pixels must match exactly, without the tolerance of Near.
        EXPECT_EQ(after, fresh);
    }
}

} // namespace UITests
