#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include "engine/render/PictureDecoder.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Assets.h"
#include "support/GameTest.h"
#include "support/RefusedBlocks.h"

namespace q7 {
namespace {

using Pictures = GameTest;

/// The one thread whose blocks are not refused.
std::atomic<std::thread::id> onlyAllocating;

bool IsOffThatThread(size_t /*size*/) {
    return onlyAllocating.load(std::memory_order_relaxed) != std::this_thread::get_id();
}

std::string SmallPicture() {
    return Assets::ReadText("../tests/services/pictures/small.png").value();
}

std::string BigEndian(unsigned value, int bytes) {
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
    return out;
}

/// The start of a PNG file, as far as its first image data, which it lacks.
std::string PngHeader(unsigned width, unsigned height) {
    const std::string header = "IHDR" + BigEndian(width, 4) + BigEndian(height, 4) + std::string("\x08\x02\0\0\0", 5);
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(header.data()), header.size());
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + header + BigEndian(sum, 4) + BigEndian(0, 4) +
           "IDAT";
}

/// A segment of a JPEG file: its marker, its length and what follows.
std::string Segment(uint8_t marker, const std::string& body) {
    return "\xFF" + std::string(1, static_cast<char>(marker)) + BigEndian(body.size() + 2, 2) + body;
}

/// The frame of a picture of one grey channel.
std::string JpegFrame(unsigned width, unsigned height) {
    return Segment(0xC0, "\x08" + BigEndian(height, 2) + BigEndian(width, 2) + std::string("\x01\x01\x11\0", 4));
}

/// The start of a JPEG file as far as its first scan, which is empty.
std::string JpegHeader(unsigned width, unsigned height) {
    return "\xFF\xD8" + JpegFrame(width, height) + Segment(0xDA, std::string("\x01\x01\0\0\x3F\0", 6)) + "\xFF\xD9";
}

/// A real frame of 12000 x 12000 pixels, after a decoy of 16 x 16 in a comment: a reader that takes the two fill bytes
/// before the first marker for a segment reads that marker as the length, 0xFFFE, and lands on the decoy.
std::string HostileJpeg() {
    std::string bytes = "\xFF\xD8\xFF\xFF" + Segment(0xFE, std::string(65000, '\0'));
    const size_t decoyAt = 4 + 0xFFFE;
    std::string comment(2000, '\0');
    comment.replace(decoyAt - bytes.size() - 4, 19, JpegFrame(16, 16));
    bytes += Segment(0xFE, comment);
    return bytes + JpegHeader(12000, 12000).substr(2);
}

/// A JPEG file as the image library writes one.
std::string SavedJpeg(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 90, 200));
    std::string bytes(size_t{1} << 16, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SaveJPG_RW(surface, out, 0, 90), 0) << SDL_GetError();
    bytes.resize(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

/// A JPEG file of 64 x 64 cobalt pixels with a red vector drawing of `side` x `side` in a comment, followed by a stray
/// byte that the JPEG library skips and that a strict look at the markers takes for no JPEG at all.
std::string PolyglotJpeg(int side) {
    std::string drawing = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                                      R"(<rect width="{0}" height="{0}" fill="#f00"/></svg>)",
                                      side);
    drawing.resize(255, ' ');
    const std::string jpeg = SavedJpeg(64, 64);
    return jpeg.substr(0, 2) + Segment(0xFE, drawing) + '\x01' + jpeg.substr(2);
}

TEST_F(Pictures, TheSizeIsReadFromTheHeader) {
    std::string wrongSum = PngHeader(8, 8);
    wrongSum[29] ^= 1;
    const std::pair<std::string, std::pair<unsigned, unsigned>> cases[] = {
        {SmallPicture(), {8, 8}},
        {PngHeader(4096, 2), {4096, 2}},
        {SavedJpeg(24, 10), {24, 10}},
        {JpegHeader(1024, 512), {1024, 512}},
        {HostileJpeg(), {12000, 12000}},
        {"GIF89a", {0, 0}},
        {"\xFF\xD8", {0, 0}},
        // What the image libraries cannot read, they would not unpack either.
        {std::string("\xFF\xD8\xFF\xE0\x00\x04..\xFF\xC2\x00\x11\x08\x02\x00\x04\x00\x03", 18), {0, 0}},
        {JpegHeader(1024, 512).substr(0, 14), {0, 0}},
        {wrongSum, {0, 0}},
        {PngHeader(8, 8).substr(0, 33), {0, 0}},
    };
    for (const auto& [bytes, size] : cases) {
        const PictureSize declared = DeclaredSize(bytes);
        EXPECT_EQ(std::pair(declared.width, declared.height), size) << bytes.size();
    }
    EXPECT_EQ(Sprite::Decode(SavedJpeg(24, 10)).Size(), Vec2(24, 10));
    EXPECT_FALSE(Sprite::Decode(HostileJpeg()));
}

TEST_F(Pictures, AreUnpackedAsTheKindThatWasMeasured) {
    for (const int side : {64, 2000}) {
        SCOPED_TRACE(side);
        const std::string bytes = PolyglotJpeg(side);
        ASSERT_EQ(bytes.substr(2, 4), "\xFF\xFE\x01\x01");
        const PictureSize declared = DeclaredSize(bytes);
        EXPECT_EQ(std::tuple(declared.width, declared.height, declared.kind), std::tuple(64u, 64u, PictureKind::Jpeg));

        const Pixels pixels = Pixels::Decode(bytes);
        ASSERT_EQ(std::pair(pixels.width, pixels.height), std::pair(64, 64));
        const uint8_t* middle = &pixels.rgba[4 * (32 * 64 + 32)];
        EXPECT_LT(middle[0], 100) << "red: the drawing in the comment was unpacked";
        EXPECT_GT(middle[2], 150);
        const auto served = PictureDecoder::Decode(bytes, 64 * 64);
        AwaitPictures();
        EXPECT_EQ(served->sprite.Size(), Vec2(64, 64));
    }
}

TEST_F(Pictures, AreUnpackedOffTheFrameAndBecomeSpritesOneAFrame) {
    constexpr size_t kPixels = 8 * 8;
    std::vector<std::shared_ptr<const DecodedPicture>> fitting;
    for (int i = 0; i < 3; ++i) fitting.push_back(PictureDecoder::Decode(SmallPicture(), kPixels));
    const std::shared_ptr<const DecodedPicture> refused[] = {
        PictureDecoder::Decode(SmallPicture(), kPixels - 1),
        PictureDecoder::Decode(PngHeader(4096, 4096), size_t{1} << 20),
        PictureDecoder::Decode("\x89PNG\r\n\x1a\n", kPixels),
        PictureDecoder::Decode(HostileJpeg(), size_t{1} << 20),
    };
    // Not even unpacked: nobody waits for it.
    PictureDecoder::Decode(SmallPicture(), kPixels);
    EXPECT_FALSE(fitting[0]->isDone);

    int frames = 0;
    for (long made = 0; !PictureDecoder::IsIdle(); ++frames) {
        // Time enough for all of them to be unpacked before the frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step(1);
        const long now = std::ranges::count_if(fitting, [](const auto& picture) { return bool(picture->sprite); });
        EXPECT_LE(now - made, 1) << "in frame " << frames;
        made = now;
    }
    EXPECT_GE(frames, 3);
    for (const auto& picture : fitting) {
        EXPECT_TRUE(picture->isDone);
        EXPECT_EQ(picture->sprite.Size(), Vec2(8, 8));
    }
    for (const auto& picture : refused) {
        EXPECT_TRUE(picture->isDone);
        EXPECT_FALSE(picture->sprite);
    }
}

TEST_F(Pictures, WithoutMemoryForThemAreDroppedAndTheNextOnesAreUnpacked) {
    std::vector<std::shared_ptr<const DecodedPicture>> dropped;
    onlyAllocating = std::this_thread::get_id();
    RefuseBlocks(IsOffThatThread);
    // Enough of them that the answers outgrow any room set aside for them.
    for (int i = 0; i < 16; ++i) dropped.push_back(PictureDecoder::Decode(SmallPicture(), 64));
    AwaitPictures();
    RefuseBlocks(nullptr);
    for (const auto& picture : dropped) {
        EXPECT_TRUE(picture->isDone);
        EXPECT_FALSE(picture->sprite);
    }

    const auto next = PictureDecoder::Decode(SmallPicture(), 64);
    AwaitPictures();
    EXPECT_EQ(next->sprite.Size(), Vec2(8, 8));
}

}  // namespace
}  // namespace q7
