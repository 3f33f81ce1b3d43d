#include "engine/render/Atlas.h"

#include <SDL.h>

#include <cstring>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace q7 {
namespace {

/// A page costs its whole size in memory however little of it is used.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 2048;
/// A picture with more pixels or a longer side, with its frame, gets a texture of its own.
constexpr int kMaxSharedArea = 640 * 640;
constexpr int kMaxSharedSide = kPageWidth;

/// The picture with its edge repeated once all round, so that filtering never reads a neighbour.
std::vector<uint32_t> Framed(const Pixels& pixels) {
    const size_t width = pixels.width;
    std::vector<uint32_t> framed((width + 2) * (pixels.height + 2));
    for (int y = 0; y < pixels.height + 2; ++y) {
        uint32_t* row = &framed[y * (width + 2)];
        std::memcpy(row + 1, &pixels.rgba[std::clamp(y - 1, 0, pixels.height - 1) * width * 4], width * 4);
        row[0] = row[1];
        row[width + 1] = row[width];
    }
    return framed;
}

/// The part of the picture's texture coordinates, y up, outside which every pixel is clear, with a pixel to spare all
/// round for filtering.
Bounds Shown(const Pixels& pixels, Vec2 used) {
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
    if (high.x < 0) return {Vec2(0), Vec2(0)};
    const Vec2 size = Vec2(pixels.width, pixels.height) * used;
    const Vec2 from = Vec2(glm::max(low - 1, 0)) / size;
    const Vec2 to = Vec2(glm::min(high + 2, glm::ivec2(pixels.width, pixels.height))) / size;
    return {{from.x, 1 - to.y}, {to.x, 1 - from.y}};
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

}  // namespace

struct Atlas::Page {
    bool Pack(stbrp_rect& place) { return stbrp_pack_rects(&packer, &place, 1) != 0; }

    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, SDL_DestroyTexture};
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas(SDL_Renderer* renderer) : m_Renderer(renderer) {}

Atlas::~Atlas() = default;

void Atlas::Clear() {
    m_Pages.clear();
}

Atlas::Page& Atlas::AddPage(int width, int height) {
    Page& page = *m_Pages.emplace_back(std::make_unique<Page>());
    page.texture.reset(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
    SetBlending(page.texture.get(), true);
    page.nodes.resize(width);
    stbrp_init_target(&page.packer, width, height, page.nodes.data(), width);
    return page;
}

void Atlas::SetBlending(SDL_Texture* texture, bool blends) {
    // With premultiplied colours, a vertex without alpha adds its light: one blend mode and one batch serve both ways.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The mode in force when a batch is queued is the one that it is drawn with.
    SDL_SetTextureBlendMode(texture, blends ? premultiplied : SDL_BLENDMODE_NONE);
}

SpriteData::Placement Atlas::Add(const Pixels& pixels, Vec2 used) {
    stbrp_rect place{.w = pixels.width + 2, .h = pixels.height + 2};
    const bool shared = place.w * place.h <= kMaxSharedArea && std::max(place.w, place.h) <= kMaxSharedSide;
    Page* page = nullptr;
    for (size_t i = 0; shared && !page && i < m_Pages.size(); ++i) {
        if (m_Pages[i]->Pack(place)) page = m_Pages[i].get();
    }
    if (!page) {
        page = shared ? &AddPage(kPageWidth, kPageHeight) : &AddPage(place.w, place.h);
        page->Pack(place);
    }

    const SDL_Rect target{place.x, place.y, place.w, place.h};
    SDL_UpdateTexture(page->texture.get(), &target, Framed(pixels).data(), place.w * 4);
    const Vec2 pageSize(page->packer.width, page->packer.height);
    const Vec2 corner(place.x + 1, place.y + 1);
    const auto opaque = [&] {
        for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) {
            if (pixels.rgba[alpha] != 255) return false;
        }
        return true;
    };
    return {.texture = page->texture.get(),
            .area = {corner / pageSize, (corner + Vec2(pixels.width, pixels.height) * used) / pageSize},
            .opaque = !shared && opaque(),
            .shown = shared ? Bounds{Vec2(0), Vec2(1)} : Shown(pixels, used),
            .clearCorners = shared ? ClearCorners(pixels, used) : Vec2(0)};
}

}  // namespace q7
