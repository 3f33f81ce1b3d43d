#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace q7 {
namespace {

RenderDevice* current = nullptr;
unsigned lastGeneration = 0;

void Premultiply(Pixels& pixels) {
    uint8_t* end = pixels.rgba.data() + pixels.rgba.size();
    for (uint8_t* pixel = pixels.rgba.data(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

Pixels Halve(const Pixels& full) {
    Pixels half{(full.width + 1) / 2, (full.height + 1) / 2, {}};
    half.rgba.resize(size_t{4} * half.width * half.height);
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < full.height; y += 2) {
        const uint8_t* upper = &full.rgba[size_t{4} * full.width * y];
        const uint8_t* lower = y + 1 < full.height ? upper + size_t{4} * full.width : upper;
        for (int x = 0; x < full.width; x += 2) {
            const int left = x * 4;
            const int right = x + 1 < full.width ? left + 4 : left;
            for (int c = 0; c < 4; ++c)
                *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
        }
    }
    return half;
}

Uint8 Byte(float value) {
    return static_cast<Uint8>(std::lrint(Clamp01(value) * 255));
}

/// Shrinks a rectangle of a sprite, as Painter::Rect gives it, to the part of the sprite that shows anything. Large art
/// often has wide clear margins, and a software renderer pays for every pixel of them. Other quads stay whole. False if
/// nothing shows.
bool ClipToShown(std::array<Corner, 4>& corners, const Bounds& shown) {
    const Vec2 a = corners[0].uv;
    const Vec2 b = corners[2].uv;
    if (corners[1].uv != Vec2(b.x, a.y) || corners[3].uv != Vec2(a.x, b.y) || a.x == b.x || a.y == b.y) return true;
    const Vec2 low = glm::min(a, b);
    const Vec2 high = glm::max(a, b);
    const Vec2 from = glm::max(low, shown.min);
    const Vec2 to = glm::min(high, shown.max);
    if (from.x >= to.x || from.y >= to.y) return false;
    if (from == low && to == high) return true;

    const std::array<Corner, 4> whole = corners;
    // The corner at these texture coordinates, interpolated across the rectangle from corner 0.
    const auto at = [&](Vec2 uv) {
        const Vec2 s = (uv - a) / (b - a);
        const auto mix = [&](auto field) {
            return Lerp(Lerp(whole[0].*field, whole[1].*field, s.x), Lerp(whole[3].*field, whole[2].*field, s.x), s.y);
        };
        return Corner{mix(&Corner::position), uv, mix(&Corner::color)};
    };
    const Vec2 first(a.x < b.x ? from.x : to.x, a.y < b.y ? from.y : to.y);
    const Vec2 last(a.x < b.x ? to.x : from.x, a.y < b.y ? to.y : from.y);
    corners = {{at(first), at({last.x, first.y}), at(last), at({first.x, last.y})}};
    return true;
}

}  // namespace

RenderDevice* RenderDevice::Current() {
    return current;
}

RenderDevice::RenderDevice(SDL_Window* window)
    : m_Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer),
      m_Atlas(m_Renderer.get()) {
    if (!m_Renderer) throw std::runtime_error(fmt::format("OpenGL is not available: {}", SDL_GetError()));
    current = this;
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
    m_Canvas = CanvasArea(Vec2(width, height));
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
    m_TexturesNeeded = 0;
    m_Texture = nullptr;
    m_Generation = ++lastGeneration;
}

RenderDevice::Prepared RenderDevice::Prepare(const SpriteData& sprite) {
    Pixels pixels;
    if (sprite.file.empty()) {
        pixels = sprite.pixels;
    } else {
        ++m_FilesRead;
        pixels = Pixels::Decode(Assets::ReadFile(sprite.file).value_or(""));
        if (pixels.rgba.empty()) {
            Log::Error("{} is missing or broken", sprite.file);
            pixels = {1, 1, {0, 0, 0, 0}};
        }
    }
    Premultiply(pixels);

    if (!m_Halved || static_cast<float>(pixels.width) + 1 < sprite.size.x) return {std::move(pixels)};
    Pixels half = Halve(pixels);
    const Vec2 used = Vec2(pixels.width, pixels.height) * 0.5f / Vec2(half.width, half.height);
    return {std::move(half), used};
}

void RenderDevice::Preload(SpriteData& sprite) {
    if (!sprite.file.empty()) Place(sprite, false);
}

const SpriteData::Placement& RenderDevice::Place(SpriteData& sprite, bool silhouette) {
    SpriteData::Placement& placement = silhouette ? sprite.silhouette : sprite.picture;
    if (placement.generation == m_Generation) return placement;

    // Baked art is decoded again rather than kept: the copy in the atlas is the only one.
    Prepared prepared = Prepare(sprite);
    std::vector<uint8_t>& bytes = prepared.pixels.rgba;
    for (size_t i = 0; silhouette && i < bytes.size(); ++i) bytes[i] = bytes[i | 3];
    placement = m_Atlas.Add(prepared.pixels, prepared.used);
    placement.generation = m_Generation;
    return placement;
}

void RenderDevice::AddQuad(const SpriteData::Placement& placement, std::array<Corner, 4> corners) {
    if (!ClipToShown(corners, placement.shown)) return;
    const bool opaque =
        placement.opaque && std::ranges::all_of(corners, [](const Corner& c) { return Byte(c.color.a) == 255; });
    if (placement.texture != m_Texture || opaque != m_Opaque) {
        Flush();
        m_Texture = placement.texture;
        m_Opaque = opaque;
    }
    std::array<SDL_Vertex, 4> vertices{};
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto& [position, uv, color] = corners[i];
        const Vec2 at = m_WorldToOutput.Point(position);
        const Vec2 texel = placement.area.min + placement.area.Size() * Vec2(Clamp01(uv.x), 1 - Clamp01(uv.y));
        vertices[i] = {{at.x, at.y}, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}, {texel.x, texel.y}};
    }
    for (const int index : {0, 1, 2, 0, 2, 3}) m_Vertices.push_back(vertices[index]);
}

void RenderDevice::Flush() {
    if (m_Vertices.empty()) return;
    if (m_Opaque) Atlas::SetBlending(m_Texture, false);
    SDL_RenderGeometry(m_Renderer.get(), m_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0);
    if (m_Opaque) Atlas::SetBlending(m_Texture, true);
    m_Vertices.clear();
    ++m_DrawCalls;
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
    m_Clip = {};
    SDL_SetRenderDrawColor(m_Renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer.get());

    Painter painter(*this);
    for (const DrawList::Item& item : m_List.Collect()) {
        if (item.tint.a <= 0) continue;
        SetClip(item.clip);
        if (m_Clip.Size().x <= 0 || m_Clip.Size().y <= 0) continue;
        painter.SetTint(item.tint);
        painter.SetFlash(item.flash);
        World::Guard(*item.renderer, "Draw", [&] { item.renderer->Draw(painter, item.world); });
    }
    Flush();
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
