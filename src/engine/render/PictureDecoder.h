/// Unpacks pictures from outside, such as downloaded ads, on a thread of the engine's own, so that a large one holds up
/// no frame, nor the quit: when the engine ends, a picture being unpacked is left to its thread, which ends after it.
/// The engine makes the sprites on its own thread, at most one a frame. Game code only polls:
/// `while (!picture->isDone) co_await WaitFrame();`
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/PictureFile.h"
#include "engine/render/Sprite.h"

namespace q7 {

/// What `PictureFile` measures.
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
