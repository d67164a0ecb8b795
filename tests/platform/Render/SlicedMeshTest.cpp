// Nine-slicing: an upright panel's slices are drawn on whole pixels so neighbours meet, while a
// turned one keeps its exact, fractional corners.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Render/WorldRenderer.h"

using namespace Platform::Render;
using Platform::Engine::Color;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;

namespace {

// Keeps the positions of the geometry drawn through it.
class RecordingRenderer : public IRenderer {
public:
    // Kept in the order drawn, since the test finds the outer corners by index.
    std::vector<Vector2> positions;
    int Width() const override { return 800; }
    int Height() const override { return 600; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const Rect&, Color) override {}
    // Indices are ignored, so a vertex shared by several slices is recorded once. That is why nine
    // slices give 16 positions.
    void DrawGeometry(TextureId, std::span<const Vertex> vertices, std::span<const int>) override {
        for (const Vertex& v : vertices)
            positions.push_back(v.position);
    }
    void SetClip(std::optional<Rect>) override {}
    std::optional<Rect> Clip() const override { return std::nullopt; }
    TextureId LoadTexture(std::string_view) override { return 1; }
    Vector2 TextureSize(TextureId) const override { return {16, 16}; }
    TextureId TextTexture(std::string_view, TextStyle) override { return NoTexture; }
};

// True for negative whole numbers too, as floor leaves any whole number unchanged.
bool Whole(float v) {
    return v == std::floor(v);
}

} // namespace

TEST(SlicedMeshTest, UprightSlicesSitOnWholePixelsAndTurnedOnesKeepTheirCorners) {
    // Borders on all four sides cut the panel by four lines each way, and 4 times 4 crossings make
    // the 16 vertices. The unequal sizes put the inner lines at uneven places.
    const float quadBorder[4] = {0.1f, 0.2f, 0.15f, 0.25f};
    const float uvBorder[4] = {0.25f, 0.25f, 0.25f, 0.25f};
    struct Case {
        const char* name;
        Vector2 corners[4]; // top-left, top-right, bottom-right, bottom-left
        bool snapped;
    };
    // The first two cases are the same rectangle with its corners listed from a different start,
    // so its edges stay level and upright. In the third the top edge runs 173.2 across and 100
    // down, which is 30 degrees.
    const Case cases[] = {
        {"upright", {{10.3f, 20.6f}, {210.9f, 20.6f}, {210.9f, 97.2f}, {10.3f, 97.2f}}, true},
        {"upright, turned a quarter",
         {{210.9f, 20.6f}, {210.9f, 97.2f}, {10.3f, 97.2f}, {10.3f, 20.6f}},
         true},
        {"turned 30 degrees", {{10.3f, 20.6f}, {183.5f, 120.6f}, {145.2f, 186.9f}, {-27.9f, 86.9f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRenderer renderer;
        DrawSliced(renderer, 1, c.corners, Rect(0, 0, 1, 1), quadBorder, uvBorder, Color::White());
        ASSERT_EQ(renderer.positions.size(), 16u);
        int whole = 0;
        // A position counts only when both of its coordinates are whole.
        for (const Vector2& p : renderer.positions)
            whole += Whole(p.x) && Whole(p.y) ? 1 : 0;
        if (c.snapped) {
            EXPECT_EQ(whole, 16);
            // Each edge moves to the pixel it falls in, no further.
            EXPECT_EQ(renderer.positions[0],
                      (Vector2{std::floor(c.corners[0].x), std::floor(c.corners[0].y)}));
            // Vertex 15 lies diagonally opposite vertex 0, so it matches corner 2. In the first
            // case 210.9, 97.2 becomes 210, 97; rounding to the nearest pixel would give 211.
            EXPECT_EQ(renderer.positions[15],
                      (Vector2{std::floor(c.corners[2].x), std::floor(c.corners[2].y)}));
        } else {
            // Not even one position may be whole, so snapping only the inner lines would fail as
            // well.
            EXPECT_EQ(whole, 0);
            // The tolerance leaves room for float arithmetic while still catching a move to a
            // whole pixel, which would be at least 0.1 here.
            EXPECT_NEAR(renderer.positions[0].x, c.corners[0].x, 1e-4);
            EXPECT_NEAR(renderer.positions[15].y, c.corners[2].y, 1e-4);
        }
    }
}
