#include "engine/render/Atlas.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace q7 {
namespace {

/// A page costs its whole size in memory however little of it is used, so a shared page starts as tall as its first
/// picture needs and grows as it fills, up to the largest.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 2048;
/// The steps that a shared page grows by: growing copies the page, which costs little, and rows left empty cost 4 KB
/// each.
constexpr int kPageRows = 64;
/// A picture with more pixels or a longer side, with its frame, gets a texture of its own.
constexpr int kMaxSharedArea = 640 * 640;
constexpr int kMaxSharedSide = kPageWidth;

/// Below this many pixels a picture is always kept whole.
constexpr int kLeastPatchedArea = 512 * 512;
/// A picture is kept as a colour and patches only if they are at most this many and cover at most this share of it:
/// each costs a quad a picture.
constexpr size_t kMostPatches = 1024;
constexpr int kMostPatchedShare = 4;

/// In pixels from the top left; empty when the whole picture is clear.
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    glm::ivec2 Size() const { return max - min; }
    PixelRect Grown(int by, glm::ivec2 limit) const { return {glm::max(min - by, 0), glm::min(max + by, limit)}; }
    bool Overlaps(const PixelRect& other) const {
        return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
    }
};

/// The part of the picture outside which every pixel is clear, with a pixel to spare all round for filtering.
PixelRect ShownPixels(const Pixels& pixels) {
    glm::ivec2 low(pixels.width, pixels.height);
    glm::ivec2 high(-1);
    for (int y = 0; y < pixels.height; ++y) {
        const uint8_t* row = &pixels.rgba[size_t{4} * pixels.width * y];
        for (int x = 0; x < pixels.width; ++x) {
            if (row[4 * x + 3] == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};
    return {glm::max(low - 1, 0), glm::min(high + 2, glm::ivec2(pixels.width, pixels.height))};
}

/// That part in the sprite's texture coordinates, y up.
Bounds Shown(const Pixels& pixels, const PixelRect& shown, Vec2 used) {
    if (shown.Size().x <= 0) return {Vec2(0), Vec2(0)};
    const Vec2 size = Vec2(pixels.width, pixels.height) * used;
    const Vec2 from = Vec2(shown.min) / size;
    const Vec2 to = Vec2(shown.max) / size;
    return {{from.x, 1 - to.y}, {to.x, 1 - from.y}};
}

/// The pixels of a part of the picture.
Pixels Cut(const Pixels& pixels, const PixelRect& part) {
    const glm::ivec2 size = glm::max(part.Size(), 1);
    Pixels cut{size.x, size.y, std::vector<uint8_t>(size_t{4} * size.x * size.y)};
    for (int y = 0; y < part.Size().y; ++y) {
        std::memcpy(&cut.rgba[size_t{4} * size.x * y],
                    &pixels.rgba[4 * (size_t(part.min.y + y) * pixels.width + part.min.x)], size_t{4} * part.Size().x);
    }
    return cut;
}

/// Puts the picture into the texture with its edge repeated once all round, so that filtering never reads a
/// neighbour, its frame's top left at `corner`. Only the frame is copied: a copy of the whole would cost a large
/// picture's memory twice over while it goes up.
void Upload(SDL_Texture* texture, glm::ivec2 corner, const Pixels& pixels) {
    const int width = pixels.width;
    const int height = pixels.height;
    const SDL_Rect inside{corner.x + 1, corner.y + 1, width, height};
    SDL_UpdateTexture(texture, &inside, pixels.rgba.data(), width * 4);
    std::vector<uint32_t> row(width + 2);
    for (const int y : {0, height - 1}) {
        std::memcpy(&row[1], &pixels.rgba[size_t{4} * width * y], size_t{4} * width);
        row[0] = row[1];
        row[width + 1] = row[width];
        const SDL_Rect edge{corner.x, corner.y + (y == 0 ? 0 : height + 1), width + 2, 1};
        SDL_UpdateTexture(texture, &edge, row.data(), (width + 2) * 4);
    }
    std::vector<uint32_t> column(height);
    for (const int x : {0, width - 1}) {
        for (int y = 0; y < height; ++y) std::memcpy(&column[y], &pixels.rgba[4 * (size_t(y) * width + x)], 4);
        const SDL_Rect edge{corner.x + (x == 0 ? 0 : width + 1), corner.y + 1, 1, height};
        SDL_UpdateTexture(texture, &edge, column.data(), 4);
    }
}

/// How far along the sides of the picture its corners can be cut off at 45 degrees and lose only clear pixels, with a
/// pixel to spare for filtering, in texture coordinates.
Vec2 ClearCorners(const Pixels& pixels, Vec2 used) {
    int cut = pixels.width + pixels.height;
    for (int y = 0; y < pixels.height && cut > 0; ++y) {
        const uint8_t* row = &pixels.rgba[size_t{4} * pixels.width * y];
        const int fromTop = std::min(y, pixels.height - 1 - y);
        for (int x = 0; x < pixels.width; ++x) {
            if (row[4 * x + 3] != 0) cut = std::min(cut, fromTop + std::min(x, pixels.width - 1 - x));
        }
    }
    const int spared = std::min(cut - 2, std::min(pixels.width, pixels.height) / 2);
    return spared > 0 ? Vec2(float(spared)) / (Vec2(pixels.width, pixels.height) * used) : Vec2(0);
}

uint32_t PixelAt(const Pixels& pixels, int x, int y) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, &pixels.rgba[4 * (size_t(y) * pixels.width + x)], 4);
    return pixel;
}

/// For a large opaque picture that is mostly the colour of its top left pixel, the parts that differ, each with a ring
/// of that colour round it. No pixel of another colour lies within a pixel of a part, so filtering reads there what
/// it would read from the whole picture. Empty if the picture is not such a one.
std::optional<std::vector<PixelRect>> Differing(const Pixels& pixels) {
    const int area = pixels.width * pixels.height;
    if (area < kLeastPatchedArea) return std::nullopt;
    for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) {
        if (pixels.rgba[alpha] != 255) return std::nullopt;
    }
    const uint32_t fill = PixelAt(pixels, 0, 0);
    const glm::ivec2 limit(pixels.width, pixels.height);
    // Most large pictures, such as a painted backdrop, are soon found to be of many colours.
    int differing = 0;
    for (size_t at = 0; at < pixels.rgba.size(); at += 4) {
        if (std::memcmp(&pixels.rgba[at], &fill, 4) != 0 && ++differing * kMostPatchedShare > area) return std::nullopt;
    }

    // The bounds of each group of touching pixels of another colour.
    std::vector<PixelRect> parts;
    std::vector<bool> seen(area);
    std::vector<glm::ivec2> open;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (seen[y * pixels.width + x] || PixelAt(pixels, x, y) == fill) continue;
            PixelRect part{{x, y}, {x + 1, y + 1}};
            seen[y * pixels.width + x] = true;
            open.push_back({x, y});
            while (!open.empty()) {
                const glm::ivec2 at = open.back();
                open.pop_back();
                part = {glm::min(part.min, at), glm::max(part.max, at + 1)};
                const PixelRect around = PixelRect{at, at + 1}.Grown(1, limit);
                for (int v = around.min.y; v < around.max.y; ++v) {
                    for (int u = around.min.x; u < around.max.x; ++u) {
                        if (seen[v * pixels.width + u] || PixelAt(pixels, u, v) == fill) continue;
                        seen[v * pixels.width + u] = true;
                        open.push_back({u, v});
                    }
                }
            }
            parts.push_back(part);
            if (parts.size() > kMostPatches) return std::nullopt;
        }
    }

    // Groups within two pixels of each other share a part, so that each part's ring holds only the fill.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (!parts[i].Grown(2, limit).Overlaps(parts[j])) continue;
                parts[i] = {glm::min(parts[i].min, parts[j].min), glm::max(parts[i].max, parts[j].max)};
                parts.erase(parts.begin() + static_cast<ptrdiff_t>(j));
                merged = true;
                j = i;
            }
        }
    }
    int kept = 0;
    for (PixelRect& part : parts) {
        part = part.Grown(1, limit);
        const glm::ivec2 framed = part.Size() + 2;
        if (framed.x * framed.y > kMaxSharedArea || std::max(framed.x, framed.y) > kMaxSharedSide) return std::nullopt;
        kept += framed.x * framed.y;
    }
    if (kept * kMostPatchedShare > area) return std::nullopt;
    return parts;
}

}  // namespace

struct Atlas::Page {
    bool Pack(stbrp_rect& place) { return stbrp_pack_rects(&packer, &place, 1) != 0; }

    AtlasTexture where;
    Texture texture{nullptr, SDL_DestroyTexture};
    /// Or a picture's own.
    bool shared = false;
    /// A picture's own, as its shared page could not grow while a picture was drawn.
    bool aside = false;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

/// SDL's renderer on the fixed pipeline turns texturing off behind its own back whenever it makes or binds a texture,
/// and would then draw what comes next without one. So what is queued is drawn first, and a draw without a texture
/// afterwards sets its belief right.
class Atlas::TextureWork {
public:
    explicit TextureWork(SDL_Renderer* renderer) : m_Renderer(renderer) { SDL_RenderFlush(renderer); }
    ~TextureWork() {
        const SDL_Vertex nothing[3]{};
        SDL_RenderGeometry(m_Renderer, nullptr, nothing, 3, nullptr, 0);
    }
    TextureWork(const TextureWork&) = delete;
    TextureWork& operator=(const TextureWork&) = delete;

private:
    SDL_Renderer* m_Renderer;
};

/// What growing a page needs of OpenGL: to copy between textures, and to know their names.
struct Atlas::Copier {
    /// The name of the texture that SDL draws this with; 0 if it is not an OpenGL texture.
    GLuint NameOf(SDL_Texture* texture) const {
        if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return 0;
        GLint name = 0;
        getInteger(GL_TEXTURE_BINDING_2D, &name);
        SDL_GL_UnbindTexture(texture);
        return static_cast<GLuint>(name);
    }

    PFNGLCOPYIMAGESUBDATAPROC copyImage = nullptr;
    void(APIENTRY* getInteger)(GLenum, GLint*) = nullptr;
};

Atlas::Atlas(SDL_Renderer* renderer) : m_Renderer(renderer) {
    if (!SDL_GL_GetCurrentContext() || !SDL_GL_ExtensionSupported("GL_ARB_copy_image")) return;
    auto copier = std::make_unique<Copier>();
    copier->copyImage = reinterpret_cast<PFNGLCOPYIMAGESUBDATAPROC>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    copier->getInteger = reinterpret_cast<decltype(copier->getInteger)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (!copier->copyImage || !copier->getInteger) return;
    const TextureWork work(m_Renderer);
    const Texture probe = NewTexture({1, 1});
    if (copier->NameOf(probe.get()) != 0) m_Copier = std::move(copier);
}

Atlas::~Atlas() = default;

void Atlas::Clear() {
    m_Pages.clear();
}

size_t Atlas::TextureCount() const {
    return static_cast<size_t>(std::ranges::count_if(m_Pages, [](const auto& page) { return !page->aside; }));
}

Atlas::Texture Atlas::NewTexture(glm::ivec2 size) {
    const TextureWork work(m_Renderer);
    Texture texture(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                    SDL_DestroyTexture);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SetBlending(texture.get(), true);
    return texture;
}

Atlas::Page& Atlas::AddPage(glm::ivec2 size, bool shared) {
    Page& page = *m_Pages.emplace_back(std::make_unique<Page>());
    page.texture = NewTexture(size);
    page.where = {page.texture.get(), Vec2(size)};
    page.shared = shared;
    page.nodes.resize(size.x);
    stbrp_init_target(&page.packer, size.x, shared ? kPageHeight : size.y, page.nodes.data(), size.x);
    return page;
}

void Atlas::Grow(Page& page, int bottom) {
    if (beforeGrowing) beforeGrowing();
    const TextureWork work(m_Renderer);
    const glm::ivec2 held(page.where.size);
    const glm::ivec2 size(held.x, std::min((bottom + kPageRows - 1) / kPageRows * kPageRows, kPageHeight));
    Texture bigger = NewTexture(size);
    m_Copier->copyImage(m_Copier->NameOf(page.texture.get()), GL_TEXTURE_2D, 0, 0, 0, 0, m_Copier->NameOf(bigger.get()),
                        GL_TEXTURE_2D, 0, 0, 0, 0, held.x, held.y, 1);
    page.texture = std::move(bigger);
    page.where = {page.texture.get(), Vec2(size)};
}

namespace {

SDL_BlendMode BlendMode(bool blends) {
    // With premultiplied colours, a vertex without alpha adds its light: one blend mode and one batch serve both ways.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return blends ? premultiplied : SDL_BLENDMODE_NONE;
}

}  // namespace

void Atlas::SetBlending(SDL_Texture* texture, bool blends) {
    // The mode in force when a batch is queued is the one that it is drawn with.
    SDL_SetTextureBlendMode(texture, BlendMode(blends));
}

void Atlas::SetDrawBlending(SDL_Renderer* renderer, bool blends) {
    SDL_SetRenderDrawBlendMode(renderer, BlendMode(blends));
}

SpriteData::Placement Atlas::Add(const Pixels& pixels, Vec2 used, bool whole) {
    const glm::ivec2 framed(pixels.width + 2, pixels.height + 2);
    if (framed.x * framed.y > kMaxSharedArea || std::max(framed.x, framed.y) > kMaxSharedSide) {
        std::optional<SpriteData::Placement> patched;
        if (!whole) patched = AddPatched(pixels, used);
        return patched ? std::move(*patched) : AddAlone(pixels, used);
    }
    stbrp_rect place{.w = framed.x, .h = framed.y};
    Page* page = nullptr;
    for (size_t i = 0; !page && i < m_Pages.size(); ++i) {
        if (m_Pages[i]->shared && m_Pages[i]->Pack(place)) page = m_Pages[i].get();
    }
    if (!page) {
        const int height = m_Copier ? (place.h + kPageRows - 1) / kPageRows * kPageRows : kPageHeight;
        page = &AddPage({kPageWidth, height}, true);
        page->Pack(place);
    }
    if (place.y + place.h > page->where.size.y) {
        if (drawing) {
            SpriteData::Placement aside = AddAlone(pixels, used);
            m_Pages.back()->aside = true;
            return aside;
        }
        Grow(*page, place.y + place.h);
    }

    Upload(page->texture.get(), {place.x, place.y}, pixels);
    const Vec2 corner(place.x + 1, place.y + 1);
    return {.page = &page->where,
            .area = {corner, corner + Vec2(pixels.width, pixels.height) * used},
            .clearCorners = ClearCorners(pixels, used)};
}

SpriteData::Placement Atlas::AddAlone(const Pixels& pixels, Vec2 used) {
    // Only the part that shows anything is kept. Nothing outside it is drawn, so the texture coordinates of the
    // rest, which lie outside the texture, are never used.
    const PixelRect shown = ShownPixels(pixels);
    const bool whole = shown.min == glm::ivec2(0) && shown.max == glm::ivec2(pixels.width, pixels.height);
    const Pixels kept = whole ? Pixels() : Cut(pixels, shown);
    const Pixels& uploaded = whole ? pixels : kept;
    Page& page = AddPage({uploaded.width + 2, uploaded.height + 2}, false);
    Upload(page.texture.get(), {0, 0}, uploaded);
    const Vec2 corner = Vec2(1) - Vec2(shown.min);
    bool opaque = true;
    for (size_t alpha = 3; opaque && alpha < pixels.rgba.size(); alpha += 4) opaque = pixels.rgba[alpha] == 255;
    return {.page = &page.where,
            .area = {corner, corner + Vec2(pixels.width, pixels.height) * used},
            .opaque = opaque,
            .shown = Shown(pixels, shown, used)};
}

std::optional<SpriteData::Placement> Atlas::AddPatched(const Pixels& pixels, Vec2 used) {
    const std::optional<std::vector<PixelRect>> parts = Differing(pixels);
    if (!parts) return std::nullopt;
    const uint8_t* fill = pixels.rgba.data();
    SpriteData::Placement placement{.opaque = true, .fill = Color::Bytes(fill[0], fill[1], fill[2])};
    const Vec2 size = Vec2(pixels.width, pixels.height) * used;
    for (const PixelRect& part : *parts) {
        SpriteData::Placement& patch = placement.patches.emplace_back(Add(Cut(pixels, part), Vec2(1), true));
        patch.area.min -= Vec2(part.min);
        patch.area.max = patch.area.min + size;
        patch.opaque = true;
        patch.shown = Shown(pixels, part, used);
        patch.clearCorners = Vec2(0);
    }
    return placement;
}

}  // namespace q7
