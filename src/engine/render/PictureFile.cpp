#include "engine/render/PictureFile.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

// After <cstdio>: the JPEG library's header uses FILE and size_t without declaring them.
#include <jpeglib.h>

#include "engine/render/SpriteData.h"

namespace q7 {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// No texture is larger.
constexpr unsigned kMaxSide = 4096;
/// The JPEG library writes a progressive picture in colour in 10 scans, one in grey in 6, and other encoders take about
/// as many. Each scan may walk every block of the picture once more, about a millisecond for a picture of an ad's size,
/// so even this many cost little.
constexpr size_t kMaxScans = 100;

unsigned BigEndian(std::string_view bytes, size_t at, int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

bool IsChunkName(std::string_view name) {
    return std::ranges::all_of(name, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

/// The chunks of a PNG file that make its pixels, each as it is, with its check sum: the critical ones (a capital
/// first letter), which a reader must know or refuse, and `tRNS`, the see-through colour. The others are for other
/// readers, and the PNG library would unpack and keep every text among them, however many. From a chunk that the file
/// cuts short, or that is not named as chunks are, the rest is handed on as it is, for the reader to find fault with;
/// nothing after the end chunk.
std::string PixelChunks(std::string_view png) {
    constexpr size_t kSignature = 8;
    // Length, name and check sum.
    constexpr size_t kFrame = 12;
    size_t at = std::min(kSignature, png.size());
    std::string kept(png.substr(0, at));
    while (png.size() - at >= kFrame) {
        const size_t length = BigEndian(png, at, 4);
        const std::string_view name = png.substr(at + 4, 4);
        if (!IsChunkName(name) || length > png.size() - at - kFrame) break;
        const std::string_view chunk = png.substr(at, kFrame + length);
        at += chunk.size();
        if ((name[0] & 0x20) == 0 || name == "tRNS") kept += chunk;
        if (name == "IEND") return kept;
    }
    return kept += png.substr(at);
}

/// How many scans the JPEG library would unpack, or more, up to `enough`. Markers are found as the library finds them:
/// an 0xFF, any fill bytes of 0xFF after it, then a byte other than 0, which would make it a stuffed 0xFF in the data
/// of a scan. Stray bytes between them are skipped as the library skips them, and so are the data of a scan, restart
/// markers within it, and what a segment holds, by its length. Up to the end of the picture.
size_t ScanCount(std::string_view jpeg, size_t enough) {
    constexpr uint8_t kStartOfScan = 0xDA;
    constexpr uint8_t kEndOfPicture = 0xD9;
    constexpr uint8_t kStartOfPicture = 0xD8;
    size_t scans = 0;
    // After the start of the picture.
    size_t at = 2;
    while (scans < enough) {
        at = jpeg.find('\xFF', at);
        if (at == jpeg.npos) break;
        while (at < jpeg.size() && jpeg[at] == '\xFF') ++at;
        if (at == jpeg.size()) break;
        const auto marker = static_cast<uint8_t>(jpeg[at++]);
        // A stuffed byte, and the markers that stand alone: restarts and the one of arithmetic coding.
        if (marker == 0 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        // The library refuses a second start.
        if (marker == kEndOfPicture || marker == kStartOfPicture) break;
        if (marker == kStartOfScan) ++scans;
        if (jpeg.size() - at < 2) break;
        // The length counts its own two bytes. A shorter one is refused, or skips only itself.
        at += std::max(BigEndian(jpeg, at, 2), 2u);
    }
    return scans;
}

/// The PNG library's reading of the file up to its first image data. Zero if it finds fault with any of it.
PictureSize PngSize(std::string_view bytes) {
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PictureSize size;
    // Nothing with a destructor may live between here and the reading: a fault jumps back over it.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &bytes, [](png_structp reading, png_bytep out, size_t count) {
            auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(reading));
            if (rest.size() < count) png_error(reading, "The file ends early");
            std::memcpy(out, rest.data(), count);
            rest.remove_prefix(count);
        });
        png_read_info(png, info);
        size = {png_get_image_width(png, info), png_get_image_height(png, info), PictureKind::Png};
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return size;
}

struct JpegErrors {
    jpeg_error_mgr table;
    std::jmp_buf fault;
};

/// The JPEG library's reading of the file up to its first scan, which is the frame that it would unpack: it skips fill
/// bytes and what a comment holds. Zero if it finds fault with any of it.
PictureSize JpegSize(std::string_view bytes) {
    jpeg_decompress_struct reader{};
    JpegErrors errors{};
    reader.err = jpeg_std_error(&errors.table);
    // The library's own handler ends the program.
    errors.table.error_exit = [](j_common_ptr failed) {
        std::longjmp(reinterpret_cast<JpegErrors*>(failed->err)->fault, 1);
    };
    errors.table.output_message = [](j_common_ptr) {};
    PictureSize size;
    if (setjmp(errors.fault) == 0) {
        jpeg_create_decompress(&reader);
        jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        if (jpeg_read_header(&reader, TRUE) == JPEG_HEADER_OK)
            size = {reader.image_width, reader.image_height, PictureKind::Jpeg};
    }
    jpeg_destroy_decompress(&reader);
    return size;
}

}  // namespace

PictureFile::PictureFile(std::string_view bytes) : m_Bytes(bytes) {
    if (bytes.starts_with("\x89PNG")) {
        m_Kept = PixelChunks(bytes);
        m_Bytes = m_Kept;
        m_Size = PngSize(m_Bytes);
    } else if (bytes.starts_with("\xFF\xD8")) {
        if (ScanCount(bytes, kMaxScans + 1) <= kMaxScans) m_Size = JpegSize(bytes);
    }
}

Pixels PictureFile::Unpack(size_t maxPixels) const {
    const size_t declared = size_t{m_Size.width} * m_Size.height;
    if (m_Size.kind == PictureKind::None || std::max(m_Size.width, m_Size.height) > kMaxSide || declared > maxPixels)
        return {};
    // Unpacked by the reader that measured it: the image library's own guess at the format would also take a picture
    // of another kind hidden in the file, such as a vector drawing in a comment, at whatever size that declares.
    SDL_RWops* source = SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()));
    if (!source) return {};
    Surface plain(m_Size.kind == PictureKind::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    // Nothing more is made of a surface larger than the header said.
    if (plain && size_t(plain->w) * size_t(plain->h) > declared) return {};
    // The decoded surface, a conversion and the copy are each as big as the picture, which may be the size of the
    // screen: no more than two of them are held at once, and a picture of whole colours goes straight into the copy.
    if (plain && SDL_ISPIXELFORMAT_INDEXED(plain->format->format)) {
        const Surface decoded = std::move(plain);
        plain.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!plain) return {};
    Pixels pixels{plain->w, plain->h, std::vector<uint8_t>(size_t{4} * plain->w * plain->h)};
    if (SDL_ConvertPixels(plain->w, plain->h, plain->format->format, plain->pixels, plain->pitch,
                          SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), 4 * plain->w) != 0) {
        return {};
    }
    return pixels;
}

}  // namespace q7
