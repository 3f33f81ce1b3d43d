#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <filesystem>

#include "engine/SceneTest.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledRenderer.h"
#include "engine/scene/Assets.h"
#include "support/PeakMemory.h"

namespace q7 {
namespace {

/// Closing the window unloads the OpenGL driver, and what its globals held would then pass for leaks.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer holds freed memory back for a while, to catch its use.
constexpr bool kFreedMemoryGoesBack = false;
#else
constexpr bool kFreedMemoryGoesBack = true;
#endif

class Drawing : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        playtest->OffscreenWindow();
        KeepLibrariesLoaded();
    }

    void Draw() {
        RenderDevice& device = playtest->OffscreenWindow().Device();
        device.DrawScene();
        m_Picture = device.ReadPixels();
    }

    /// 0xRRGGBB at a canvas position from the top left.
    unsigned At(int x, int y) const {
        const uint8_t* pixel = &m_Picture.rgba[4 * (size_t(y) * m_Picture.width + x)];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// A picture kWide pixels across, too wide to share a texture, drawn at the top of the view over a red ground.
    static constexpr int kWide = 1300;
    Ref<SpriteRenderer> OverRed(int height, std::vector<uint8_t> pixels, int width = kWide) {
        OverrideAsset("scenes/OverRed.json", R"({ "children": {
            "Under": { "position": [0, 8], "scale": 100, "components": { "SpriteRenderer": { "sprite": "white", "color": "#ff0000" } } },
            "Over": { "position": [0, 8], "order": 1, "components": { "SpriteRenderer": {} } } } })");
        playtest->GetEngine().OpenScene("OverRed");
        const Ref<SpriteRenderer> over = Scenes::Find("Over")->GetComponent<SpriteRenderer>();
        over->sprite = Sprite::FromPixels(width, height, std::move(pixels));
        return over;
    }

    static Vec2 TextureSize(const Sprite& sprite) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(sprite.Data()->picture.page->texture, nullptr, nullptr, &width, &height);
        return {width, height};
    }

    /// Opaque, of one colour 0xRRGGBB.
    static std::vector<uint8_t> Filled(int width, int height, unsigned rgb) {
        std::vector<uint8_t> pixels(size_t{4} * width * height);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = rgb >> 16 & 0xFF;
            pixels[i + 1] = rgb >> 8 & 0xFF;
            pixels[i + 2] = rgb & 0xFF;
            pixels[i + 3] = 255;
        }
        return pixels;
    }

    int LitPixels(int top, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < m_Picture.width; ++x) count += At(x, y) != 0 ? 1 : 0;
        }
        return count;
    }

private:
    Pixels m_Picture;
};

TEST_F(Drawing, TheSamplerShowsEverythingInItsPlace) {
    OverrideAsset("scenes/Sampler.json", Assets::ReadText("../tests/engine/Sampler").value());
    playtest->GetEngine().OpenScene("Sampler");
    Wait(1);
    Draw();
    playtest->OffscreenWindow().SaveShot(Assets::BakedFolder() + "/../sampler.png");

    EXPECT_EQ(At(140, 160), 0x00FF00U) << "the higher order is on top";
    EXPECT_EQ(At(340, 160), 0xFFFF00U) << "additive light adds";
    EXPECT_EQ(At(540, 160), 0xFFFFFFU) << "a flash whitens the subtree";
    EXPECT_EQ(At(940, 160), 0x0000FFU) << "the rig has moved its bone";
    EXPECT_GT(LitPixels(300, 700), 5000) << "particles";
    EXPECT_NE(At(540, 790), 0U) << "the scroll view's content";
    EXPECT_EQ(At(540, 1040), 0U) << "is clipped";
    for (int line = 0; line < 7; ++line) EXPECT_GT(LitPixels(1110 + 110 * line, 1190 + 110 * line), 2000) << line;
    EXPECT_LE(playtest->OffscreenWindow().Device().DrawCalls(), 4);
}

/// A picture too wide to share a texture, and without a see-through pixel, is drawn without blending when nothing fades
/// it.
TEST_F(Drawing, AnOpaquePictureCoversOnlyWhenItsColourIsOpaque) {
    std::vector<uint8_t> blue(size_t{4} * kWide * 40);
    for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    const Ref<SpriteRenderer> over = OverRed(40, std::move(blue));

    struct Case {
        Color color;
        bool additive;
        unsigned seen;
    };
    for (const auto& [color, additive, seen] :
         {Case{{1, 1, 1, 1}, false, 0x0000FFU}, Case{{1, 1, 1, 0.5f}, false, 0x800080U},
          Case{{1, 1, 1, 1}, true, 0xFF00FFU}, Case{{1, 1, 1, 1}, false, 0x0000FFU}}) {
        over->color = color;
        over->additive = additive;
        Wait(0.1f);
        Draw();
        for (const int shift : {16, 8, 0}) {
            EXPECT_NEAR(At(540, 160) >> shift & 0xFF, seen >> shift & 0xFF, 1) << color.a << (additive ? " added" : "");
        }
    }
}

/// Large art is kept and drawn only where it shows anything; what it shows stays in its place, the right way round.
TEST_F(Drawing, LargeArtLosesOnlyItsClearMargins) {
    // 13 units by 2 across the middle of the top of the view, with a blue block off to one side.
    constexpr int kHigh = 200;
    std::vector<uint8_t> block(size_t{4} * kWide * kHigh);
    for (int y = 30; y < 100; ++y) {
        for (int x = 900; x < 1000; ++x)
            block[4 * (size_t(y) * kWide + x) + 2] = block[4 * (size_t(y) * kWide + x) + 3] = 255;
    }
    const Ref<SpriteRenderer> over = OverRed(kHigh, std::move(block));

    for (const bool flip : {false, true}) {
        over->flipX = flip;
        Wait(0.1f);
        Draw();
        // The block lies 790 to 890 pixels across the canvas, or 190 to 290 when flipped, and 90 to 160 down.
        const int left = flip ? 190 : 790;
        EXPECT_EQ(TextureSize(over->sprite), Vec2(104, 74)) << "the block and a clear pixel round it, framed";
        EXPECT_EQ(At(left + 50, 125), 0x0000FFU) << flip;
        EXPECT_EQ(At(left + 50, 95), 0x0000FFU) << flip;
        EXPECT_EQ(At(left + 50, 155), 0x0000FFU) << flip;
        EXPECT_EQ(At(left + 5, 125), 0x0000FFU) << flip;
        EXPECT_EQ(At(left + 95, 125), 0x0000FFU) << flip;
        for (const auto& [x, y] : {std::pair{left - 5, 125},
                                   {left + 105, 125},
                                   {left + 50, 80},
                                   {left + 50, 170},
                                   {1080 - left - 50, 125}}) {
            EXPECT_EQ(At(x, y), 0xFF0000U) << flip << " at " << x << ", " << y;
        }
    }
}

/// Art shown one texel to a pixel, or turned by quarter turns or mirrored, is drawn unfiltered, which costs a software
/// renderer much less and looks the same. Art shown any other way is filtered.
TEST_F(Drawing, OnlyArtShownTexelForPixelIsDrawnUnfiltered) {
    // Black and white columns, one pixel wide, half a pixel off the grid: filtering would grey them.
    constexpr int kSide = 200;
    std::vector<uint8_t> stripes(size_t{4} * kSide * kSide, 255);
    for (size_t i = 0; i < stripes.size(); i += 8) stripes[i] = stripes[i + 1] = stripes[i + 2] = 0;
    OverrideAsset("scenes/Stripes.json", R"({ "children": {
        "Stripes": { "position": [0.005, 8.005], "components": { "SpriteRenderer": {} } } } })");
    playtest->GetEngine().OpenScene("Stripes");
    const Ref<SceneObject> object = Scenes::Find("Stripes");
    const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
    renderer->sprite = Sprite::FromPixels(kSide, kSide, std::move(stripes));

    struct Case {
        float scale;
        float rotation;
        bool flip;
        bool crisp;
    };
    for (const auto& [scale, rotation, flip, crisp] :
         {Case{1, 0, false, true}, Case{1, 90, false, true}, Case{1, 180, true, true}, Case{1.5f, 0, false, false},
          Case{0.9f, 0, false, false}, Case{1, 30, false, false}}) {
        object->SetLocalScale(Vec3(scale));
        object->SetLocalRotation(rotation);
        renderer->flipX = flip;
        Wait(0.1f);
        Draw();
        int grey = 0;
        for (int y = 130; y < 190; ++y) {
            for (int x = 510; x < 570; ++x) grey += (At(x, y) & 0xFF) % 255 != 0 ? 1 : 0;
        }
        if (crisp) {
            EXPECT_EQ(grey, 0) << scale << " " << rotation;
        } else {
            EXPECT_GT(grey, 600) << scale << " " << rotation;
        }
    }
}

/// A round picture is drawn as an octagon, which leaves out only its clear corners, turned and scaled alike.
TEST_F(Drawing, ARoundPictureKeepsItsWholeDisc) {
    // A white disc filling a square of 160 pixels.
    constexpr int kSide = 160;
    constexpr float kRadius = kSide / 2.0f;
    std::vector<uint8_t> disc(size_t{4} * kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (glm::length(Vec2(x, y) + 0.5f - kRadius) < kRadius)
                std::fill_n(&disc[4 * (size_t(y) * kSide + x)], 4, 255);
        }
    }
    OverrideAsset("scenes/Disc.json", R"({ "children": {
        "Disc": { "position": [0, 8], "components": { "SpriteRenderer": {} } } } })");
    playtest->GetEngine().OpenScene("Disc");
    const Ref<SceneObject> object = Scenes::Find("Disc");
    object->GetComponent<SpriteRenderer>()->sprite = Sprite::FromPixels(kSide, kSide, std::move(disc));

    for (const auto& [scale, rotation] : {std::pair{1.5f, 0.0f}, {1.5f, 45.0f}, {2.0f, 30.0f}}) {
        object->SetLocalScale(Vec3(scale));
        object->SetLocalRotation(rotation);
        Wait(0.1f);
        Draw();
        // The centre is at 540, 160 on the canvas.
        int missing = 0;
        int stray = 0;
        for (int y = 0; y < 320; ++y) {
            for (int x = 380; x < 700; ++x) {
                const float distance = glm::length(Vec2(x, y) + 0.5f - Vec2(540, 160)) / scale;
                missing += distance < kRadius - 2 && At(x, y) != 0xFFFFFFU ? 1 : 0;
                stray += distance > kRadius + 2 && At(x, y) != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(missing, 0) << scale << " " << rotation;
        EXPECT_EQ(stray, 0) << scale << " " << rotation;
    }
}

/// A large opaque picture mostly of one colour, such as a star field, is kept as that colour and the small parts that
/// differ, in the shared page, and looks the same: tiled, and as the backdrop, when its colour clears the picture.
/// Drawn where it does not cover what lies below, it is placed again whole.
TEST_F(Drawing, ALargePictureOfOneColourKeepsOnlyWhatDiffers) {
    // A dark blue picture across the canvas, from 10 to 310 pixels down, with three dots of other colours.
    constexpr int kHigh = 300;
    constexpr unsigned kFill = 0x050714;
    std::vector<uint8_t> sky = Filled(1080, kHigh, kFill);
    const auto dot = [](std::vector<uint8_t>& pixels, int width, glm::ivec2 corner, int side, unsigned rgb) {
        for (int y = corner.y; y < corner.y + side; ++y) {
            for (int x = corner.x; x < corner.x + side; ++x) {
                uint8_t* pixel = &pixels[4 * (size_t(y) * width + x)];
                pixel[0] = rgb >> 16 & 0xFF;
                pixel[1] = rgb >> 8 & 0xFF;
                pixel[2] = rgb & 0xFF;
            }
        }
    };
    dot(sky, 1080, {100, 50}, 2, 0xFFFFFF);
    dot(sky, 1080, {700, 200}, 3, 0x00FF00);
    dot(sky, 1080, {1078, 298}, 2, 0x0000FF);
    const Ref<SpriteRenderer> over = OverRed(kHigh, sky, 1080);
    const Ref<SpriteRenderer> under = Scenes::Find("Under")->GetComponent<SpriteRenderer>();
    Draw();

    const SpriteData::Placement& placed = over->sprite.Data()->picture;
    ASSERT_TRUE(placed.fill);
    EXPECT_EQ(placed.page, nullptr) << "no texture of its own";
    ASSERT_EQ(placed.patches.size(), 3U);
    EXPECT_EQ(placed.patches[0].page, under->sprite.Data()->picture.page);
    struct Seen {
        int x, y;
        unsigned rgb;
    };
    const std::vector<Seen> seen{{101, 61, 0xFFFFFFU}, {701, 211, 0x00FF00U}, {1079, 309, 0x0000FFU},
                                 {99, 61, kFill},      {500, 100, kFill},     {540, 400, 0xFF0000U}};
    for (const auto& [x, y, rgb] : seen) EXPECT_EQ(At(x, y), rgb) << x << ", " << y;

    // Tiled half a repeat across, the right half of the picture shows on the left of the canvas.
    OverrideAsset("scenes/Tiles.json", R"({ "children": {
        "Tiles": { "position": [0, 8], "components": { "TiledRenderer": { "size": [10.8, 3], "offset": [0.5, 0] } } } } })");
    playtest->GetEngine().OpenScene("Tiles");
    Scenes::Find("Tiles")->GetComponent<TiledRenderer>()->sprite = Sprite::FromPixels(1080, kHigh, sky);
    Wait(0.1f);
    Draw();
    for (const auto& [x, y, rgb] : {Seen{641, 61, 0xFFFFFFU}, Seen{161, 211, 0x00FF00U}, Seen{539, 309, 0x0000FFU},
                                    Seen{101, 61, kFill}, Seen{701, 211, kFill}}) {
        EXPECT_EQ(At(x, y), rgb) << "tiled, at " << x << ", " << y;
    }

    // Drawn first over the whole canvas, its colour clears the picture, and what comes after shows over it.
    std::vector<uint8_t> backdrop = Filled(1080, 1920, kFill);
    dot(backdrop, 1080, {300, 500}, 3, 0xFFFFFF);
    OverrideAsset("scenes/Backdrop.json", R"({ "children": {
        "Sky": { "components": { "SpriteRenderer": {} } },
        "Ship": { "position": [0, 8], "order": 1, "components": { "SpriteRenderer": { "sprite": "white", "color": "#ff0000" } } } } })");
    playtest->GetEngine().OpenScene("Backdrop");
    Scenes::Find("Sky")->GetComponent<SpriteRenderer>()->sprite = Sprite::FromPixels(1080, 1920, backdrop);
    Wait(0.1f);
    Draw();
    for (const auto& [x, y, rgb] : {Seen{301, 501, 0xFFFFFFU}, Seen{540, 160, 0xFF0000U}, Seen{0, 0, kFill},
                                    Seen{1079, 1919, kFill}, Seen{800, 1500, kFill}}) {
        EXPECT_EQ(At(x, y), rgb) << "as a backdrop, at " << x << ", " << y;
    }
    EXPECT_EQ(playtest->OffscreenWindow().Device().DrawCalls(), 2)
        << "the dot and the ship, the colour being the clear";

    // Half see-through over the red ground.
    const Ref<SpriteRenderer> faded = OverRed(kHigh, sky, 1080);
    faded->color = {1, 1, 1, 0.5f};
    Wait(0.1f);
    Draw();
    EXPECT_FALSE(faded->sprite.Data()->picture.fill);
    for (const auto& [x, y, rgb] : {Seen{701, 211, 0x808000U}, Seen{500, 100, 0x82040AU}}) {
        for (const int shift : {16, 8, 0})
            EXPECT_NEAR(At(x, y) >> shift & 0xFF, rgb >> shift & 0xFF, 1) << x << ", " << y;
    }
}

/// Baked art is decoded when it is first drawn and then lives only in the atlas, whose shared pages are 1024 pixels
/// wide and only as tall as they need: once the atlas is emptied, the file is read again. A picture wider than a page
/// still shows, from a texture of its own.
TEST_F(Drawing, BakedArtIsKeptOnlyInTheAtlas) {
    constexpr int kWiderThanAPage = 1100;
    const Ref<SpriteRenderer> over = OverRed(40, Filled(kWiderThanAPage, 40, 0x0000FF), kWiderThanAPage);
    const Ref<SpriteRenderer> under = Scenes::Find("Under")->GetComponent<SpriteRenderer>();
    RenderDevice& device = playtest->OffscreenWindow().Device();

    const int before = device.FilesRead();
    Draw();
    EXPECT_EQ(device.FilesRead(), before + 1) << "the ground is the only baked art";
    EXPECT_EQ(At(540, 160), 0x0000FFU);
    EXPECT_EQ(At(540, 300), 0xFF0000U);
    EXPECT_EQ(TextureSize(under->sprite), Vec2(1024, 64));
    EXPECT_EQ(TextureSize(over->sprite), Vec2(kWiderThanAPage + 2, 42)) << "with its edge repeated all round";
    EXPECT_TRUE(under->sprite.Data()->pixels.rgba.empty());

    Draw();
    EXPECT_EQ(device.FilesRead(), before + 1) << "drawn from the atlas";
    device.ReleaseTextures();
    Draw();
    EXPECT_EQ(device.FilesRead(), before + 2) << "no decoded copy was kept";
    EXPECT_EQ(At(540, 160), 0x0000FFU);
    EXPECT_EQ(At(540, 300), 0xFF0000U);
}

/// Baked art is listed when the first sprite is asked for and made when its name is: the measures must survive that,
/// and one name must stay one handle, or the picture would be placed and read again.
TEST_F(Drawing, BakedArtKeepsItsMeasuresAndOneHandleForEachName) {
    const struct {
        const char* name;
        Vec2 size, pivot;
        Vec4 borders;
    } cases[] = {
        {"ui_header", {192, 130}, {96, 65}, {72, 8, 8, 64}},
        {"fx_muzzle", {80, 110}, {40, 30}, {0, 0, 0, 0}},
    };
    for (const auto& art : cases) {
        SCOPED_TRACE(art.name);
        const SpriteData* const made = Sprite::Find(art.name).Data();
        const Sprite again = Sprite::Get(art.name);
        EXPECT_EQ(again.Data(), made) << "the first handle was let go";
        EXPECT_EQ(again.Name(), art.name);
        EXPECT_EQ(again.Size(), art.size);
        EXPECT_EQ(again.Pivot(), art.pivot);
        EXPECT_EQ(again.Borders(), art.borders);
    }
    EXPECT_FALSE(Sprite::Find("ui_heade"));
    EXPECT_FALSE(Sprite::Find("ui_header_"));
    EXPECT_FALSE(Sprite::Find(""));
}

/// Art that a window of half the canvas's size shows at half its size or less is baked so too, premultiplied, and
/// must hold just what halving the whole picture as it is read would.
TEST_F(Drawing, ArtBakedAtHalfSizeHoldsTheWholeHalved) {
    for (const char* name : {"loading_dial", "main_1_1_3", "ui_hand"}) {
        SCOPED_TRACE(name);
        const SpriteData& art = *Sprite::Get(name).Data();
        ASSERT_FALSE(art.halfFile.empty());
        Pixels whole = Pixels::Decode(Assets::ReadFile(art.file).value_or(""));
        EXPECT_EQ(glm::ivec2(whole.width, whole.height), art.halfOf);
        whole.Premultiply();
        const Pixels expected = whole.Halved();
        const Pixels baked = Pixels::Decode(Assets::ReadFile(art.halfFile).value_or(""));
        EXPECT_EQ(glm::ivec2(baked.width, baked.height), glm::ivec2(expected.width, expected.height));
        EXPECT_TRUE(baked.rgba == expected.rgba);
    }
    EXPECT_TRUE(Sprite::Get("ui_sky").Data()->halfFile.empty()) << "baked at the size that a small window shows";
}

/// A shared page grows in steps of 64 rows as pictures come, up to 2048, and keeps showing what it held. A picture
/// that does not fit while a picture is being drawn gets a texture of its own instead, as the driver would hold the
/// page at both sizes until the picture is done.
TEST_F(Drawing, ASharedPageGrowsAndKeepsWhatItHolds) {
    const Ref<SpriteRenderer> over = OverRed(300, Filled(600, 300, 0x00FF00), 600);
    const Ref<SpriteRenderer> under = Scenes::Find("Under")->GetComponent<SpriteRenderer>();
    Draw();
    EXPECT_EQ(TextureSize(under->sprite), Vec2(1024, 320)) << "the ground and the first picture";

    // Five more, each too wide to sit beside another, go one under the other when they are placed before the picture
    // in which they first show.
    for (const unsigned colour : {0x0000FFU, 0xFFFF00U, 0x00FFFFU, 0xFF00FFU, 0x808080U}) {
        over->sprite = Sprite::FromPixels(600, 300, Filled(600, 300, colour));
        over->sprite.Preload();
        Wait(0.1f);
        Draw();
        EXPECT_EQ(At(540, 160), colour);
        EXPECT_EQ(At(540, 400), 0xFF0000U) << "the ground, from the page's first rows";
    }
    EXPECT_EQ(TextureSize(under->sprite), Vec2(1024, 1856));
    EXPECT_EQ(over->sprite.Data()->picture.page, under->sprite.Data()->picture.page);

    // First placed while the picture is drawn, one more does not make the page grow.
    over->sprite = Sprite::FromPixels(600, 200, Filled(600, 200, 0x00FF00));
    Wait(0.1f);
    Draw();
    EXPECT_EQ(At(540, 160), 0x00FF00U);
    EXPECT_EQ(At(540, 400), 0xFF0000U);
    EXPECT_EQ(TextureSize(under->sprite), Vec2(1024, 1856));
    EXPECT_EQ(TextureSize(over->sprite), Vec2(602, 202));
}

/// A scene's first picture places its art before it draws any, so that a page lets its smaller texture go as soon as
/// it grows: the driver keeps a texture that it has been given draws from until the picture is done.
TEST_F(Drawing, AScenesFirstPictureHoldsEachPageOnlyUntilItGrows) {
    std::string children;
    for (int i = 0; i < 6; ++i) {
        children += fmt::format(R"({}"P{}": {{ "position": [0, {}], "components": {{ "SpriteRenderer": {{}} }} }})",
                                i ? ", " : "", i, 8 - 3 * i);
    }
    OverrideAsset("scenes/Stacked.json", R"({ "children": {)" + children + "} }");
    // The first time, with one small picture, so that the driver has made what drawing needs before it is measured.
    for (const int wide : {10, 600}) {
        playtest->GetEngine().OpenScene("Stacked");
        // Each too wide to sit beside another, so that the page grows for each one.
        for (int i = 0; i < (wide > 10 ? 6 : 1); ++i) {
            Scenes::Find(fmt::format("P{}", i))->GetComponent<SpriteRenderer>()->sprite =
                Sprite::FromPixels(wide, 300, Filled(wide, 300, 0x00FF00));
        }
        if (wide == 10) Draw();
    }
    const long before = PeakMemory(true);
    Draw();
    const Sprite& last = Scenes::Find("P5")->GetComponent<SpriteRenderer>()->sprite;
    const Vec2 page = TextureSize(last);
    ASSERT_EQ(page, Vec2(1024, 1856));
    // Growing copies the page to a bigger texture, and each picture is copied as it goes in, so for a moment the
    // picture holds more than the page. Keeping the pages that it grew out of, it held about six.
    const long pageKb = static_cast<long>(page.x * page.y * 4 / 1024);
    if (kFreedMemoryGoesBack) {
        EXPECT_LT(PeakMemory() - before, pageKb * 4);
    }
    EXPECT_EQ(At(540, 160), 0x00FF00U);
}

/// Pictures placed partway through a picture, after what came before them has been drawn, leave everything textured:
/// SDL's renderer on the fixed pipeline turns texturing off whenever it makes a texture.
TEST_F(Drawing, PicturesPlacedMidwayLeaveTheRestTextured) {
    OverrideAsset("scenes/Midway.json", R"({ "children": {
        "Under": { "position": [0, 8], "scale": 100, "components": { "SpriteRenderer": { "sprite": "white", "color": "#ff0000" } } },
        "Over": { "position": [0, 8], "order": 1, "components": { "SpriteRenderer": {} } },
        "Small": { "position": [0, 4], "order": 2, "components": { "SpriteRenderer": {} } },
        "Wide": { "position": [0, 0], "order": 3, "components": { "SpriteRenderer": {} } } } })");
    playtest->GetEngine().OpenScene("Midway");
    const auto sprite = [](const char* name) -> Sprite& {
        return Scenes::Find(name)->GetComponent<SpriteRenderer>()->sprite;
    };
    sprite("Over") = Sprite::FromPixels(kWide, 40, Filled(kWide, 40, 0x0000FF));
    Draw();
    ASSERT_EQ(At(540, 160), 0x0000FFU);

    // The small picture goes into the ground's page, which is drawn first to take it; the wide one then gets a texture
    // of its own.
    sprite("Small") = Sprite::FromPixels(200, 200, Filled(200, 200, 0x00FF00));
    sprite("Wide") = Sprite::FromPixels(kWide, 40, Filled(kWide, 40, 0xFFFF00));
    Wait(0.1f);
    Draw();
    EXPECT_EQ(At(540, 160), 0x0000FFU);
    EXPECT_EQ(At(540, 560), 0x00FF00U);
    EXPECT_EQ(At(540, 960), 0xFFFF00U);
    EXPECT_EQ(At(540, 300), 0xFF0000U);
}

/// A window half the canvas's size, in which art is kept at half its size.
class SmallWindow : public Drawing {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        playtest->OffscreenWindow(kCanvasSize * 0.5f);
        KeepLibrariesLoaded();
    }
};

/// A small window reads the half-size copy of art baked with one, and the whole picture of art that it shows larger.
TEST_F(SmallWindow, ReadsTheHalfSizeCopyOfArtThatItHalves) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "q7-half-size-art";
    std::filesystem::create_directories(folder);
    const std::string whole = (folder / "whole.png").string();
    const std::string half = (folder / "half.png").string();
    ASSERT_TRUE((Pixels{200, 200, Filled(200, 200, 0xFF0000)}.SaveRgb(whole)));
    ASSERT_TRUE((Pixels{100, 100, Filled(100, 100, 0x00FF00)}.SaveRgb(half)));

    const struct {
        float size;
        unsigned shown;
    } cases[] = {{200, 0x00FF00}, {400, 0xFF0000}};
    for (const auto& [size, shown] : cases) {
        SCOPED_TRACE(size);
        const Ref<SpriteRenderer> over = OverRed(200, Filled(200, 200, 0x0000FF), 200);
        SpriteData& art = *over->sprite.Data();
        art.size = Vec2(size);
        art.file = whole;
        art.halfFile = half;
        art.halfOf = {200, 200};
        Draw();
        EXPECT_EQ(At(270, 40), shown);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace q7
