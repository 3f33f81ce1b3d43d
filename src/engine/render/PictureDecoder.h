/// Unpacks pictures from outside, such as downloaded ads, on a thread of the engine's own, so that a large one holds up
/// no frame. The engine makes the sprites on its own thread, at most one a frame. Game code only polls:
/// `while (!picture->isDone) co_await WaitFrame();`
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace q7 {

/// The reader that measured a picture, which is also the one that unpacks it.
enum class PictureKind { None, Png, Jpeg };

/// Width and height as the image libraries read them from the header of a PNG or JPEG file, before anything is
/// unpacked. Zero, and no kind, for anything else and for a header that they cannot read.
struct PictureSize {
    unsigned width = 0;
    unsigned height = 0;
    PictureKind kind = PictureKind::None;
};

PictureSize DeclaredSize(std::string_view bytes);

struct DecodedPicture {
    bool isDone = false;
    /// Empty if the bytes are no picture, it has too many pixels, or the memory for it ran out.
    Sprite sprite;
};

namespace PictureDecoder {

/// A picture that declares more than `maxPixels` is refused unopened. The answer comes on a later frame, and it is not
/// unpacked at all if nobody holds the answer any more.
std::shared_ptr<const DecodedPicture> Decode(std::string bytes, size_t maxPixels);
/// The engine's step: answers what has been unpacked, making a sprite of at most one picture.
void Poll();
/// Every picture handed in has been answered.
bool IsIdle();

}  // namespace PictureDecoder
}  // namespace q7
