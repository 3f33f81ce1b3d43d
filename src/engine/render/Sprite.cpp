#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/base/EngineLocal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Json.h"

namespace q7 {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr unsigned kMaxSide = 4096;

/// Every baked sprite, from the lists that the bake writes beside the pictures.
struct ArtIndex {
    ArtIndex() {
        for (const std::string& sheet : Assets::List("art", ".svg")) {
            if (sheet.starts_with("shared/")) continue;
            try {
                AddSheet(sheet);
            } catch (...) {
                Log::Exception(fmt::format("art/{}.svg is not baked", sheet));
            }
        }
    }

    void AddSheet(const std::string& sheet) {
        const std::string folder = fmt::format("{}/art/{}/", Assets::BakedFolder(), sheet);
        const Json list = Json::parse(Assets::ReadFile(folder + "sheet.json").value_or(""));
        for (const auto& [name, entry] : list.get_ref<const Json::object_t&>()) {
            auto sprite = std::make_shared<SpriteData>(SpriteData{.name = name, .file = folder + name + ".png"});
            sprite->size = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
            const Json& origin = entry.at("origin");
            sprite->pivot = {origin.at(0).get<float>(), sprite->size.y - origin.at(1).get<float>()};
            for (int side = 0; side < 4 && entry.contains("slice"); ++side)
                sprite->borders[side] = entry["slice"].at(side);
            if (!byName.emplace(name, sprite).second) Log::Error("art/{}.svg: the name \"{}\" is taken", sheet, name);
        }
    }

    StringMap<std::shared_ptr<SpriteData>> byName;
};

}  // namespace

Pixels Pixels::Decode(std::string_view bytes) {
    // A huge one is refused before it is unpacked.
    const PictureSize declared = DeclaredSize(bytes);
    const unsigned side = std::max(declared.width, declared.height);
    if (side == 0 || side > kMaxSide) return {};
    Surface plain(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // The decoded surface, its conversion and the copy are each as big as the picture, which may be the size of the
    // screen: no more than two of them are held at once.
    if (plain && plain->format->format != SDL_PIXELFORMAT_RGBA32) {
        const Surface decoded = std::move(plain);
        plain.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!plain) return {};
    Pixels pixels{plain->w, plain->h, std::vector<uint8_t>(size_t{4} * plain->w * plain->h)};
    for (int y = 0; y < plain->h; ++y) {
        std::memcpy(&pixels.rgba[size_t{4} * plain->w * y],
                    static_cast<const uint8_t*>(plain->pixels) + ptrdiff_t{plain->pitch} * y, size_t{4} * plain->w);
    }
    return pixels;
}

bool Pixels::SaveRgb(const std::string& path) const {
    const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    return rgb &&
           SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4, SDL_PIXELFORMAT_RGB24,
                             rgb->pixels, rgb->pitch) == 0 &&
           IMG_SavePNG(rgb.get(), path.c_str()) == 0;
}

Sprite Sprite::Find(std::string_view name) {
    const auto& sprites = EngineLocal<ArtIndex>().byName;
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : Sprite(found->second);
}

Sprite Sprite::Get(std::string_view name) {
    Sprite found = Find(name);
    if (!found) Log::Error("There is no sprite \"{}\"", name);
    return found;
}

Sprite Sprite::Decode(std::string_view bytes) {
    Pixels pixels = Pixels::Decode(bytes);
    return FromPixels(pixels.width, pixels.height, std::move(pixels.rgba));
}

Sprite Sprite::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0) return {};
    const Vec2 size(width, height);
    return Sprite(std::make_shared<SpriteData>(
        SpriteData{.size = size, .pivot = size * 0.5f, .pixels = {width, height, std::move(rgba)}}));
}

Sprite Sprite::FromWhiteAlpha(int width, int height, std::vector<uint8_t> alpha) {
    if (width <= 0 || height <= 0) return {};
    const Vec2 size(width, height);
    return Sprite(std::make_shared<SpriteData>(
        SpriteData{.size = size, .pivot = size * 0.5f, .pixels = {width, height, {}}, .whiteAlpha = std::move(alpha)}));
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return m_Data ? m_Data->name : kNone;
}

Vec2 Sprite::Size() const {
    return m_Data ? m_Data->size : Vec2(0);
}

Vec2 Sprite::Pivot() const {
    return m_Data ? m_Data->pivot : Vec2(0);
}

Vec4 Sprite::Borders() const {
    return m_Data ? m_Data->borders : Vec4(0);
}

void Sprite::Preload() const {
    if (RenderDevice* device = RenderDevice::Current(); device && m_Data) device->Preload(*m_Data);
}

}  // namespace q7
