#include "engine/render/PictureFile.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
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

/// What the image data of a PNG inflates to: every row of every pass, each after its filter byte.
size_t ImageBytes(unsigned width, unsigned height, size_t pixelBits, bool isInterlaced) {
    const auto rowsOf = [pixelBits](size_t rows, size_t columns) {
        return columns == 0 ? 0 : rows * (1 + (columns * pixelBits + 7) / 8);
    };
    if (!isInterlaced) return rowsOf(height, width);
    size_t bytes = 0;
    for (int pass = 0; pass < 7; ++pass) bytes += rowsOf(PNG_PASS_ROWS(height, pass), PNG_PASS_COLS(width, pass));
    return bytes;
}

/// The PNG library's reading of the file up to its first image data, and what that data must inflate to. Zero if it
/// finds fault with any of it.
PictureSize PngSize(std::string_view bytes, size_t& imageBytes) {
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
        // Only a picture that fits a texture is unpacked, and only its rows are counted.
        if (std::max(size.width, size.height) <= kMaxSide) {
            imageBytes =
                ImageBytes(size.width, size.height, size_t{png_get_bit_depth(png, info)} * png_get_channels(png, info),
                           png_get_interlace_type(png, info) != PNG_INTERLACE_NONE);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return size;
}

/// Whether the image data of a PNG inflates to no more than `limit` bytes, as zlib counts what it gives. The stream is
/// the one that the PNG library reads, the run of `IDAT` chunks from the first, and it is inflated no further than the
/// limit. A stream that zlib finds fault with is left for the PNG library to refuse.
bool InflatesWithin(std::string_view png, size_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    std::array<Bytef, size_t{16} << 10> sink;
    int result = Z_OK;
    bool isInData = false;
    // After the signature; each chunk has a length, a name and a check sum.
    for (size_t at = 8; result == Z_OK && stream.total_out <= limit && png.size() - at >= 12;) {
        const size_t length = std::min<size_t>(BigEndian(png, at, 4), png.size() - at - 12);
        const bool isData = png.substr(at + 4, 4) == "IDAT";
        if (isInData && !isData) break;
        isInData = isData;
        if (isData) {
            // Only read, though zlib's type says otherwise.
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(png.data() + at + 8));
            stream.avail_in = static_cast<uInt>(length);
        }
        while (result == Z_OK && stream.total_out <= limit && stream.avail_in > 0) {
            stream.next_out = sink.data();
            stream.avail_out = sink.size();
            result = inflate(&stream, Z_NO_FLUSH);
        }
        at += 12 + length;
    }
    const bool isWithin = stream.total_out <= limit;
    inflateEnd(&stream);
    return isWithin;
}

/// The PNG library's unpacking of a PNG file, into RGBA.
Pixels UnpackPng(std::string_view bytes, size_t declared) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    Surface plain(IMG_LoadPNG_RW(source), SDL_FreeSurface);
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

/// The JPEG library's reader with the handlers that it calls back. The error handler comes first, where the library
/// keeps a pointer to it, so that the rest is found from that pointer.
struct JpegReading {
    jpeg_error_mgr errors;
    std::jmp_buf fault;
    jpeg_progress_mgr progress;
    jpeg_decompress_struct reader;

    JpegReading() : errors{}, progress{}, reader{} {
        reader.err = jpeg_std_error(&errors);
        // The library's own handler ends the program, and its handler must not return.
        errors.error_exit = [](j_common_ptr failed) {
            std::longjmp(reinterpret_cast<JpegReading*>(failed->err)->fault, 1);
        };
        errors.output_message = [](j_common_ptr) {};
    }
};

/// The JPEG library's reading of the file up to its first scan, which is the frame that it would unpack: it skips fill
/// bytes and what a comment holds. Zero if it finds fault with any of it.
PictureSize JpegSize(std::string_view bytes) {
    JpegReading reading;
    jpeg_decompress_struct& reader = reading.reader;
    PictureSize size;
    if (setjmp(reading.fault) == 0) {
        jpeg_create_decompress(&reader);
        jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        if (jpeg_read_header(&reader, TRUE) == JPEG_HEADER_OK)
            size = {reader.image_width, reader.image_height, PictureKind::Jpeg};
    }
    jpeg_destroy_decompress(&reader);
    return size;
}

/// Unpacks a JPEG file of `size` into `rgba`, which has room for it. False if the JPEG library finds fault with it, or
/// if it has more scans than `kMaxScans` by the library's own count: a scan may cost a pass over the whole picture, and
/// the library finds scans where no reading of the markers from outside would, such as after an invalid marker where
/// it looks for a restart.
bool UnpackJpeg(std::string_view bytes, const PictureSize& size, uint8_t* rgba) {
    JpegReading reading;
    jpeg_decompress_struct& reader = reading.reader;
    // Before each step of its reading, up to the end of the picture, which for a progressive one comes before its
    // first row. It leaves as a fault does.
    reading.progress.progress_monitor = [](j_common_ptr common) {
        if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > int{kMaxScans})
            common->err->error_exit(common);
    };
    bool isUnpacked = false;
    if (setjmp(reading.fault) == 0) {
        jpeg_create_decompress(&reader);
        // Not before: the creation clears it.
        reader.progress = &reading.progress;
        jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&reader, TRUE);
        // The library adds the alpha itself, except to the four inks of a print, which it gives as they are.
        const bool isPrint = reader.num_components == 4;
        reader.out_color_space = isPrint ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&reader);
        // Nothing more is made of a picture larger than the header said.
        if (reader.output_width == size.width && reader.output_height == size.height && reader.output_components == 4) {
            while (reader.output_scanline < reader.output_height) {
                JSAMPROW row = rgba + size_t{4} * size.width * reader.output_scanline;
                jpeg_read_scanlines(&reader, &row, 1);
            }
            jpeg_finish_decompress(&reader);
            // The inks as the programs that print write them, inverted: each colour is its ink times the black.
            for (uint8_t* pixel = rgba; isPrint && pixel != rgba + size_t{4} * size.width * size.height; pixel += 4) {
                for (int ink = 0; ink < 3; ++ink) pixel[ink] = uint8_t((pixel[ink] * pixel[3] + 127) / 255);
                pixel[3] = 255;
            }
            isUnpacked = true;
        }
    }
    jpeg_destroy_decompress(&reader);
    return isUnpacked;
}

}  // namespace

PictureFile::PictureFile(std::string_view bytes) : m_Bytes(bytes) {
    if (bytes.starts_with("\x89PNG")) {
        m_Kept = PixelChunks(bytes);
        m_Bytes = m_Kept;
        m_Size = PngSize(m_Bytes, m_ImageBytes);
    } else if (bytes.starts_with("\xFF\xD8")) {
        m_Size = JpegSize(bytes);
    }
}

Pixels PictureFile::Unpack(size_t maxPixels) const {
    const size_t declared = size_t{m_Size.width} * m_Size.height;
    if (m_Size.kind == PictureKind::None || std::max(m_Size.width, m_Size.height) > kMaxSide || declared > maxPixels)
        return {};
    // Unpacked by the reader that measured it: the image library's own guess at the format would also take a picture
    // of another kind hidden in the file, such as a vector drawing in a comment, at whatever size that declares.
    if (m_Size.kind == PictureKind::Jpeg) {
        Pixels pixels{int(m_Size.width), int(m_Size.height), std::vector<uint8_t>(4 * declared)};
        return UnpackJpeg(m_Bytes, m_Size, pixels.rgba.data()) ? std::move(pixels) : Pixels{};
    }
    // After the last row the PNG library would inflate the rest of the stream, however long, only to warn of it.
    return InflatesWithin(m_Bytes, m_ImageBytes) ? UnpackPng(m_Bytes, declared) : Pixels{};
}

}  // namespace q7
