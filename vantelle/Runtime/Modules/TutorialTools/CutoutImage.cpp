/*
 * Draws a dimmed rectangle with a clear hole, an ellipse or a rounded box, whose edge fades out
 * over a feather. The hole's centre, size, shape and corner radius and the dim's alpha come from
 * the material's properties; the shape is built here as plain triangles. Draw lays dim bands
 * around the hole's box, fills the box corners, adds the feather ring, and submits it all clipped
 * to the image's rectangle.
 */
#include "vantelle/Runtime/Modules/TutorialTools/CutoutImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/Engine/Screen.h"
#include "platform/Render/WorldRenderer.h"

namespace Marrowfen::Vantelle::TutorialTools {

using Platform::Engine::Color;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;

namespace {

// Segments per quarter turn: 12 steps of 7.5 degrees, so 13 points for each corner.
constexpr int CornerSegments = 12;

bool Finite(float v) {
    return std::isfinite(v);
}

// An empty second argument means no limit, while an empty result means nothing is left to draw.
// Rectangles that only touch, such as 0 to 100 and 100 to 200, count as no overlap.
std::optional<Rect> Intersect(const Rect& a, const std::optional<Rect>& b) {
    if (!b)
        return a;
    const float x0 = std::max(a.xMin(), b->xMin());
    const float y0 = std::max(a.yMin(), b->yMin());
    const float x1 = std::min(a.xMax(), b->xMax());
    const float y1 = std::min(a.yMax(), b->yMax());
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    return Rect::MinMax(x0, y0, x1, y1);
}

} // namespace

void CutoutImage::AddVertex(Vector2 position, Color c) {
    vertices_.push_back(Platform::Render::Vertex{position, c, {0, 0}});
}

void CutoutImage::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    // Taken before the vertices are added, so the indices point at these three.
    const int first = static_cast<int>(vertices_.size());
    AddVertex(a, color);
    AddVertex(b, color);
    AddVertex(c, color);
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

// Splits along the diagonal from a to c, so the corners must be given in order around the edge.
void CutoutImage::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void CutoutImage::Draw(Platform::UI::UIDrawContext& context) {
    // Without a material there is no hole to read, so it draws as an ordinary image.
    if (!material) {
        Image::Draw(context);
        return;
    }
    const CutoutMaterial::Properties& ids = CutoutMaterial::CutoutProperties();
    Color dim = color * StateTint();
    // Replaces the alpha of the image's colour. A material alpha of 0.8 with a full tint and a
    // context alpha of 0.5 gives 0.4.
    dim.a = std::clamp(material->GetFloat(ids.alpha), 0.0f, 1.0f) * StateTint().a * context.alpha;
    // Written as a negation so that a NaN alpha is turned away as well.
    if (!(dim.a > 0))
        return;
    // Same colour with no alpha, so the feather changes only in opacity and not in hue.
    const Color clear = dim.WithAlpha(0);

    // The overlay is drawn axis-aligned over the target rectangle its rect covers.
    Vector2 corners[4];
    LocalRectToTarget(context, RectTransform().GetRect(), corners);
    // Takes the box around all four corners, since their order changes if the rectangle is flipped
    // or turned.
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vector2& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (!(right > left && bottom > top))
        return;

    // The buffers are members reused between draws; left uncleared, they would draw the previous
    // shape again.
    vertices_.clear();
    indices_.clear();
    const float screenWidth = static_cast<float>(Platform::Engine::Screen::Width());
    const float screenHeight = static_cast<float>(Platform::Engine::Screen::Height());
    const auto centre = material->GetVector(ids.center);
    const auto size = material->GetVector(ids.size);
    // Sizes are fractions of the screen: 0.5 on a width of 1920 gives a half width of 480.
    const float halfWidth = size[0] * screenWidth / 2;
    const float halfHeight = size[1] * screenHeight / 2;
    const Vector2 c = Platform::Render::WorldRenderer::ScreenToTarget(
        context.renderer, {centre[0] * screenWidth, centre[1] * screenHeight});

    // An empty, negative or non-finite hole dims the whole rectangle instead of feeding bad
    // numbers into the geometry.
    if (!(halfWidth > 0 && halfHeight > 0) || !Finite(halfWidth) || !Finite(halfHeight) || !Finite(c.x) ||
        !Finite(c.y)) {
        AddQuad({left, top}, {right, top}, {right, bottom}, {left, bottom}, dim);
    } else {
        // Shape 0 keeps the half sizes as radii, which makes an ellipse. Other shapes use one
        // radius for both axes, held to the smaller half so that opposite corners cannot cross:
        // halves of 100 and 30 allow at most 30.
        float rx = halfWidth;
        float ry = halfHeight;
        if (material->GetInt(ids.shape) != 0) {
            const float radius = material->GetFloat(ids.cornerRadius) * screenWidth;
            rx = ry = std::clamp(Finite(radius) ? radius : 0.0f, 0.0f, std::min(halfWidth, halfHeight));
        }
        // A negative or non-finite feather becomes 0, which gives a hard edge.
        const float f = std::max(0.0f, Finite(featherPixels) ? featherPixels : 0.0f);
        // The box includes the feather: centre 500, half width 100 and feather 10 span 390 to 610.
        const float boxLeft = c.x - halfWidth - f, boxRight = c.x + halfWidth + f;
        const float boxTop = c.y - halfHeight - f, boxBottom = c.y + halfHeight + f;

        // The dim around the hole's box: bands above and below, then beside it.
        if (boxTop > top)
            AddQuad({left, top}, {right, top}, {right, boxTop}, {left, boxTop}, dim);
        if (boxBottom < bottom)
            AddQuad({left, boxBottom}, {right, boxBottom}, {right, bottom}, {left, bottom}, dim);
        // The side strips stop where the upper and lower bands begin; overlapping translucent
        // quads would show as darker stripes.
        const float bandTop = std::max(top, boxTop), bandBottom = std::min(bottom, boxBottom);
        if (bandBottom > bandTop) {
            if (boxLeft > left)
                AddQuad({left, bandTop}, {boxLeft, bandTop}, {boxLeft, bandBottom}, {left, bandBottom}, dim);
            if (boxRight < right)
                AddQuad({boxRight, bandTop}, {right, bandTop}, {right, bandBottom}, {boxRight, bandBottom},
                        dim);
        }

        // Inside the box: the corners outside the feather's outer edge, then the feather ring from
        // the hole's edge (clear) to that outer edge (dim). Corners go clockwise on the target
        // (y down), each a quarter of an ellipse around its centre.
        struct Corner {
            float sx, sy, from;
        };
        constexpr float Pi = std::numbers::pi_v<float>;
        // With y pointing down, angle Pi points left and 1.5 Pi up, so the first corner sweeps
        // from the left edge to the top. Each corner starts at the angle where the one before
        // ended, which keeps the outline continuous.
        const Corner order[] = {{-1, -1, Pi}, {1, -1, 1.5f * Pi}, {1, 1, 0}, {-1, 1, 0.5f * Pi}};
        Vector2 firstInner{}, firstOuter{}, lastInner{}, lastOuter{};
        bool started = false;
        for (const Corner& corner : order) {
            // Lies one radius in from the hole's edges: a half width of 100 and a radius of 30 put
            // it 70 from the centre. For an ellipse all four fall on the centre itself.
            const Vector2 arcCentre{c.x + corner.sx * (halfWidth - rx), c.y + corner.sy * (halfHeight - ry)};
            const Vector2 boxCorner{c.x + corner.sx * (halfWidth + f), c.y + corner.sy * (halfHeight + f)};
            // Includes both ends of the arc. The first point of the next corner then joins to the
            // last of this one, which draws the straight edge between them.
            for (int i = 0; i <= CornerSegments; ++i) {
                const float angle = corner.from + 0.5f * Pi * static_cast<float>(i) / CornerSegments;
                const float cosine = std::cos(angle), sine = std::sin(angle);
                const Vector2 inner{arcCentre.x + rx * cosine, arcCentre.y + ry * sine};
                const Vector2 outer{arcCentre.x + (rx + f) * cosine, arcCentre.y + (ry + f) * sine};
                if (started) {
                    // Fans out from the box corner to fill what lies beyond the feather. On a
                    // straight edge the three points are in line and the triangle covers nothing.
                    AddTriangle(boxCorner, lastOuter, outer, dim);
                    const int first = static_cast<int>(vertices_.size());
                    // The ring's vertices differ in alpha, clear inside and dim outside, and
                    // blending between them makes the soft edge.
                    AddVertex(lastInner, clear);
                    AddVertex(lastOuter, dim);
                    AddVertex(outer, dim);
                    AddVertex(inner, clear);
                    indices_.insert(indices_.end(),
                                    {first, first + 1, first + 2, first, first + 2, first + 3});
                } else {
                    // The very first point has nothing to join to yet; it is kept for closing the
                    // ring.
                    firstInner = inner;
                    firstOuter = outer;
                    started = true;
                }
                lastInner = inner;
                lastOuter = outer;
            }
        }
        // Closes the ring along the left edge, from the end of the last corner to the start of the
        // first. No corner fill is needed, as this piece reaches the side of the box.
        const int first = static_cast<int>(vertices_.size());
        AddVertex(lastInner, clear);
        AddVertex(lastOuter, dim);
        AddVertex(firstOuter, dim);
        AddVertex(firstInner, clear);
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    const std::optional<Rect> outerClip = context.renderer.Clip();
    // A hole near or past the rectangle's edge produces geometry outside it, which this clip cuts
    // off.
    const std::optional<Rect> clip = Intersect(Rect::MinMax(left, top, right, bottom), outerClip);
    if (!clip)
        return;
    context.renderer.SetClip(clip);
    context.renderer.DrawGeometry(Platform::Render::NoTexture, vertices_, indices_);
    // Puts back the clip found on entry, even when that was none, so later drawing is not limited
    // to this rectangle.
    context.renderer.SetClip(outerClip);
}

} // namespace Marrowfen::Vantelle::TutorialTools
