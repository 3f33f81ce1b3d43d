#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <cstring>

#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace q7 {
namespace {

RenderDevice* current = nullptr;
unsigned lastGeneration = 0;

Uint8 Byte(float value) {
    return static_cast<Uint8>(std::lrint(Clamp01(value) * 255));
}

/// The corner at these texture coordinates, interpolated across a rectangle of a sprite from its corner 0.
Corner CornerAt(const std::array<Corner, 4>& whole, Vec2 uv) {
    const Vec2 a = whole[0].uv;
    const Vec2 b = whole[2].uv;
    const Vec2 s = (uv - a) / (b - a);
    const auto mix = [&](auto field) {
        return Lerp(Lerp(whole[0].*field, whole[1].*field, s.x), Lerp(whole[3].*field, whole[2].*field, s.x), s.y);
    };
    return Corner{mix(&Corner::position), uv, mix(&Corner::color)};
}

/// Whether the texture coordinates are those of a rectangle of the sprite, as Painter::Rect gives them.
bool IsUvRect(const std::array<Corner, 4>& corners) {
    const Vec2 a = corners[0].uv;
    const Vec2 b = corners[2].uv;
    return corners[1].uv == Vec2(b.x, a.y) && corners[3].uv == Vec2(a.x, b.y) && a.x != b.x && a.y != b.y;
}

/// Shrinks a rectangle of a sprite, as Painter::Rect gives it, to the part of the sprite that shows anything. Large art
/// often has wide clear margins, and a software renderer pays for every pixel of them. Other quads stay whole. False if
/// nothing shows.
bool ClipToShown(std::array<Corner, 4>& corners, const Bounds& shown) {
    if (!IsUvRect(corners)) return true;
    const Vec2 a = corners[0].uv;
    const Vec2 b = corners[2].uv;
    const Vec2 low = glm::min(a, b);
    const Vec2 high = glm::max(a, b);
    const Vec2 from = glm::max(low, shown.min);
    const Vec2 to = glm::min(high, shown.max);
    if (from.x >= to.x || from.y >= to.y) return false;
    if (from == low && to == high) return true;

    const std::array<Corner, 4> whole = corners;
    const auto at = [&](Vec2 uv) { return CornerAt(whole, uv); };
    const Vec2 first(a.x < b.x ? from.x : to.x, a.y < b.y ? from.y : to.y);
    const Vec2 last(a.x < b.x ? to.x : from.x, a.y < b.y ? to.y : from.y);
    corners = {{at(first), at({last.x, first.y}), at(last), at({first.x, last.y})}};
    return true;
}

/// Whether a quad shows its texels one to a pixel, turned only by quarter turns or mirrored. There nearest filtering
/// draws what linear filtering would, at much less cost to a software renderer: the backdrops, and most art in a
/// window of the canvas's size or half of it.
bool IsOneToOne(const std::array<SDL_Vertex, 4>& quad, Vec2 textureSize) {
    constexpr float kSlack = 1e-3f;
    const auto point = [](const SDL_Vertex& v) { return Vec2(v.position.x, v.position.y); };
    const auto texel = [&](const SDL_Vertex& v) { return Vec2(v.tex_coord.x, v.tex_coord.y) * textureSize; };
    const Vec2 across = texel(quad[1]) - texel(quad[0]);
    const Vec2 up = texel(quad[3]) - texel(quad[0]);
    // Only a rectangle of texels, as Painter::Rect gives, on a parallelogram of pixels.
    const Vec2 skew = point(quad[2]) - point(quad[1]) - point(quad[3]) + point(quad[0]);
    if (across.y != 0 || up.x != 0 || across.x == 0 || up.y == 0 || glm::length(skew) > 0.5f) return false;
    const auto unitAlongAxis = [&](Vec2 step) {
        const Vec2 size = glm::abs(step);
        return std::abs(std::max(size.x, size.y) - 1) < kSlack && std::min(size.x, size.y) < kSlack;
    };
    return unitAlongAxis((point(quad[1]) - point(quad[0])) / across.x) &&
           unitAlongAxis((point(quad[3]) - point(quad[0])) / up.y);
}

/// Whether a quad is a rectangle of pixels, all of one colour.
bool IsOneColourRect(const std::array<SDL_Vertex, 4>& quad) {
    constexpr float kSlack = 1e-3f;
    const auto near = [](float a, float b) { return std::abs(a - b) < kSlack; };
    const auto& [a, b, c, d] = quad;
    const bool alongX = near(a.position.y, b.position.y) && near(b.position.x, c.position.x) &&
                        near(c.position.y, d.position.y) && near(d.position.x, a.position.x);
    const bool alongY = near(a.position.x, b.position.x) && near(b.position.y, c.position.y) &&
                        near(c.position.x, d.position.x) && near(d.position.y, a.position.y);
    return (alongX || alongY) && std::ranges::all_of(quad, [&](const SDL_Vertex& v) {
               return std::memcmp(&v.color, &a.color, sizeof(SDL_Color)) == 0;
           });
}

/// About the pixels that a quad covers.
float PixelsOf(const std::array<SDL_Vertex, 4>& quad) {
    const auto step = [&](int to) {
        return glm::abs(Vec2(quad[to].position.x - quad[0].position.x, quad[to].position.y - quad[0].position.y));
    };
    return std::max(step(1).x, step(1).y) * std::max(step(3).x, step(3).y);
}

/// The filtering of a texture is no part of a queued batch, so the batches queued with the old one are drawn first.
void SetNearest(SDL_Renderer* renderer, SDL_Texture* texture, bool nearest) {
    const SDL_ScaleMode wanted = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    if (mode == wanted) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, wanted);
}

SDL_Renderer* MakeRenderer(SDL_Window* window) {
    // A software renderer links every shader program of SDL's renderer when it is made, and keeps about 9 MB for them.
    // The fixed pipeline draws the same pixels and builds only what it is asked to draw.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_OPENGL_SHADERS, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

}  // namespace

RenderDevice* RenderDevice::Current() {
    return current;
}

RenderDevice::RenderDevice(SDL_Window* window)
    : m_Renderer(MakeRenderer(window), SDL_DestroyRenderer), m_Atlas(m_Renderer.get()) {
    if (!m_Renderer) throw std::runtime_error(fmt::format("OpenGL is not available: {}", SDL_GetError()));
    current = this;
    // A page that grows moves to a bigger texture, so what is queued from it is drawn first.
    m_Atlas.beforeGrowing = [this] { Flush(); };
    ReleaseTextures();
    Measure();
}

RenderDevice::~RenderDevice() {
    current = nullptr;
}

Bounds RenderDevice::CanvasArea(Vec2 outputSize) {
    const Vec2 size = glm::round(kCanvasSize * std::min(outputSize.x / kCanvasSize.x, outputSize.y / kCanvasSize.y));
    const Vec2 corner = glm::floor((outputSize - size) * 0.5f);
    return {corner, corner + size};
}

void RenderDevice::Measure() {
    constexpr float kTallestHalved = 1120;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer.get(), &width, &height);
    m_OutputSize = Vec2(width, height);
    m_Canvas = CanvasArea(m_OutputSize);
    const bool halved = m_Canvas.Size().y <= kTallestHalved;
    if (std::exchange(m_Halved, halved) != halved) ReleaseTextures();
}

void RenderDevice::ReleaseTextures() {
    const bool held = m_Atlas.TextureCount() > 0;
    EmptyAtlas();
    if (!held) return;
    // The driver frees a texture only once it has drawn without it. A pixel, which the next picture clears, lets the
    // old scene's pages go before the new scene makes its own.
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_SetRenderDrawColor(m_Renderer.get(), 0, 0, 0, 255);
    SDL_RenderFillRect(m_Renderer.get(), &pixel);
    SDL_RenderFlush(m_Renderer.get());
}

void RenderDevice::EmptyAtlas() {
    m_Atlas.Clear();
    m_PlaceFirst = true;
    m_TexturesNeeded = 0;
    m_Texture = nullptr;
    m_Generation = ++lastGeneration;
}

RenderDevice::Prepared RenderDevice::Prepare(const SpriteData& sprite) {
    const auto usedOfHalf = [](glm::ivec2 whole, const Pixels& half) {
        return Vec2(whole) * 0.5f / Vec2(half.width, half.height);
    };
    // Baked art that this window shows at half its size or less comes baked so, as halving it here would: it is read
    // and unpacked four times as fast.
    const auto halves = [&](int width) { return m_Halved && static_cast<float>(width) + 1 >= sprite.size.x; };
    if (!sprite.halfFile.empty() && halves(sprite.halfOf.x)) {
        ++m_FilesRead;
        Pixels half = Pixels::Decode(Assets::ReadFile(sprite.halfFile).value_or(""));
        if (!half.rgba.empty()) return {std::move(half), usedOfHalf(sprite.halfOf, half)};
        Log::Error("{} is missing or broken", sprite.halfFile);
    }

    Pixels pixels;
    if (!sprite.whiteAlpha.empty()) {
        pixels = {sprite.pixels.width, sprite.pixels.height, std::vector<uint8_t>(sprite.whiteAlpha.size() * 4, 255)};
        for (size_t i = 0; i < sprite.whiteAlpha.size(); ++i) pixels.rgba[4 * i + 3] = sprite.whiteAlpha[i];
    } else if (sprite.file.empty()) {
        pixels = sprite.pixels;
    } else {
        ++m_FilesRead;
        pixels = Pixels::Decode(Assets::ReadFile(sprite.file).value_or(""));
        if (pixels.rgba.empty()) {
            Log::Error("{} is missing or broken", sprite.file);
            pixels = {1, 1, {0, 0, 0, 0}};
        }
    }
    pixels.Premultiply();

    if (!halves(pixels.width)) return {std::move(pixels)};
    Pixels half = pixels.Halved();
    return {std::move(half), usedOfHalf({pixels.width, pixels.height}, half)};
}

void RenderDevice::Preload(SpriteData& sprite) {
    Place(sprite, false);
}

const SpriteData::Placement& RenderDevice::Place(SpriteData& sprite, bool silhouette, bool covers) {
    SpriteData::Placement& placement = silhouette ? sprite.silhouette : sprite.picture;
    if (placement.generation == m_Generation && (covers || placement.patches.empty())) return placement;

    // Baked art is decoded again rather than kept: the copy in the atlas is the only one.
    Prepared prepared = Prepare(sprite);
    std::vector<uint8_t>& bytes = prepared.pixels.rgba;
    for (size_t i = 0; silhouette && i < bytes.size(); ++i) bytes[i] = bytes[i | 3];
    placement = m_Atlas.Add(prepared.pixels, prepared.used, !covers);
    placement.generation = m_Generation;
    return placement;
}

void RenderDevice::AddQuad(const SpriteData::Placement& placement, std::array<Corner, 4> corners) {
    if (m_PlacingOnly) return;
    if (placement.fill) {
        AddPatched(placement, corners);
        return;
    }
    m_OnlyBackdrop = false;
    if (!ClipToShown(corners, placement.shown)) return;
    const bool opaque =
        placement.opaque && std::ranges::all_of(corners, [](const Corner& c) { return Byte(c.color.a) == 255; });
    const Vec2 cut = placement.clearCorners;
    if (cut == Vec2(0) || !IsUvRect(corners) || glm::abs(corners[2].uv - corners[0].uv) != Vec2(1)) {
        Queue(placement, corners, opaque);
        return;
    }
    // A round picture, such as a cloud or a glow, is drawn as an octagon, which leaves out a sixth of the square's
    // pixels: a middle band and two trapezoids. Filtering costs the most, so a quad drawn without it stays whole.
    const std::array<SDL_Vertex, 4> whole = Vertices(placement, corners);
    constexpr float kLeastPixels = 4000;
    if (PixelsOf(whole) < kLeastPixels || IsOneToOne(whole, placement.page->size)) {
        Queue(placement, corners, opaque);
        return;
    }
    const Vec2 low = glm::min(corners[0].uv, corners[2].uv);
    const Vec2 high = glm::max(corners[0].uv, corners[2].uv);
    const auto at = [&](float u, float v) {
        return CornerAt(corners, {Lerp(low.x, high.x, u), Lerp(low.y, high.y, v)});
    };
    const float cx = cut.x;
    const float cy = cut.y;
    Queue(placement, {at(0, cy), at(1, cy), at(1, 1 - cy), at(0, 1 - cy)}, opaque);
    Queue(placement, {at(cx, 0), at(1 - cx, 0), at(1, cy), at(0, cy)}, opaque);
    Queue(placement, {at(0, 1 - cy), at(1, 1 - cy), at(1 - cx, 1), at(cx, 1)}, opaque);
}

void RenderDevice::AddPatched(const SpriteData::Placement& placement, const std::array<Corner, 4>& corners) {
    // The colour is drawn without a texture, which costs a software renderer next to nothing when nothing shows
    // through, and then the parts that differ over it, filtered as the whole picture would be.
    std::array<Corner, 4> filled = corners;
    for (Corner& corner : filled) corner.color = corner.color * *placement.fill;
    const bool opaque = std::ranges::all_of(corners, [](const Corner& c) { return Byte(c.color.a) == 255; });
    const std::array<SDL_Vertex, 4> fill = Vertices(m_Untextured, filled);
    const bool sameColour =
        m_Backdrop.empty() || std::memcmp(&m_Backdrop[0][0].color, &fill[0].color, sizeof(SDL_Color)) == 0;
    if (m_ClearPending && m_OnlyBackdrop && opaque && sameColour && m_Clip.min == m_Canvas.min &&
        m_Clip.max == m_Canvas.max && IsOneColourRect(fill)) {
        m_Backdrop.push_back(fill);
    } else {
        m_OnlyBackdrop = false;
        Queue(m_Untextured, filled, opaque);
    }
    if (placement.patches.empty() || !IsUvRect(corners)) return;
    const SpriteData::Placement& first = placement.patches.front();
    const std::array<SDL_Vertex, 4> whole = Vertices(first, corners);
    const Quad like{IsOneToOne(whole, first.page->size), PixelsOf(whole)};
    for (const SpriteData::Placement& patch : placement.patches) {
        std::array<Corner, 4> part = corners;
        if (ClipToShown(part, patch.shown)) Queue(patch, part, opaque, like);
    }
}

std::array<SDL_Vertex, 4> RenderDevice::Vertices(const SpriteData::Placement& placement,
                                                 const std::array<Corner, 4>& corners) const {
    std::array<SDL_Vertex, 4> vertices{};
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto& [position, uv, color] = corners[i];
        const Vec2 at = m_WorldToOutput.Point(position);
        const Vec2 texel = placement.area.min + placement.area.Size() * Vec2(Clamp01(uv.x), 1 - Clamp01(uv.y));
        const Vec2 coordinate = texel / placement.page->size;
        vertices[i] = {
            {at.x, at.y}, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}, {coordinate.x, coordinate.y}};
    }
    return vertices;
}

void RenderDevice::Queue(const SpriteData::Placement& placement, const std::array<Corner, 4>& corners, bool opaque,
                         std::optional<Quad> like) {
    const std::array<SDL_Vertex, 4> vertices = Vertices(placement, corners);
    if (placement.page != m_Texture) {
        Flush();
        m_Texture = placement.page;
    }
    if (opaque != m_Opaque) {
        Flush();
        m_Opaque = opaque;
    }
    m_Quads.push_back(like.value_or(Quad{IsOneToOne(vertices, m_Texture->size), PixelsOf(vertices)}));
    for (const int index : {0, 1, 2, 0, 2, 3}) m_Vertices.push_back(vertices[index]);
}

void RenderDevice::BeginDrawing() {
    if (!std::exchange(m_ClearPending, false)) return;
    std::ranges::sort(m_Backdrop, {}, [](const std::array<SDL_Vertex, 4>& quad) {
        return std::min(quad[0].position.y, quad[2].position.y);
    });
    // The rectangles must run the picture's whole width, one under the other from its top to its bottom, as a backdrop
    // tiled down the view does.
    constexpr float kSlack = 0.01f;
    float bottom = 0;
    for (const auto& quad : m_Backdrop) {
        const auto [low, high] = std::minmax({quad[0].position.y, quad[2].position.y});
        const auto [left, right] = std::minmax({quad[0].position.x, quad[2].position.x});
        if (std::abs(low - bottom) > kSlack || left > kSlack || right < m_OutputSize.x - kSlack) break;
        bottom = high;
    }
    const bool covers = !m_Backdrop.empty() && std::abs(bottom - m_OutputSize.y) <= kSlack;
    const SDL_Color colour = covers ? m_Backdrop[0][0].color : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawColor(m_Renderer.get(), colour.r, colour.g, colour.b, 255);
    SDL_RenderClear(m_Renderer.get());
    if (!covers && !m_Backdrop.empty()) {
        std::vector<SDL_Vertex> triangles;
        for (const auto& quad : m_Backdrop) {
            for (const int index : {0, 1, 2, 0, 2, 3}) triangles.push_back(quad[index]);
        }
        Atlas::SetDrawBlending(m_Renderer.get(), false);
        SDL_RenderGeometry(m_Renderer.get(), nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
        ++m_DrawCalls;
    }
    m_Backdrop.clear();
}

void RenderDevice::Flush() {
    if (m_Vertices.empty()) return;
    BeginDrawing();
    // A run of quads drawn one texel to a pixel is drawn without filtering. A short run stays in the batch around it,
    // as a draw call of its own would cost more than it saves.
    constexpr float kLeastUnfilteredPixels = 16'000;
    std::vector<std::pair<size_t, bool>>& runs = m_Runs;
    runs.clear();
    for (size_t first = 0; first < m_Quads.size();) {
        size_t end = first;
        float pixels = 0;
        for (; end < m_Quads.size() && m_Quads[end].oneToOne == m_Quads[first].oneToOne; ++end)
            pixels += m_Quads[end].pixels;
        const bool nearest = m_Quads[first].oneToOne && pixels >= kLeastUnfilteredPixels;
        if (runs.empty() || runs.back().second != nearest) runs.emplace_back(first, nearest);
        first = end;
    }
    SDL_Texture* const texture = m_Texture->texture;
    if (!texture) {
        Atlas::SetDrawBlending(m_Renderer.get(), !m_Opaque);
        SDL_RenderGeometry(m_Renderer.get(), nullptr, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr,
                           0);
        ++m_DrawCalls;
        m_Vertices.clear();
        m_Quads.clear();
        return;
    }
    if (m_Opaque) Atlas::SetBlending(texture, false);
    for (size_t run = 0; run < runs.size(); ++run) {
        const auto [first, nearest] = runs[run];
        const size_t end = run + 1 < runs.size() ? runs[run + 1].first : m_Quads.size();
        SetNearest(m_Renderer.get(), texture, nearest);
        SDL_RenderGeometry(m_Renderer.get(), texture, &m_Vertices[first * 6], static_cast<int>((end - first) * 6),
                           nullptr, 0);
        ++m_DrawCalls;
    }
    if (m_Opaque) Atlas::SetBlending(texture, true);
    m_Vertices.clear();
    m_Quads.clear();
}

void RenderDevice::SetClip(const std::optional<Bounds>& clip) {
    Bounds area = m_Canvas;
    if (clip) {
        const Bounds wanted = m_WorldToOutput.Around(*clip);
        area.min = glm::round(glm::clamp(wanted.min, m_Canvas.min, m_Canvas.max));
        area.max = glm::round(glm::clamp(wanted.max, m_Canvas.min, m_Canvas.max));
    }
    if (area.min == m_Clip.min && area.max == m_Clip.max) return;
    Flush();
    m_Clip = area;
    const SDL_Rect rect{int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y)};
    SDL_RenderSetClipRect(m_Renderer.get(), &rect);
}

void RenderDevice::DrawScene() {
    // An endless run passes through world after world in one scene. Starting afresh sheds those left behind.
    constexpr size_t kSpareTextures = 4;
    if (m_TexturesNeeded > 0 && m_Atlas.TextureCount() > m_TexturesNeeded + kSpareTextures) EmptyAtlas();
    Measure();
    const Vec2 scale = m_Canvas.Size() / kViewSize * Vec2(1, -1);
    m_WorldToOutput = {{scale.x, 0}, {0, scale.y}, m_Canvas.Center() - Camera::Center() * scale};
    m_DrawCalls = 0;
    m_ClearPending = true;
    m_OnlyBackdrop = true;
    m_Backdrop.clear();

    const std::vector<DrawList::Item>& items = m_List.Collect();
    const auto paint = [&] {
        m_Clip = {};
        Painter painter(*this);
        for (const DrawList::Item& item : items) {
            if (item.tint.a <= 0) continue;
            SetClip(item.clip);
            if (m_Clip.Size().x <= 0 || m_Clip.Size().y <= 0) continue;
            painter.SetTint(item.tint);
            painter.SetFlash(item.flash);
            World::Guard(*item.renderer, "Draw", [&] { item.renderer->Draw(painter, item.world); });
        }
    };
    // The first picture since the atlas was emptied, a scene's first, places all its art before it draws any. A page
    // that grows after the driver has been given draws from it keeps its old texture until the picture is done, and
    // that picture would make a page grow many times over.
    if (std::exchange(m_PlaceFirst, false)) {
        m_PlacingOnly = true;
        paint();
        m_PlacingOnly = false;
    }
    m_Atlas.drawing = true;
    paint();
    Flush();
    BeginDrawing();
    m_Atlas.drawing = false;
    if (m_TexturesNeeded == 0) m_TexturesNeeded = m_Atlas.TextureCount();
}

void RenderDevice::Present() {
    SDL_RenderPresent(m_Renderer.get());
}

Pixels RenderDevice::ReadPixels() {
    Pixels pixels;
    SDL_GetRendererOutputSize(m_Renderer.get(), &pixels.width, &pixels.height);
    pixels.rgba.resize(size_t{4} * pixels.width * pixels.height);
    SDL_RenderReadPixels(m_Renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4);
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    return pixels;
}

}  // namespace q7
