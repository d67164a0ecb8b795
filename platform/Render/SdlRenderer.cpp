/*
 * Draws through SDL's renderer while holding work back to save calls. Geometry gathers in one
 * batch until the texture, the blending, the clip or the kind of drawing changes; the frame's
 * clear waits beside it and is dropped when something opaque hides it. Textures live in a table
 * addressed by id, and sprites and text lines are cached on top of it by name and by style plus
 * text. Text unused for a while is released at the start of a frame, and its id is then given out
 * again.
 */
#include "platform/Render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/Core/Log.h"
#include "platform/Render/Fonts.h"

namespace Platform::Render {

namespace {

#ifndef SW_RESOURCES_DIR
#define SW_RESOURCES_DIR "game/Resources"
#endif

// One directory for all renderers in the process, built from the default on first use.
std::filesystem::path& SpritesDir() {
    static std::filesystem::path dir = std::filesystem::path(SW_RESOURCES_DIR) / "Sprites";
    return dir;
}

// Text textures unused for this many frames are released.
constexpr std::uint64_t TextKeepFrames = 120;

// Clamps, scales and rounds to the nearest byte: 0.5 gives 127.5, which becomes 128; 1.2 gives
// 255.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Reads 32-bit pixels with an alpha mask.
bool HasTranslucentPixel(const SDL_Surface* s) {
    // A pixel is opaque only when all its alpha bits are set. The scan stops at the first one that
    // is not, and steps by pitch because rows may be padded.
    const Uint32 alpha = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = 0;
            std::memcpy(&px, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            if ((px & alpha) != alpha)
                return true;
        }
    }
    return false;
}

} // namespace

// Work not yet sent to SDL. Empty indices mean that no geometry is queued, and then texture and
// blend have no meaning. A pending clear always belongs before the queued geometry.
struct SdlRenderer::Batch {
    std::optional<SDL_Color> clear; // of the frame, not yet done
    TextureId texture = NoTexture;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SdlRenderer::SdlRenderer(Key, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : renderer_(renderer), window_(window), surface_(surface), batch_(std::make_unique<Batch>()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Textures go before the renderer, since destroying an SDL renderer also frees its textures and
// would leave these pointers dangling. The target goes last, as the renderer draws on it. Released
// table slots hold null and are skipped.
SdlRenderer::~SdlRenderer() {
    for (auto& t : textures_)
        if (t.texture != nullptr)
            SDL_DestroyTexture(t.texture);
    SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
}

int SdlRenderer::Width() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::BeginFrame(Color clear) {
    // A batch refers to its texture by id alone, so leftovers must be drawn before the loop below
    // frees text textures.
    Flush();
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // With a limit of 120, a line last used in frame 10 survives frame 130 and is released in
        // frame 131.
        if (frame_ - it->second.lastUsed > TextKeepFrames) {
            FreeTexture(it->second.id);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    SetClip(std::nullopt);
    // Held back: an opaque fill of the whole target, as a camera's background, takes its place.
    batch_->clear = ToSdl(clear);
}

void SdlRenderer::EndFrame() {
    // This also performs a clear that is still waiting, so a frame without any drawing comes out
    // in the clear colour.
    Flush();
    SDL_RenderFlush(renderer_);
    if (window_ != nullptr)
        SDL_RenderPresent(renderer_);
}

void SdlRenderer::FillRect(const Rect& pixels, Color color) {
    SDL_Color c = ToSdl(color);
    // The fill may replace the clear only while no geometry is queued: that geometry would
    // otherwise be drawn over the fill instead of under it.
    if (c.a == 255 && batch_->clear && batch_->indices.empty() && CoversTarget(pixels)) {
        batch_->clear = c;
        return;
    }
    Flush();
    // A fully opaque fill gives the same pixels without blending, so the blending work is spared.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{pixels.x, pixels.y, pixels.width, pixels.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    if (vertices.empty() || indices.empty())
        return;
    // SDL refuses a whole call over one bad index: keep a bad call from spoiling the queue.
    const auto count = static_cast<int>(vertices.size());
    if (indices.size() % 3 != 0 ||
        std::any_of(indices.begin(), indices.end(), [count](int i) { return i < 0 || i >= count; }))
        return;
    // Untextured geometry counts as opaque: only its colours can make it translucent.
    bool opaque = texture == NoTexture || IsOpaque(texture);
    // Alpha is compared after rounding to a byte, as SDL will receive it: 0.999 becomes 255 and
    // counts as opaque.
    for (const Vertex& v : vertices)
        opaque = opaque && Byte(v.color.a) == 255;
    SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    Batch& b = *batch_;
    // One batch has one texture and one blend mode. Sending it before switching keeps the drawing
    // order.
    if (!b.indices.empty() && (b.texture != texture || b.blend != blend))
        Flush();
    b.texture = texture;
    b.blend = blend;
    // The caller's indices start at 0, so they are shifted past the vertices already queued: a
    // second quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(b.vertices.size());
    for (const Vertex& v : vertices)
        b.vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    for (int i : indices)
        b.indices.push_back(base + i);
}

// Geometry goes first because FlushGeometry itself performs or drops the clear before it draws.
// ApplyClear then has work only when no geometry was queued; the other order would lose the chance
// to skip a hidden clear.
void SdlRenderer::Flush() const {
    FlushGeometry();
    ApplyClear();
}

void SdlRenderer::ApplyClear() const {
    Batch& b = *batch_;
    if (!b.clear)
        return;
    SDL_SetRenderDrawColor(renderer_, b.clear->r, b.clear->g, b.clear->b, b.clear->a);
    SDL_RenderClear(renderer_);
    b.clear.reset();
}

// The clip is rounded in the same way as in SetClip, so the test matches the pixels SDL will
// really let through. A wrong yes would leave old pixels showing, as the callers drop or recolour
// the clear on it.
bool SdlRenderer::CoversTarget(const Rect& pixels) const {
    const float w = static_cast<float>(Width());
    const float h = static_cast<float>(Height());
    if (clip_ && (std::lround(clip_->xMin()) > 0 || std::lround(clip_->yMin()) > 0 ||
                  std::lround(clip_->xMax()) < std::lround(w) || std::lround(clip_->yMax()) < std::lround(h)))
        return false;
    // SDL truncates a rectangle's position and size to whole pixels.
    return pixels.xMin() <= 0 && pixels.yMin() <= 0 && pixels.xMax() >= w && pixels.yMax() >= h &&
           std::trunc(pixels.x) + std::trunc(pixels.width) >= w &&
           std::trunc(pixels.y) + std::trunc(pixels.height) >= h;
}

void SdlRenderer::FlushGeometry() const {
    Batch& b = *batch_;
    if (b.indices.empty())
        return;
    if (b.clear && b.blend == SDL_BLENDMODE_NONE && b.vertices.size() == 4 && b.indices.size() == 6) {
        // One opaque quad over the whole target, as a full-screen background, hides the clear.
        float x0 = b.vertices[0].position.x, x1 = x0, y0 = b.vertices[0].position.y, y1 = y0;
        for (const SDL_Vertex& v : b.vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        // Each vertex must sit on a corner of the bounding box. A rotated quad fails this: its box
        // may cover the target while its own corners leave parts bare.
        bool upright = true;
        for (const SDL_Vertex& v : b.vertices)
            upright = upright && (v.position.x == x0 || v.position.x == x1) &&
                      (v.position.y == y0 || v.position.y == y1);
        if (upright && CoversTarget(Rect::MinMax(x0, y0, x1, y1)))
            b.clear.reset();
    }
    ApplyClear();
    // SDL takes the blend mode from the texture, or from the renderer when there is none. It is
    // set for each batch because one texture may be drawn opaque now and tinted translucent later.
    SDL_Texture* texture = Lookup(b.texture);
    if (texture != nullptr)
        SDL_SetTextureBlendMode(texture, b.blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, b.blend);
    SDL_RenderGeometry(renderer_, texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                       b.indices.data(), static_cast<int>(b.indices.size()));
    ++geometryCalls_;
    // Emptying the vectors keeps their memory for the next batch.
    b.vertices.clear();
    b.indices.clear();
}

void SdlRenderer::SetClip(std::optional<Rect> pixels) {
    // Queued geometry belongs under the old clip, so it must go out before clip_ changes;
    // CoversTarget reads clip_ as well.
    FlushGeometry(); // the clear ignores the clip, so it may wait
    clip_ = pixels;
    if (!pixels) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outwards at the minimum and inwards at the maximum would lose edge pixels of a
    // viewport that sits on half pixels; rounding both ends keeps neighbouring masks seamless.
    int x0 = static_cast<int>(std::lround(pixels->xMin()));
    // Two viewports that meet at 10.5 both round that edge to 11, so one ends where the next
    // begins, without gap or overlap.
    int y0 = static_cast<int>(std::lround(pixels->yMin()));
    int x1 = static_cast<int>(std::lround(pixels->xMax()));
    int y1 = static_cast<int>(std::lround(pixels->yMax()));
    // SDL treats an empty clip rectangle as "no clip"; a one-pixel rectangle off the target clips everything.
    SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// An id is the table index plus one, which leaves 0 for NoTexture: the first texture sits in slot
// 0 and has id 1. Released slots are filled before the table grows.
TextureId SdlRenderer::AddTexture(SDL_Texture* texture, int width, int height, bool opaque) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!freeIds_.empty()) {
        TextureId id = freeIds_.back();
        freeIds_.pop_back();
        textures_[id - 1] = {texture, width, height, opaque};
        return id;
    }
    textures_.push_back({texture, width, height, opaque});
    return static_cast<TextureId>(textures_.size());
}

// The caller keeps and frees the surface passed in. Text skips the opacity scan and is always
// marked translucent.
TextureId SdlRenderer::MakeTexture(SDL_Surface* pixels, bool text) {
    bool opaque = false;
    if (!text) {
        // The scan needs 32-bit pixels with an alpha mask, whatever format the image was decoded
        // to. This copy serves the scan alone and is not uploaded.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb == nullptr)
            return NoTexture;
        opaque = !HasTranslucentPixel(argb);
        SDL_FreeSurface(argb);
    }
    // On a memory target an opaque texture takes the target's own pixel format, so that an
    // unblended copy is a plain row copy. Translucent ones keep the format SDL picks: it decides
    // which of SDL's blend routines runs, and they round translucent edges differently.
    SDL_Surface* upload = pixels;
    if (opaque && surface_ != nullptr && pixels->format->format != surface_->format->format)
        upload = SDL_ConvertSurfaceFormat(pixels, surface_->format->format, 0);
    TextureId id = NoTexture;
    if (upload != nullptr)
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, upload))
            id = AddTexture(t, upload->w, upload->h, opaque);
    // Only a converted copy is freed here, never the caller's surface.
    if (upload != pixels && upload != nullptr)
        SDL_FreeSurface(upload);
    return id;
}

// Call it once per live id: each call puts the id on the free list, and an id listed twice would
// be given to two textures. The table never shrinks, so other ids stay valid.
void SdlRenderer::FreeTexture(TextureId id) {
    if (id == NoTexture || id > textures_.size())
        return;
    auto& entry = textures_[id - 1];
    if (entry.texture != nullptr)
        SDL_DestroyTexture(entry.texture);
    entry = {};
    freeIds_.push_back(id);
}

// An unknown or absent id gives null, which SDL draws as untextured colour.
SDL_Texture* SdlRenderer::Lookup(TextureId id) const {
    if (id == NoTexture || id > textures_.size())
        return nullptr;
    return textures_[id - 1].texture;
}

bool SdlRenderer::IsOpaque(TextureId texture) const {
    return texture != NoTexture && texture <= textures_.size() && textures_[texture - 1].opaque;
}

TextureId SdlRenderer::Placeholder() {
    if (placeholder_ != NoTexture)
        return placeholder_;
    // Magenta and black squares: impossible to mistake for a real sprite.
    constexpr int N = 16;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, N, N, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr)
        return NoTexture;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Squares are 4 pixels wide: pixel (5, 2) is in column 1, row 0, an odd sum, so it is
            // black.
            bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            Uint32 px =
                magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
            *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = px;
        }
    placeholder_ = MakeTexture(s, false);
    SDL_FreeSurface(s);
    return placeholder_;
}

TextureId SdlRenderer::LoadTexture(std::string_view name) {
    std::string key(name);
    if (auto it = byName_.find(key); it != byName_.end())
        return it->second;
    TextureId id = NoTexture;
    // Names are relative to the sprites directory: subfolders are allowed, but a leading slash or
    // ".." goes straight to the placeholder without touching the disk.
    bool safeName = !key.empty() && key.find("..") == std::string::npos && key.front() != '/';
    if (safeName) {
        std::filesystem::path path = SpritesDirectory() / (key + ".png");
        if (SDL_Surface* s = IMG_Load(path.string().c_str())) {
            id = MakeTexture(s, false);
            SDL_FreeSurface(s);
        }
    }
    if (id == NoTexture) {
        Log::Warning("[Render] sprite \"" + key + "\" not found in " + SpritesDirectory().string() +
                     "; drawing a placeholder");
        id = Placeholder();
    }
    // The placeholder is stored under the missing name too, so the disk is searched and the
    // warning given once per name. Several names can therefore share one id.
    byName_.emplace(std::move(key), id);
    return id;
}

Vector2 SdlRenderer::TextureSize(TextureId texture) const {
    if (texture == NoTexture || texture > textures_.size())
        return {};
    const auto& e = textures_[texture - 1];
    return {static_cast<float>(e.width), static_cast<float>(e.height)};
}

// Ask for the texture again in each frame that draws it instead of keeping the id: asking renews
// lastUsed, and a released id may later stand for another texture. Failures give NoTexture and are
// not cached.
TextureId SdlRenderer::TextTexture(std::string_view utf8, TextStyle style) {
    if (utf8.empty())
        return NoTexture;
    // Size and weight are part of the key: bold "Hi" at 32 pixels is stored as "32b:Hi".
    std::string key = std::to_string(style.pixelSize) + (style.bold ? "b:" : "r:");
    key.append(utf8);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.id;
    }
    auto* font = static_cast<TTF_Font*>(Fonts::Handle(style));
    if (font == nullptr)
        return NoTexture;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string text(utf8);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (s == nullptr)
        return NoTexture;
    TextureId id = MakeTexture(s, true);
    SDL_FreeSurface(s);
    if (id != NoTexture)
        texts_.emplace(std::move(key), TextEntry{id, frame_});
    return id;
}

// Applies to later loads only; names a renderer has already looked up keep their textures.
void SdlRenderer::SetSpritesDirectory(std::filesystem::path directory) {
    SpritesDir() = std::move(directory);
}

std::filesystem::path SdlRenderer::SpritesDirectory() {
    return SpritesDir();
}

} // namespace Platform::Render
