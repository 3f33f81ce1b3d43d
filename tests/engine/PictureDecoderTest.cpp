#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <atomic>
#include <cstdio>
#include <thread>

// After <cstdio>: the JPEG library's header uses FILE and size_t without declaring them.
#include <jpeglib.h>

#include "engine/render/PictureDecoder.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Assets.h"
#include "support/GameTest.h"
#include "support/PeakMemory.h"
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

std::string Zipped(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string zipped(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(zipped.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                        bytes.size(), Z_BEST_COMPRESSION),
              Z_OK);
    zipped.resize(size);
    return zipped;
}

/// A chunk of a PNG file: its length, its name, what it holds and its check sum.
std::string Chunk(const std::string& name, const std::string& body) {
    const std::string named = name + body;
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(named.data()), named.size());
    return BigEndian(body.size(), 4) + named + BigEndian(sum, 4);
}

/// What a PNG picture of 64 x 32 holds: in RGBA, or in two colours of a palette, the second see-through.
struct PngPixels {
    bool isPalette = false;

    static constexpr int kWidth = 64;
    static constexpr int kHeight = 32;

    bool IsSecondColour(int x, int y) const { return (x / 8 + y / 8) % 2 == 1; }
    /// As the file says it.
    std::string Rows() const {
        std::string rows;
        for (int y = 0; y < kHeight; ++y) {
            rows += '\0';
            for (int x = 0; x < kWidth; ++x) {
                if (isPalette) {
                    rows += static_cast<char>(IsSecondColour(x, y));
                } else {
                    rows += {static_cast<char>(4 * x), static_cast<char>(8 * y), '\xC8', static_cast<char>(255 - x)};
                }
            }
        }
        return rows;
    }
    /// As a reader unpacks it.
    std::vector<uint8_t> Rgba() const {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (!isPalette) {
                    rgba.insert(rgba.end(), {uint8_t(4 * x), uint8_t(8 * y), 0xC8, uint8_t(255 - x)});
                } else if (IsSecondColour(x, y)) {
                    rgba.insert(rgba.end(), {0x20, 0x40, 0xFF, 0});
                } else {
                    rgba.insert(rgba.end(), {0xFF, 0x80, 0x10, 0xFF});
                }
            }
        }
        return rgba;
    }
    /// With `extra` chunks before its image data.
    std::string File(const std::string& extra = "") const { return FileOf(Chunk("IDAT", Zipped(Rows())), extra); }
    /// With those chunks of image data.
    std::string FileOf(const std::string& data, const std::string& extra = "") const {
        const std::string header = BigEndian(kWidth, 4) + BigEndian(kHeight, 4) +
                                   (isPalette ? std::string("\x08\x03\0\0\0", 5) : std::string("\x08\x06\0\0\0", 5));
        std::string colours;
        if (isPalette) colours = Chunk("PLTE", "\xFF\x80\x10\x20\x40\xFF") + Chunk("tRNS", std::string("\xFF\0", 2));
        return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + colours + extra + data + Chunk("IEND", "");
    }
};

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

/// A JPEG file as the JPEG library writes one, of one colour given in the samples of `space`.
std::string WrittenJpeg(int width, int height, J_COLOR_SPACE space, const std::vector<JSAMPLE>& colour,
                        bool isProgressive) {
    jpeg_compress_struct writer{};
    jpeg_error_mgr errors{};
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writer, &out, &size);
    writer.image_width = width;
    writer.image_height = height;
    writer.input_components = static_cast<int>(colour.size());
    writer.in_color_space = space;
    jpeg_set_defaults(&writer);
    if (isProgressive) jpeg_simple_progression(&writer);
    jpeg_start_compress(&writer, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), colour.begin(), colour.end());
    for (JSAMPROW rows = row.data(); writer.next_scanline < writer.image_height;)
        jpeg_write_scanlines(&writer, &rows, 1);
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

/// A progressive JPEG file as the JPEG library writes one, of one colour, with three channels or grey.
std::string ProgressiveJpeg(int width, int height, bool isGrey) {
    return isGrey ? WrittenJpeg(width, height, JCS_GRAYSCALE, {90}, true)
                  : WrittenJpeg(width, height, JCS_RGB, {40, 90, 200}, true);
}

/// The start of a progressive JPEG file of 256 x 256 grey pixels, 1024 blocks, up to and with a scan of what each
/// block holds on average. After it, a scan with `kRefinement` refines everything else in every block.
std::string GreyProgressiveStart() {
    // One code, one bit long.
    const std::string oneCode = '\x01' + std::string(15, '\0');
    return "\xFF\xD8" + Segment(0xDB, '\0' + std::string(64, '\x01')) +
           Segment(0xC2, "\x08" + BigEndian(256, 2) + BigEndian(256, 2) + std::string("\x01\x01\x11\0", 4)) +
           // For the averages the code means no change, and for the rest an end of block for the next
           // 2^14 blocks, and as many again as the 14 bits after it say.
           Segment(0xC4, '\0' + oneCode + '\0') + Segment(0xC4, "\x10" + oneCode + "\xE0") +
           Segment(0xDA, std::string("\x01\x01\0\0\0\0", 6)) + std::string(1024 / 8, '\0');
}
const std::string kRefinement = Segment(0xDA, std::string("\x01\x01\0\x01\x3F\x10", 6));
/// The data of such a scan: the code, fourteen ones, and a one to fill the byte, which makes it 0xFF, and so stuffed.
const std::string kRefinementData("\x7F\xFF\0", 3);

/// A progressive JPEG file of 256 x 256 grey pixels, 1024 blocks: a scan of what each block holds on average, and then
/// `refinements` scans that each refine everything else in every block, with `between` before each.
std::string RefinedJpeg(int refinements, const std::string& between = "") {
    std::string bytes = GreyProgressiveStart();
    for (int i = 0; i < refinements; ++i) bytes += between + kRefinement + kRefinementData;
    return bytes + "\xFF\xD9";
}

/// A progressive JPEG file of 256 x 256 grey pixels, 1024 blocks, whose scans hide from a reading of its markers from
/// outside. Each of `regions` opens with an invalid marker, FF 02, whose next two bytes such a reading takes for the
/// length of a segment, the whole region. The JPEG library meets the marker where it expects a restart, looks on for
/// the next marker byte by byte, and reads the region's `scans` scans that each refine every block, then one more
/// whose first restart finds the next region.
std::string HiddenScansJpeg(int regions, int scans) {
    // Restarts after every block, or none.
    const std::string restarts = Segment(0xDD, BigEndian(1, 2));
    const std::string noRestarts = Segment(0xDD, BigEndian(0, 2));
    std::string bytes = GreyProgressiveStart() + restarts + kRefinement;
    for (int i = 0; i < regions; ++i) {
        std::string region = noRestarts;
        for (int j = 0; j < scans; ++j) region += kRefinement + kRefinementData;
        region += restarts + kRefinement;
        bytes += "\xFF\x02" + BigEndian(region.size() + 2, 2) + region;
    }
    return bytes + "\xFF\xD9";
}

/// A JPEG file of one colour in the four inks of a print, as the programs that print write them: inverted, so that
/// 255 is no ink.
std::string PrintJpeg(std::array<uint8_t, 4> inks) {
    return WrittenJpeg(32, 16, JCS_CMYK, {inks.begin(), inks.end()}, false);
}

/// A PNG file as the PNG library writes one, of `depth` bits a sample, of any pattern.
std::string WrittenPng(int width, int height, int colourType, int depth, bool isInterlaced) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp writing, png_bytep data, size_t count) {
            static_cast<std::string*>(png_get_io_ptr(writing))->append(reinterpret_cast<const char*>(data), count);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, depth, colourType, isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette(size_t{1} << std::min(depth, 8));
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = {uint8_t(i * 7), uint8_t(255 - i), uint8_t(i * 3)};
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    png_write_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<uint8_t> rows(rowBytes * height);
    // Any sample is a colour of the palette.
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = uint8_t(i * 37 % 251);
    std::vector<png_bytep> starts;
    for (int y = 0; y < height; ++y) starts.push_back(rows.data() + y * rowBytes);
    png_write_image(png, starts.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// The PNG file with its image data inflated, `more` added, zipped again into one chunk, and `after` following the
/// end of the stream within it.
std::string Rezipped(const std::string& png, const std::string& more, const std::string& after = "") {
    std::string before;
    std::string data;
    std::string rest;
    for (size_t at = 8; at < png.size();) {
        size_t length = 0;
        for (int i = 0; i < 4; ++i) length = length << 8 | uint8_t(png[at + i]);
        const std::string chunk = png.substr(at, 12 + length);
        if (chunk.substr(4, 4) == "IDAT") {
            data += chunk.substr(8, length);
        } else {
            (data.empty() ? before : rest) += chunk;
        }
        at += chunk.size();
    }
    std::string rows(size_t{1} << 20, '\0');
    uLongf size = rows.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                         data.size()),
              Z_OK);
    rows.resize(size);
    return png.substr(0, 8) + before + Chunk("IDAT", Zipped(rows + more) + after) + rest;
}

/// Holds the first thread but the test's that asks SDL for a block of a picture's size, until it is let go or a minute
/// has passed.
class HeldPicture {
public:
    HeldPicture() {
        s_Test = std::this_thread::get_id();
        s_State = kWaiting;
        SDL_GetMemoryFunctions(&s_Malloc, &s_Calloc, &s_Realloc, &s_Free);
        SDL_SetMemoryFunctions(Malloc, s_Calloc, s_Realloc, s_Free);
    }
    ~HeldPicture() {
        LetGo();
        SDL_SetMemoryFunctions(s_Malloc, s_Calloc, s_Realloc, s_Free);
    }
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    bool AwaitHeld() {
        for (int i = 0; i < 60'000 && s_State == kWaiting; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return s_State == kHolding;
    }
    bool IsHolding() const { return s_State == kHolding; }
    void LetGo() { s_State = kLetGo; }

private:
    enum State { kWaiting, kHolding, kLetGo };
    /// A picture of 64 x 32 pixels.
    static constexpr size_t kHeldSize = 64 * 32 * 4;

    static void* Malloc(size_t size) {
        State waiting = kWaiting;
        if (size >= kHeldSize && std::this_thread::get_id() != s_Test &&
            s_State.compare_exchange_strong(waiting, kHolding)) {
            for (int i = 0; i < 60'000 && s_State == kHolding; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            s_State = kLetGo;
        }
        return s_Malloc(size);
    }

    static inline std::thread::id s_Test;
    static inline std::atomic<State> s_State;
    static inline SDL_malloc_func s_Malloc;
    static inline SDL_calloc_func s_Calloc;
    static inline SDL_realloc_func s_Realloc;
    static inline SDL_free_func s_Free;
};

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

TEST_F(Pictures, CostLittleWhateverTextTheyHold) {
    // Each unpacks to almost as much as the PNG library takes of one chunk, and twelve of the long texts fit in a file.
    const std::string zipped = Zipped(std::string(7'990'000, 'a'));
    const std::string longText(150'000, 'a');
    const std::pair<std::string, std::string> texts[] = {
        {"zTXt", std::string("Comment\0\0", 9) + zipped},
        {"iTXt", std::string("Comment\0\1\0\0\0", 12) + zipped},
        {"tEXt", std::string("Comment\0", 8) + longText},
    };
    for (const bool isPalette : {false, true}) {
        const PngPixels plain{isPalette};
        for (const auto& [name, body] : texts) {
            SCOPED_TRACE(name);
            std::string chunks;
            for (int i = 0; i < 12; ++i) chunks += Chunk(name, body);
            const std::string bytes = plain.File(chunks);
            ASSERT_LT(bytes.size(), size_t{2} << 20);

            const long before = PeakMemory(true);
            const PictureSize declared = DeclaredSize(bytes);
            const Pixels pixels = Pixels::Decode(bytes);
            const auto served = PictureDecoder::Decode(bytes, PngPixels::kWidth * PngPixels::kHeight);
            AwaitPictures();
            EXPECT_LT(PeakMemory() - before, 16 << 10) << "KB";

            EXPECT_EQ(std::tuple(declared.width, declared.height, declared.kind),
                      std::tuple(64u, 32u, PictureKind::Png));
            EXPECT_EQ(pixels.rgba, plain.Rgba());
            ASSERT_TRUE(served->sprite);
            EXPECT_EQ(served->sprite.Data()->pixels.rgba, plain.Rgba());
        }
    }
}

TEST_F(Pictures, OfMoreScansThanAPictureNeedsAreRefused) {
    const std::string hostile[] = {
        RefinedJpeg(1000),
        RefinedJpeg(1000, "\xFF\xFF\xFF"),
        // A restart marker, and stray bytes that the JPEG library skips.
        RefinedJpeg(1000, "\xFF\xD0\x12\x34"),
        RefinedJpeg(1000, Segment(0xFE, "a comment")),
        // 101 scans.
        RefinedJpeg(100),
        // 2 scans to a reading of the markers, 124 to the JPEG library.
        HiddenScansJpeg(2, 60),
    };
    for (const std::string& bytes : hostile) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(DeclaredSize(bytes).kind, PictureKind::Jpeg);
        EXPECT_FALSE(Sprite::Decode(bytes));
        const auto served = PictureDecoder::Decode(bytes, size_t{1} << 20);
        AwaitPictures();
        EXPECT_FALSE(served->sprite);
    }

    std::string markersInComments;
    for (int i = 0; i < 100; ++i) markersInComments += "\xFF\xDA";
    const std::tuple<std::string, Vec2, std::array<uint8_t, 3>> drawn[] = {
        {ProgressiveJpeg(200, 100, false), {200, 100}, {40, 90, 200}},
        {ProgressiveJpeg(64, 48, true), {64, 48}, {90, 90, 90}},
        {RefinedJpeg(9, Segment(0xFE, markersInComments)), {256, 256}, {128, 128, 128}},
        {RefinedJpeg(99), {256, 256}, {128, 128, 128}},
        {HiddenScansJpeg(2, 45), {256, 256}, {128, 128, 128}},
        // The inks of 40, 90, 200.
        {PrintJpeg({51, 115, 255, 200}), {32, 16}, {40, 90, 200}},
    };
    for (const auto& [bytes, size, colour] : drawn) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(DeclaredSize(bytes).kind, PictureKind::Jpeg);
        const auto served = PictureDecoder::Decode(bytes, size_t{1} << 20);
        AwaitPictures();
        ASSERT_EQ(served->sprite.Size(), size);
        const uint8_t* middle =
            &served->sprite.Data()->pixels.rgba[4 * (size_t(size.y / 2) * size_t(size.x) + size_t(size.x / 2))];
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(middle[channel], colour[channel], 3) << channel;
    }
}

TEST_F(Pictures, WhoseImageDataInflatesToMoreThanTheirRowsAreRefused) {
    const PngPixels plain;
    const std::string zipped = Zipped(plain.Rows());
    const std::string half = zipped.substr(0, zipped.size() / 2);
    const std::pair<std::string, bool> cases[] = {
        {plain.File(), true},
        // Bytes after the end of the stream are not inflated.
        {plain.FileOf(Chunk("IDAT", zipped + std::string(5, '\0'))), true},
        {plain.FileOf(Chunk("IDAT", half) + Chunk("IDAT", "") + Chunk("IDAT", zipped.substr(half.size()))), true},
        {Rezipped(plain.File(), std::string(size_t{8} << 20, '\0')), false},
        {Rezipped(plain.File(), std::string(1, '\0')), false},
    };
    for (const auto& [bytes, isDrawn] : cases) {
        SCOPED_TRACE(bytes.size());
        const Pixels pixels = Pixels::Decode(bytes);
        const auto served = PictureDecoder::Decode(bytes, size_t{1} << 20);
        AwaitPictures();
        EXPECT_EQ(pixels.rgba, isDrawn ? plain.Rgba() : std::vector<uint8_t>());
        EXPECT_EQ(bool(served->sprite), isDrawn);
    }

    // The rows of each pass of an interlaced picture, and of samples smaller than a byte.
    const std::pair<int, std::vector<int>> kinds[] = {
        {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}}, {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},
        {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},    {PNG_COLOR_TYPE_RGB, {8, 16}},
        {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}},
    };
    for (const auto& [colourType, depths] : kinds) {
        for (const int depth : depths) {
            for (const bool isInterlaced : {false, true}) {
                for (const auto& [width, height] :
                     {std::pair(1, 1), std::pair(3, 2), std::pair(13, 9), std::pair(33, 17)}) {
                    SCOPED_TRACE(fmt::format("type {} depth {} interlaced {} {}x{}", colourType, depth, isInterlaced,
                                             width, height));
                    const std::string written = WrittenPng(width, height, colourType, depth, isInterlaced);
                    const Pixels pixels = Pixels::Decode(written);
                    EXPECT_EQ(std::pair(pixels.width, pixels.height), std::pair(width, height));
                    EXPECT_EQ(Pixels::Decode(Rezipped(written, "")).rgba, pixels.rgba);
                    EXPECT_TRUE(Pixels::Decode(Rezipped(written, std::string(1, '\0'))).rgba.empty());
                }
            }
        }
    }
}

TEST_F(Pictures, BeingUnpackedDoNotHoldUpTheQuit) {
    // As long as the unpacking of a large picture may take.
    HeldPicture held;
    const auto abandoned = PictureDecoder::Decode(PngPixels{}.File(), size_t{1} << 20);
    ASSERT_TRUE(held.AwaitHeld());
    Quit();
    EXPECT_TRUE(held.IsHolding()) << "The quit waited for the picture";
    held.LetGo();
    EXPECT_FALSE(abandoned->isDone);

    ResetEngine();
    const auto next = PictureDecoder::Decode(PngPixels{}.File(), size_t{1} << 20);
    AwaitPictures();
    EXPECT_EQ(next->sprite.Size(), Vec2(64, 32));
}

}  // namespace
}  // namespace q7
