#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/EngineLocal.h"
#include "engine/base/Log.h"
#include "engine/render/SystemFonts.h"
#include "engine/scene/Project.h"

namespace q7 {
namespace {

/// Characters that a face rightly draws with no ink: spaces, controls and marks that only steer the text.
bool IsBlank(char32_t code) {
    constexpr std::pair<char32_t, char32_t> kBlanks[] = {
        {0x0000, 0x0020},   {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},
        {0x115F, 0x1160},   {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F},
        {0x2028, 0x202F},   {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF},
    };
    return std::ranges::any_of(kBlanks,
                               [code](const auto& blanks) { return code >= blanks.first && code <= blanks.second; });
}

}  // namespace

/// One face of a font file, opened when it is first needed: once to measure, and once to draw at whichever size is
/// asked for. A face holds a few tables of the file, and a font for every language must not hold them for each size.
class FontFile {
public:
    /// Large, so that whole-pixel metrics are exact enough for every smaller size.
    static constexpr int kMeasuringSize = 512;

    explicit FontFile(FontFace face) : m_Path(std::move(face.path)), m_Index(face.index), m_Name(std::move(face.name)) {
        std::error_code absent;
        m_IsInstalled = !m_Path.empty() && std::filesystem::is_regular_file(m_Path, absent);
    }

    const std::string& Path() const { return m_Path; }
    const std::string& Name() const { return m_Name; }
    bool IsInstalled() const { return m_IsInstalled; }

    /// Null if the file cannot be read. A font of another size than the last one asked for is resized.
    TTF_Font* At(int size = kMeasuringSize) {
        Face& face = size == kMeasuringSize ? m_Measuring : m_Drawing;
        if (!std::exchange(face.wasOpened, true)) {
            face.font.reset(TTF_OpenFontIndex(m_Path.c_str(), size, m_Index));
            face.size = size;
            if (face.font) TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
            if (!face.font) Log::Error("The font file {} cannot be read", m_Path);
        }
        if (face.font && face.size != size && TTF_SetFontSize(face.font.get(), size) == 0) face.size = size;
        return face.font.get();
    }

    /// Whether it has the character and draws it. A damaged file opens, and claims the character, but its outline
    /// cannot be read or holds no ink; that is said once.
    bool Draws(char32_t code) {
        TTF_Font* font = At();
        if (!font || TTF_GlyphIsProvided32(font, code) == 0) return false;
        if (IsBlank(code)) return true;
        int left = 0, right = 0, bottom = 0, top = 0;
        if (TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, nullptr) == 0 && right > left && top > bottom)
            return true;
        if (!std::exchange(m_WasDamageSaid, true)) {
            Log::Warning(
                "The font file {} is damaged: it draws nothing for U+{:04X}, which it claims; the next face "
                "of the font draws in its place",
                m_Path, static_cast<uint32_t>(code));
        }
        return false;
    }

private:
    struct Face {
        std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
        int size = 0;
        bool wasOpened = false;
    };

    std::string m_Path;
    long m_Index;
    std::string m_Name;
    bool m_IsInstalled = false;
    bool m_WasDamageSaid = false;
    Face m_Measuring;
    Face m_Drawing;
};

namespace {

class FontLibrary {
public:
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() {
        m_Fonts.clear();
        m_Files.clear();
        TTF_Quit();
    }

    Font& Get(std::string_view name) {
        Find();
        if (!m_Faceless.empty() && !std::exchange(m_WasFacelessSaid, true))
            Log::Warning("No font is installed to draw the fonts {} with", fmt::join(m_Faceless, ", "));
        if (const auto known = m_Fonts.find(name); known != m_Fonts.end()) return known->second;
        if (!name.empty()) Log::Error("Unknown font \"{}\"", name);
        return m_Fonts.at(Project::Get().fonts.at(0).name);
    }

    /// The fonts that no installed face draws.
    const std::vector<std::string>& Faceless() {
        Find();
        return m_Faceless;
    }

private:
    /// The faces of all the fonts at once, so that the font configuration is read only once. A font draws with the
    /// installed faces of its names in turn, and with the nearest faces that fontconfig finds only where none of its
    /// names is installed.
    void Find() {
        if (std::exchange(m_WereFound, true)) return;
        const std::vector<Project::Font>& declared = Project::Get().fonts;
        std::vector<std::string> names;
        for (const Project::Font& font : declared) {
            for (const std::string& name : font.files) {
                if (std::ranges::find(names, name) == names.end()) names.push_back(name);
            }
        }
        const std::vector<FoundFaces> found = FindFontFaces(names);
        const auto foundFor = [&](const std::string& name) -> const FoundFaces& {
            return found[std::ranges::find(names, name) - names.begin()];
        };
        for (const Project::Font& font : declared) {
            std::vector<FontFile*> files;
            for (const std::string& name : font.files) {
                for (const FontFace& face : foundFor(name).faces) Add(files, face);
            }
            if (files.empty()) {
                for (const std::string& name : font.files) Add(files, foundFor(name).nearest);
                if (!files.empty()) {
                    Log::Warning("None of the faces of the font {} is installed: {} draws in their place", font.name,
                                 files.front()->Name());
                }
            }
            if (files.empty()) m_Faceless.push_back(font.name);
            m_Fonts.try_emplace(font.name, std::move(files));
        }
    }

    /// Each face is opened once, whichever fonts draw with it.
    void Add(std::vector<FontFile*>& files, const FontFace& face) {
        if (face.path.empty()) return;
        const auto [added, isNew] = m_Files.try_emplace(std::pair(face.path, face.index), face);
        FontFile* file = &added->second;
        if (isNew && !file->IsInstalled()) Log::Error("The font file {} is missing", file->Path());
        if (file->IsInstalled() && std::ranges::find(files, file) == files.end()) files.push_back(file);
    }

    bool m_WereFound = false;
    bool m_WasFacelessSaid = false;
    std::map<std::pair<std::string, int>, FontFile> m_Files;
    StringMap<Font> m_Fonts;
    std::vector<std::string> m_Faceless;
};

/// Pixels by which the strokes grow on every side: a fallback with no bold face must not look frail beside the others.
float StrokeGrowth(TTF_Font* font, int size) {
    constexpr float kEms = 0.014f;
    const char* style = TTF_FontFaceStyleName(font);
    return style && std::string_view(style).find("Bold") != std::string_view::npos ? 0
                                                                                   : kEms * static_cast<float>(size);
}

/// White, cut down to its ink, with a clear pixel all round for the filter to fade into.
GlyphPicture Rasterise(TTF_Font* font, char32_t code, int size) {
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!font || TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, nullptr) != 0 || right <= left ||
        top <= bottom)
        return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line) return {};

    // The surface is a whole line of text, grown where the glyph sticks out to the left or above.
    const int penX = std::max(0, -left);
    const int baseline = std::max(TTF_FontAscent(font), top);
    const auto alphaAt = [&line](int x, int y) -> uint8_t {
        if (x < 0 || y < 0 || x >= line->w || y >= line->h) return 0;
        return static_cast<uint8_t>(static_cast<const uint32_t*>(line->pixels)[y * (line->pitch / 4) + x] >> 24);
    };
    // A pixel's coverage tells how far its ink reaches, so the grown edge stays smooth.
    const float growth = StrokeGrowth(font, size);
    const int reach = static_cast<int>(std::ceil(growth));
    const auto grownAlphaAt = [&](int x, int y) {
        float alpha = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const float ink = alphaAt(x + dx, y + dy);
                if (ink > 0) alpha = std::max(alpha, ink + 255 * (growth - glm::length(Vec2(dx, dy))));
            }
        }
        return static_cast<uint8_t>(std::min(alpha, 255.0f));
    };
    const int margin = reach + 1;
    left -= margin, bottom -= margin, right += margin, top += margin;
    std::vector<uint8_t> alpha;
    alpha.reserve(size_t(right - left) * size_t(top - bottom));
    for (int y = top; y > bottom; --y) {
        for (int x = left; x < right; ++x) alpha.push_back(grownAlphaAt(penX + x, baseline - y));
    }
    const auto em = static_cast<float>(size);
    return {Sprite::FromWhiteAlpha(right - left, top - bottom, std::move(alpha)),
            {Vec2(left, bottom) / em, Vec2(right, top) / em}};
}

}  // namespace

Glyph::Glyph(FontFile* file, char32_t code) : m_File(file), m_Code(code) {
    int advance = FontFile::kMeasuringSize / 2;
    if (file) TTF_GlyphMetrics32(file->At(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    m_Advance = static_cast<float>(advance) / FontFile::kMeasuringSize;
}

float Glyph::KerningAfter(const Glyph& previous) const {
    if (!m_File || m_File != previous.m_File) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(m_File->At(), previous.m_Code, m_Code)) /
           FontFile::kMeasuringSize;
}

const GlyphPicture& Glyph::PictureFor(float size) {
    size_t step = 0;
    while (step + 1 < kSizes.size() && static_cast<float>(kSizes[step]) < size) ++step;
    std::optional<GlyphPicture>& picture = m_Pictures[step];
    if (!picture) picture = Rasterise(m_File ? m_File->At(kSizes[step]) : nullptr, m_Code, kSizes[step]);
    return *picture;
}

Font& Font::Named(std::string_view name) {
    return EngineLocal<FontLibrary>().Get(name);
}

void Font::FindFaces(std::string_view packages) {
    const std::vector<std::string>& faceless = EngineLocal<FontLibrary>().Faceless();
    if (faceless.empty()) return;
    throw std::runtime_error(
        fmt::format("No font is installed to draw the game's words with: install the packages {}", packages));
}

FontFile* Font::FileWith(char32_t code) const {
    const auto found = std::ranges::find_if(m_Files, [code](FontFile* file) { return file->Draws(code); });
    return found == m_Files.end() ? nullptr : *found;
}

Glyph& Font::GlyphOf(char32_t code) {
    if (const auto known = m_Glyphs.find(code); known != m_Glyphs.end()) return known->second;
    FontFile* file = FileWith(code);
    if (!file && !m_Files.empty()) file = m_Files.front();
    return m_Glyphs.try_emplace(code, file, code).first->second;
}

}  // namespace q7
