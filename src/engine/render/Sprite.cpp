/*
 * Finds baked art by name and makes sprites from pixels at run time. An index reads the measures
 * of the baked sheets once, sorts them by name and answers by binary search; the data behind a
 * name is built on its first lookup and shared from then on. Sprites made at run time carry their
 * own pixels, have no name and turn about their centre. A handle is just a shared pointer, so the
 * getters answer a null one with zeros or an empty name.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <glm/ext/vector_uint2_sized.hpp>

#include "engine/base/EngineLocal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/PictureFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Json.h"

namespace q7 {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Every baked sprite, from the lists that the bake writes beside the pictures. Only its measures are kept until it is
/// first asked for; its data is made then and kept, so that every handle of one name shares its place in the atlas.
/// Asked on the main thread alone.
class ArtIndex {
public:
    // One bad sheet is logged and passed over, so the others still load. Sorting must come after
    // the last sheet, since Find relies on the order.
    ArtIndex() {
        for (const std::string& sheet : Assets::List("art", ".svg")) {
            if (sheet.starts_with("shared/")) continue;
            try {
                AddSheet(sheet);
            } catch (...) {
                Log::Exception(fmt::format("art/{}.svg is not baked", sheet));
            }
        }
        // Sorted by name; of two with one name the first listed stays.
        std::stable_sort(m_Entries.begin(), m_Entries.end(),
                         [this](const Entry& a, const Entry& b) { return NameOf(a) < NameOf(b); });
        // Closes the gaps in place: of a, a, b the second a is reported, b moves to slot 1 and two
        // entries remain. `kept` never runs ahead of the entry being read, so nothing unread is
        // overwritten.
        size_t kept = 0;
        for (const Entry& entry : m_Entries) {
            if (kept > 0 && NameOf(m_Entries[kept - 1]) == NameOf(entry)) {
                Log::Error("art/{}.svg: the name \"{}\" is taken", m_Sheets[entry.sheet], NameOf(entry));
            } else {
                m_Entries[kept++] = entry;
            }
        }
        m_Entries.resize(kept);
        m_Entries.shrink_to_fit();
        // Entries refer to their names by offset, so they stay valid when the text moves.
        m_Names.shrink_to_fit();
    }

    /// Null if there is none of that name.
    std::shared_ptr<SpriteData> Find(std::string_view name) {
        const auto found =
            std::lower_bound(m_Entries.begin(), m_Entries.end(), name,
                             [this](const Entry& entry, std::string_view key) { return NameOf(entry) < key; });
        // The search stops at the first name not less than the key, which may be a different one.
        if (found == m_Entries.end() || NameOf(*found) != name) return nullptr;
        // The index keeps its own reference, so the data outlives the handles given out and a
        // later lookup returns the same object. That also makes two handles of one name compare
        // equal.
        if (!found->data) {
            const std::string stem = fmt::format("{}/art/{}/{}", Assets::BakedFolder(), m_Sheets[found->sheet], name);
            found->data =
                std::make_shared<SpriteData>(SpriteData{.name = std::string(name),
                                                        .size = found->size,
                                                        .pivot = found->pivot,
                                                        .borders = found->borders,
                                                        .file = stem + ".png",
                                                        .halfFile = found->halfOf.x > 0 ? stem + ".half.png" : "",
                                                        .halfOf = glm::ivec2(found->halfOf)});
        }
        return found->data;
    }

private:
    struct Entry {
        /// In m_Names.
        uint32_t nameStart = 0;
        uint16_t nameLength = 0;
        // An index into m_Sheets, needed for the path of the picture and for messages.
        uint16_t sheet = 0;
        Vec2 size{0};
        Vec2 pivot{0};
        Vec4 borders{0};
        /// The whole picture's size, if it is baked at half size too.
        glm::u16vec2 halfOf{0};
        // Null until the name is first found.
        std::shared_ptr<SpriteData> data;
    };

    void AddSheet(const std::string& sheet) {
        const std::string folder = fmt::format("{}/art/{}/", Assets::BakedFolder(), sheet);
        // A parse that fails throws before the sheet is added; the constructor catches it.
        const Json list = Json::parse(Assets::ReadFile(folder + "sheet.json").value_or(""));
        m_Sheets.push_back(sheet);
        for (const auto& [name, entry] : list.get_ref<const Json::object_t&>()) {
            // Keeps the narrow fields of Entry from wrapping round. The sprites already read from
            // this sheet stay.
            if (name.size() > UINT16_MAX || m_Sheets.size() > UINT16_MAX || m_Names.size() > UINT32_MAX - name.size()) {
                Log::Error("art/{}.svg: too many sprites, or too long a name", sheet);
                return;
            }
            Entry sprite{.nameStart = static_cast<uint32_t>(m_Names.size()),
                         .nameLength = static_cast<uint16_t>(name.size()),
                         .sheet = static_cast<uint16_t>(m_Sheets.size() - 1)};
            sprite.size = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
            const Json& origin = entry.at("origin");
            // The list measures the origin from the top, a pivot from the bottom: at a height of
            // 40, an origin of 10 gives a pivot of 30.
            sprite.pivot = {origin.at(0).get<float>(), sprite.size.y - origin.at(1).get<float>()};
            for (int side = 0; side < 4 && entry.contains("slice"); ++side)
                sprite.borders[side] = entry["slice"].at(side);
            if (entry.contains("half"))
                sprite.halfOf = {entry["half"].at(0).get<uint16_t>(), entry["half"].at(1).get<uint16_t>()};
            // Added only after everything that can throw on a malformed entry, so that such an
            // entry leaves no trace.
            m_Names += name;
            m_Entries.push_back(sprite);
        }
    }

    std::string_view NameOf(const Entry& entry) const {
        return std::string_view(m_Names).substr(entry.nameStart, entry.nameLength);
    }

    /// Every name, one after another.
    std::string m_Names;
    std::vector<std::string> m_Sheets;
    std::vector<Entry> m_Entries;
};

}  // namespace

Pixels Pixels::Decode(std::string_view bytes) {
    return PictureFile(bytes).Unpack(SIZE_MAX);
}

// Scales each colour by its alpha, rounding to nearest: 200 at alpha 128 becomes 25727 / 255 =
// 100. Opaque pixels would not change and are skipped. A second call would darken the translucent
// ones again.
void Pixels::Premultiply() {
    uint8_t* end = rgba.data() + rgba.size();
    for (uint8_t* pixel = rgba.data(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

// Averages blocks of two by two pixels. Odd sizes round up, so a width of 5 gives 3, and the last
// column or row is then counted twice in place of its missing neighbour. Each channel is averaged
// by itself, so the colour of clear pixels bleeds into the edges unless the pixels are
// premultiplied first.
Pixels Pixels::Halved() const {
    const Pixels& full = *this;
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

// Drops the alpha without blending the colours by it. False as soon as one step fails; the later
// ones are then not tried.
bool Pixels::SaveRgb(const std::string& path) const {
    const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // The surface may pad its rows, so its own pitch is used and not three times the width.
    return rgb &&
           SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4, SDL_PIXELFORMAT_RGB24,
                             rgb->pixels, rgb->pitch) == 0 &&
           IMG_SavePNG(rgb.get(), path.c_str()) == 0;
}

Sprite Sprite::Find(std::string_view name) {
    return Sprite(EngineLocal<ArtIndex>().Find(name));
}

Sprite Sprite::Get(std::string_view name) {
    Sprite found = Find(name);
    if (!found) Log::Error("There is no sprite \"{}\"", name);
    return found;
}

// A result without width or height becomes an empty handle in FromPixels.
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

// The size is set but `rgba` stays empty: the picture is held in `whiteAlpha` alone.
Sprite Sprite::FromWhiteAlpha(int width, int height, std::vector<uint8_t> alpha) {
    if (width <= 0 || height <= 0) return {};
    const Vec2 size(width, height);
    return Sprite(std::make_shared<SpriteData>(
        SpriteData{.size = size, .pivot = size * 0.5f, .pixels = {width, height, {}}, .whiteAlpha = std::move(alpha)}));
}

const std::string& Sprite::Name() const {
    // Static, because the caller gets a reference that must outlive this call.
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

// Does nothing for an empty handle or while there is no device.
void Sprite::Preload() const {
    if (RenderDevice* device = RenderDevice::Current(); device && m_Data) device->Preload(*m_Data);
}

}  // namespace q7
