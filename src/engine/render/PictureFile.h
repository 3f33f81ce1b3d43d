/// A PNG or JPEG file, read for its layout alone before a reader is handed it, so that what a file holds beside its
/// pixels costs nothing to measure and to unpack. Of a PNG the readers see only the chunks that make the pixels, and
/// they unpack no more image data than its rows take, nor more scans of a JPEG than a picture needs. Called on the
/// picture decoder's thread too, so it touches no state of the engine.
#pragma once

#include <string>
#include <string_view>

namespace q7 {

struct Pixels;

/// The reader that measured a picture, which is also the one that unpacks it.
enum class PictureKind { None, Png, Jpeg };

/// Width and height as the image libraries read them from the header of a PNG or JPEG file, before anything is
/// unpacked. Zero, and no kind, for anything else and for a header that they cannot read.
struct PictureSize {
    unsigned width = 0;
    unsigned height = 0;
    PictureKind kind = PictureKind::None;
};

class PictureFile {
public:
    /// The file's chunks or markers are looked through once, and its header read once. `bytes` must outlive it.
    explicit PictureFile(std::string_view bytes);
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    const PictureSize& Size() const { return m_Size; }
    /// Unpacked by the reader that measured it. Empty if it has more than `maxPixels`, a side longer than any texture,
    /// or more pixels than it declared, if a PNG's image data inflates to more than its rows, if a JPEG has more than
    /// 100 scans, or if the reader finds fault with it.
    Pixels Unpack(size_t maxPixels) const;

private:
    /// A PNG's chunks that make its pixels.
    std::string m_Kept;
    /// What the reader is handed.
    std::string_view m_Bytes;
    PictureSize m_Size;
    /// What a PNG's image data inflates to, filter bytes and all.
    size_t m_ImageBytes = 0;
};

}  // namespace q7
